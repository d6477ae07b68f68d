// The four seams between the program and the machine: clock, console, serial line and printer.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events.h"
#include "platform/picture.h"

namespace confr350 {

using namespace std::chrono_literals;
using instant = std::chrono::steady_clock::time_point;

class device {
 public:
  device() = default;
  device(const device&) = delete;
  device& operator=(const device&) = delete;
  virtual ~device() = default;
};

class clock_device : public device {
 public:
  virtual instant now() const = 0;
  virtual std::chrono::seconds since_1970() const = 0;
};

class console_device : public device {
 public:
  virtual void show(const picture& shown) = 0;
  virtual bool can_show_graphics() const = 0;
  virtual void ring_bell() = 0;

  // Sleeps until there is an event or the deadline, if any, has passed.
  virtual std::optional<input_event> next_event(std::optional<instant> deadline) = 0;
};

enum class line_parity { none, odd, even };

// There is always one stop bit.
struct line_settings {
  int baud = 4800;
  int data_bits = 8;
  line_parity parity = line_parity::none;

  bool operator==(const line_settings&) const = default;

  std::chrono::microseconds wire_time(std::size_t bytes) const {
    const int bits_per_byte = 1 + data_bits + (parity == line_parity::none ? 0 : 1) + 1;
    return std::chrono::microseconds(1s) * static_cast<int>(bytes) * bits_per_byte / baud;
  }
};

// A line that cannot be used is a silent one.
class serial_device : public device {
 public:
  // Does nothing while that port is open and working.
  virtual void open(const std::string& path) = 0;
  virtual void configure(const line_settings& settings) = 0;

  // Drops stale input, then sends. Tells when the frame has left the wire, which may be yet to come.
  virtual instant send(std::string_view frame) = 0;
  virtual std::optional<char> receive(instant deadline) = 0;
};

class printer_device : public device {
 public:
  // Tells how many bytes the printer took. Fewer than all is a failure.
  virtual std::size_t print(std::string_view job) = 0;
};

enum class failed_device { disk, printer };

struct machine {
  clock_device* clock = nullptr;
  console_device* console = nullptr;
  serial_device* serial = nullptr;
  printer_device* printer = nullptr;

  // Tells whether an operation that a device failed is to be tried again.
  std::function<bool(failed_device)> retry_after_error = [](failed_device) { return false; };
};

inline machine host;

inline void ring_bell() { host.console->ring_bell(); }

}  // namespace confr350
