/*
 * Carries single bytes to and from the instrument and hides broken communication from the block
 * transfers. Both directions run their attempt through `persist`, which reconnects quietly first,
 * then asks the user, and throws `transfer_aborted` if the answer is not Retry. A write that moves
 * the instrument to another zone or speed takes the connection along.
 */
#include "link/byte_access.h"

#include "link/low_level.h"
#include "link/memory_map.h"
#include "link/messages.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

constexpr int most_reconnects = 3;

}  // namespace

bool offer_retry(partner& unit) {
  unit.lose_sight();
  repaint_page();
  return display_error_mesg(unit.calibration_differs() ? calibration_err : comms_err1, 2) == 0;
}

byte_access::byte_access(partner& unit, progress_kind kind) : unit_(unit) { display_help(kind); }

std::uint8_t byte_access::get_byte(int address) {
  std::uint8_t value = 0;
  persist(progress_kind::reading, [&] {
    const std::optional<std::uint8_t> answer = read_byte(unit_.link.line, address);
    value = answer.value_or(0);
    return answer.has_value();
  });
  return value;
}

void byte_access::set_byte(int address, int value) {
  const std::string command = formatted("W%02X,%02X\r", address, value);
  const bool moves = moves_instrument(address);
  // Announced before the first attempt, since the instrument may move even when its answer is
  // lost.
  if (moves) unit_.expect_move();
  const bool follow = moves && (family() == R520 || change_PC_settings);
  persist(progress_kind::writing,
          [&] { return follow ? write_and_follow(command) : tx_low_level(unit_.link.line, command); });
}

void byte_access::persist(progress_kind kind, const std::function<bool()>& attempt) {
  bool box_shown = false;
  while (!succeeds_with_reconnects(attempt)) {
    repaint_page();
    unit_.link.exit_low_level();
    box_shown = true;
    if (!offer_retry(unit_)) throw transfer_aborted{};
  }
  // The error box and repainting have wiped the progress box, so it is drawn afresh and its dots
  // start from none.
  if (box_shown) {
    display_help(kind);
    bytes_shown_ = 0;
  }
  display_comms_dots(bytes_shown_++);
}

bool byte_access::succeeds_with_reconnects(const std::function<bool()>& attempt) {
  // Up to four attempts with three reconnects between them; a failed search ends it at once.
  for (int reconnects = 0;; ++reconnects) {
    if (unit_.is_trusted() && attempt()) return true;
    if (reconnects == most_reconnects || !unit_.find_again()) return false;
  }
}

// The R520's zone has a byte of its own, which comes after the first of these.
bool byte_access::moves_instrument(int address) const {
  const auto holds = [&](parameter stored) { return entry_of(stored, family()).address == address; };
  return holds(parameter::comms) || holds(family() == R520 ? parameter::output_hardware : parameter::option_flags);
}

bool byte_access::write_and_follow(std::string_view command) {
  connection& link = unit_.link;
  const line_place old_place = link.place();
  link.go_to(recipe_place());
  if (!tx_and_follow(link.line, command, family())) {
    // Back to the old place, where the next search should begin if the write did not take.
    link.go_to(old_place);
    return false;
  }
  // The move is done, so later writes need not follow again, except on the R520, which does so
  // regardless.
  change_PC_settings = false;
  return true;
}

}  // namespace confr350
