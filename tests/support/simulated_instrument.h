// A controller as seen from its own terminals. It shares no table and no code with src/link.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "support/sample_images.h"

namespace confr350 {

enum class model { r240, r350, r275, r380, t460, r355, r520, r240_first_variant, r240_second_variant, r240_z17 };

// Nothing is ASCII; anything else is MODBUS with that parity.
using line_protocol = std::optional<line_parity>;

enum class fault {
  drop_request,
  drop_reply,
  cut_reply,            // Its last byte is lost.
  garble_reply,         // Its first byte becomes one that is no digit.
  falsify_reply,        // Its first byte becomes another digit.
  delay_reply,          // By `lateness`.
  lose_write,           // A write is acknowledged and forgotten.
  disturb_calibration,  // A write into a block also changes the calibration.
  restart,              // It falls out of low-level mode.
  fall_silent,          // Until `silent` is cleared.
};

using memory_bytes = std::array<std::uint8_t, 256>;

memory_bytes to_memory(const sample_image& image);

class simulated_instrument {
 public:
  static constexpr std::uint16_t r355_access = 0xA1B2, r520_access = 0xC3D4, z17_access = 0xE5F6;

  struct reply {
    std::string bytes;
    std::chrono::milliseconds delay{0};
  };

  // It holds its family's sample image, and listens at zone 1 and 4800 baud; in ASCII, unless it is a Z17.
  explicit simulated_instrument(model kind);

  // Fits the RS485 board with these settings.
  void set_comms(int new_zone, int new_baud, line_protocol new_protocol = {});

  // The speed and format at which it understands anything.
  line_settings listens_at() const;

  // Takes a byte that came at that speed and format. The last byte of a request may bring a reply.
  std::optional<reply> hear(char byte);

  // Injects a fault into a request that is yet to come; 0 is the next one that it understands.
  void inject(fault kind, int requests_from_now) { faults_[requests + requests_from_now] = kind; }

  std::vector<std::uint8_t> setup_and_config() const;
  std::vector<std::uint8_t> calibration() const;
  void calibrate(const std::vector<std::uint8_t>& bytes);

  memory_bytes memory{};
  int zone = 1;
  int baud = 4800;
  line_protocol protocol;
  bool low_level = false;

  bool silent = false;
  bool refuses_low_level = false;
  bool stays_busy = false;     // The R355's handshake never ends.
  int wrong_checksum_at = -1;  // The address of a checksum that is always off by one.
  std::chrono::milliseconds lateness{100};

  int requests = 0;
  std::vector<int> written;  // Every address written to, in order.
  std::vector<int> handshake_steps;

 private:
  std::optional<std::string> take_request();
  std::string answer_ascii(const std::string& request);
  std::string answer_modbus(const std::string& request);
  std::string answer_low_level(const std::string& request, std::optional<fault> injected);
  int read(int address);
  void write(int address, int value);
  void follow_own_settings(int address);

  model kind_;
  std::string heard_;
  std::map<int, fault> faults_;
  int busy_reads_ = 0;
};

// The lines of confR350.ini that give the access values of these instruments.
std::string simulated_access_values();

}  // namespace confr350
