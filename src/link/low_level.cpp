#include "link/low_level.h"

namespace confr350 {
namespace {

constexpr int most_sends = 5;
constexpr int most_probes = 3;
constexpr int most_leave_rounds = 3;

// After the leave command the line listens in one of the two low-level formats, each named by a family that uses it.
constexpr product_family eight_bit_family = R240;
constexpr product_family seven_bit_family = R380;

bool answers_probe(serial_driver& line) {
  for (int probe = 0; probe < most_probes; ++probe) {
    line.exchange("\r");
    if (answered_low_level(line)) return true;
  }
  return false;
}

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

bool is_acknowledgement(std::string_view reply) { return reply.size() == 3 && reply.back() == '\r'; }

bool tx_low_level(serial_driver& line, std::string_view command, bool (*is_good)(std::string_view)) {
  line.trace.command(command);
  for (int send = 0; send < most_sends; ++send) {
    line.exchange(command);
    if (is_good(line.reply())) return true;
  }
  return false;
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
