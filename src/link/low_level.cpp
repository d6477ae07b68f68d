#include "link/low_level.h"

#include "platform/text.h"

namespace confr350 {
namespace {

constexpr int most_sends = 5;
constexpr int most_probes = 3;
constexpr int most_leave_rounds = 3;

// After the leave command the line listens in one of the two low-level formats, each named by a family that uses it.
constexpr product_family eight_bit_family = R240;
constexpr product_family seven_bit_family = R380;

constexpr std::string_view hex_digits = "0123456789ABCDEF";

bool acknowledged(const serial_driver& line) { return line.reply().size() == 3 && line.reply().back() == '\r'; }

bool answered_byte(const serial_driver& line) {
  return acknowledged(line) && is_one_of(line.reply()[0], hex_digits) && is_one_of(line.reply()[1], hex_digits);
}

std::uint8_t asc_to_hex(std::string_view reply) {
  return static_cast<std::uint8_t>(hex_digits.find(reply[0]) * 16 + hex_digits.find(reply[1]));
}

bool repeat_until(bool (*is_answered)(const serial_driver&), serial_driver& line, std::string_view frame, int most) {
  for (int tries = 1; tries <= most; ++tries) {
    line.exchange(frame);
    if (!is_answered(line)) continue;
    // This may be the late reply to an earlier try. Those still to come would be taken for the next commands'.
    if (tries > 1) line.await_silence();
    return true;
  }
  return false;
}

bool answers_probe(serial_driver& line) { return repeat_until(answered_low_level, line, "\r", most_probes); }

// False if there is no instrument in low-level mode at this speed.
bool leave_at_this_speed(serial_driver& line, product_family family) {
  line.set_comms_low_level(family);
  for (int round = 0; round < most_leave_rounds; ++round) {
    line.transmit_data("\r");
    line.delay();
    if (!answered_low_level(line)) return round > 0;

    line.transmit_data("W1B,80\r");
    line.set_comms_low_level(family == R380 ? eight_bit_family : seven_bit_family);
    line.delay();
    if (!answered_low_level(line)) break;
  }
  return true;
}

}  // namespace

bool tx_low_level(serial_driver& line, std::string_view command) {
  line.trace.command(command);
  return repeat_until(acknowledged, line, command, most_sends);
}

std::optional<std::uint8_t> read_byte(serial_driver& line, int address) {
  const std::string command = formatted("R%02X\r", address);
  line.trace.command(command);
  if (!repeat_until(answered_byte, line, command, most_sends)) return std::nullopt;
  return asc_to_hex(line.reply());
}

bool tx_and_follow(serial_driver& line, std::string_view command, product_family family) {
  line.trace.command(command);
  line.exchange(command);
  if (family != R520) {
    line.set_comms_low_level(family);
    return line.reply().starts_with("OK") || answers_probe(line);
  }
  for (int baud = 0; baud < baud_count; ++baud) {
    line.baud_rate = baud;
    line.set_comms_low_level(family);
    if (answers_probe(line)) return true;
  }
  return false;
}

void leave_low_level(serial_driver& line, product_family family) {
  for (int tried = 0; tried < baud_count && !leave_at_this_speed(line, family); ++tried) {
    line.baud_rate = next_baud(line.baud_rate);
  }
}

}  // namespace confr350
