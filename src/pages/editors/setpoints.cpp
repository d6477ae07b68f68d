// The setpoints with their limits and ramp, what the instrument displays of them, and the soft start.
#include <algorithm>

#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

// dual_setpoint alone does not suffice, as a unit that is no controller keeps its single setpoint
// field.
bool has_two_setpoints() { return is_controller() && dual_setpoint(); }

// Setpoints stay between spmin and spmax, and the editors of those limits in turn give way to the
// setpoints.
field_result edit_setpoint(const field_request& request, word& setpoint) {
  return edit_display_units(request, setpoint, {cparms.spmin, cparms.spmax});
}

}  // namespace

field_result do_sp(const field_request& request) {
  // With two setpoints do_sp1 edits the same stored value, so this field steps aside and the value
  // does not appear twice.
  return family_is(R355) || has_two_setpoints() ? FIELD_ABSENT : edit_setpoint(request, cparms.sp);
}

field_result do_sp1(const field_request& request) {
  return has_two_setpoints() ? edit_setpoint(request, cparms.sp) : FIELD_ABSENT;
}

field_result do_sp2(const field_request& request) {
  return has_two_setpoints() ? edit_setpoint(request, cparms.sp2) : FIELD_ABSENT;
}

field_result do_spmax(const field_request& request) {
  if (!is_controller()) return FIELD_ABSENT;
  // The upper limit cannot pass below a setpoint in use: with setpoints 150 and 200 it may go no
  // lower than 200. The second setpoint counts only when there are two.
  const int highest_setpoint = dual_setpoint() ? std::max(cparms.sp, cparms.sp2) : cparms.sp;
  return edit_display_units(request, cparms.spmax, {highest_setpoint, get_range_max()});
}

field_result do_spmin(const field_request& request) {
  if (!is_controller()) return FIELD_ABSENT;
  // The mirror of do_spmax: the lower limit stops at the lowest setpoint in use.
  const int lowest_setpoint = dual_setpoint() ? std::min(cparms.sp, cparms.sp2) : cparms.sp;
  return edit_display_units(request, cparms.spmin, {get_range_min(), lowest_setpoint});
}

field_result do_sp_ramp_rate(const field_request& request) {
  if (!is_controller()) return FIELD_ABSENT;
  const word rate = cparms.sp_ramp_rate;
  // Off is stored as the highest rate, ramp_off, and not as 0. A typed 0 is turned into it, so 0
  // and ramp_off both switch the ramp off.
  return edit_display_units(
      request, rate == ramp_off ? off_str.current().str() : display_units_text(rate), rate,
      [](int value) { return value >= 0 && value <= ramp_off; },
      [](word value) { store_parameter(cparms.sp_ramp_rate, value == 0 ? ramp_off : value); });
}

field_result do_ramp_enable_enable(const field_request& request) {
  return is_controller() ? edit_list(request, cparms.ramp_enable, {status}) : FIELD_ABSENT;
}

field_result do_sp_strategy(const field_request& request) {
  if (!is_controller()) return FIELD_ABSENT;
  // The R520 is offered only the first two strategies; a stored later one would still be named.
  const std::size_t offered = family_is(R520) ? 2 : std::size(sp_strategies);
  return edit_list(request, cparms.sp_strategy, {.rows = sp_strategies, .offered = offered}, mark_edited);
}

field_result do_display_strategy(const field_request& request) {
  if (!family_is(R355)) return FIELD_ABSENT;
  // The R355 keeps its display strategy in sp_strategy too, but as a plain number from 0 to 4 with
  // no captions.
  return edit(request, formatted("%d", cparms.sp_strategy),
              [&] { return request.typed_decimals == 0 && store_within({0, 4}, cparms.sp_strategy, request.value); });
}

field_result do_display_enable(const field_request& request) {
  return family_is(T460) ? edit_list(request, cparms.display_enable, {status}) : FIELD_ABSENT;
}

field_result do_ss_sp(const field_request& request) {
  if (!has_soft_start()) return FIELD_ABSENT;
  // The whole range is open to the soft start's setpoint, not just the part between spmin and
  // spmax.
  return edit_display_units(request, cparms.ss_sp, {get_range_min(), get_range_max()});
}

field_result do_ss_time(const field_request& request) {
  if (!has_soft_start()) return FIELD_ABSENT;
  constexpr int step = 15;
  // Time is stored in steps of 15 seconds, rounded down: 100 seconds give 6, shown as 1:30, and
  // less than 15 give 0, which is off. The highest step, 239, is 59:45.
  return edit(request, cparms.ss_time == 0 ? off_str.current().str() : time_text(cparms.ss_time * step),
              [&] { return store_within({0, 239}, cparms.ss_time, request.value / step); });
}

}  // namespace confr350
