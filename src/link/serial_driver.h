// The bottom of the link: line formats, sending a frame, and waiting for its reply. It judges nothing.
#pragma once

#include <array>
#include <string_view>

#include "link/trace.h"
#include "model/codes.h"
#include "platform/devices.h"

namespace confr350 {

inline constexpr int baud_count = 4;
constexpr int baud_of(int baud_index) { return 1200 << baud_index; }
constexpr int next_baud(int baud_index) { return (baud_index + 1) % baud_count; }

class serial_driver {
 public:
  // Opens the port that the settings name, unless it is open and working.
  static void open_port();

  // Each programs the line at `baud_rate`.
  void set_comms_ascii();
  void set_comms_modbus(line_parity parity);
  void set_comms_low_level(product_family family);

  // Traces, sends and waits for the reply.
  void transmit_data(std::string_view frame);

  // The same, but leaves the tracing to the caller.
  void exchange(std::string_view frame);

  // Waits 75 ms for a reply to end, or three times that once there is anything in the buffer.
  void delay();

  // Drops what arrives until the line has been silent for 75 ms. It gives up on a line that babbles.
  void await_silence() const;

  // What came since the last frame, up to the first NUL.
  std::string_view reply() const { return rx_buffer_.data(); }

  int baud_rate = default_baud_index;
  trace_file trace;

 private:
  void configure(int data_bits, line_parity parity, bool modbus);
  bool int_server(char byte);

  std::array<char, 256> rx_buffer_{};
  int rx_ptr_ = 0;
  instant frame_gone_;
  bool modbus_ = false;
};

}  // namespace confr350
