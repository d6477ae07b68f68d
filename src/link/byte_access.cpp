#include "link/byte_access.h"

#include "link/low_level.h"
#include "link/memory_map.h"
#include "link/messages.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

constexpr int most_reconnects = 3;
constexpr std::string_view hex_digits = "0123456789ABCDEF";

bool is_byte_reply(std::string_view reply) {
  return is_acknowledgement(reply) && is_one_of(reply[0], hex_digits) && is_one_of(reply[1], hex_digits);
}

std::uint8_t asc_to_hex(std::string_view reply) {
  return static_cast<std::uint8_t>(hex_digits.find(reply[0]) * 16 + hex_digits.find(reply[1]));
}

}  // namespace

bool offer_retry() {
  repaint_page();
  return display_error_mesg(comms_err1, 2) == 0;
}

byte_access::byte_access(connection& link, progress_kind kind) : link_(link) { display_help(kind); }

std::uint8_t byte_access::get_byte(int address) {
  const std::string command = formatted("R%02X\r", address);
  persist(progress_kind::reading, [&] { return tx_low_level(link_.line, command, is_byte_reply); });
  return asc_to_hex(link_.line.reply());
}

void byte_access::set_byte(int address, int value) {
  const std::string command = formatted("W%02X,%02X\r", address, value);
  persist(progress_kind::writing,
          [&] { return moves_instrument(address) ? write_and_follow(command) : tx_low_level(link_.line, command); });
}

void byte_access::persist(progress_kind kind, const std::function<bool()>& attempt) {
  bool box_shown = false;
  while (!succeeds_with_reconnects(attempt)) {
    repaint_page();
    link_.exit_low_level();
    box_shown = interrupted_ = true;
    if (!offer_retry()) throw transfer_aborted{};
    if (reports_resumptions_) {
      restart_progress(kind);
      throw transfer_resumed{};
    }
  }
  if (box_shown) restart_progress(kind);
  display_comms_dots(bytes_shown_++);
}

void byte_access::restart_progress(progress_kind kind) {
  display_help(kind);
  bytes_shown_ = 0;
}

bool byte_access::succeeds_with_reconnects(const std::function<bool()>& attempt) {
  for (int reconnects = 0;; ++reconnects) {
    if (!stranger_on_line_ && attempt()) return true;
    if (reconnects == most_reconnects || !reconnect()) return false;
  }
}

// Only an instrument of the same kind will do: one family's setup block lies over another's calibration.
bool byte_access::reconnect() {
  const product_family our_family = link_.iv;
  const bool our_z17 = z17;
  if (link_.establish_comms(search_mode::where_last_found)) {
    stranger_on_line_ = link_.iv != our_family || z17 != our_z17;
    if (!stranger_on_line_) return true;
    link_.exit_low_level();  // While we still know its line format.
  }
  link_.iv = our_family;
  z17 = our_z17;
  return false;
}

bool byte_access::moves_instrument(int address) const {
  const auto holds = [&](parameter stored) { return entry_of(stored, family()).address == address; };
  if (family() == R520) return holds(parameter::comms) || holds(parameter::output_hardware);
  return change_PC_settings && (holds(parameter::comms) || holds(parameter::option_flags));
}

bool byte_access::write_and_follow(std::string_view command) {
  const int old_baud = link_.line.baud_rate;
  const int old_zone = link_.zone_number;
  link_.GetZone();
  if (family() != R520) link_.line.baud_rate = cparms.baud_index & (baud_count - 1);
  if (!tx_and_follow(link_.line, command, family())) {
    link_.line.baud_rate = old_baud;
    link_.zone_number = old_zone;
    return false;
  }
  change_PC_settings = false;
  return true;
}

}  // namespace confr350
