// The measuring input: its range, scale, offset and filter, and the direction in which it acts.
#include "model/defaults.h"
#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

// Only DC ranges have ends that can be set. An end equal to the other one is refused, as the scale
// would have no span, and a real change runs default_scale_block.
field_result edit_range_end(const field_request& request, word& end, int other_end) {
  return is_dc_range() ? edit_scale_end(request, end, other_end, default_scale_block) : FIELD_ABSENT;
}

field_result do_ftc(const field_request& request) {
  const int half_seconds = cparms.filter_tc;
  // The time constant is kept in half seconds, so 3 is shown as 1.5 and 4 as 2.
  const std::string shown = formatted(half_seconds % 2 != 0 ? "%d.5 " : "%d ", half_seconds / 2);
  return edit(request, shown + seconds.current().str(), [&] {
    const int tenths = typed_tenths(request);
    if (!limits{0, 1000}.contains(tenths)) return false;
    // Five tenths make one stored step and the division drops the rest: 1.5 gives 15 / 5 = 3, and
    // 1.7 gives 3 as well.
    store_parameter(cparms.filter_tc, tenths / 5);
    return true;
  });
}

}  // namespace

field_result do_range_type(const field_request& request) {
  // The menu stops at the ranges this family has. Another range runs default_setup, while choosing
  // the present one again changes nothing.
  return edit_list(request, cparms.range_code, {.rows = range_str, .offered = family_range_count()}, default_setup);
}

field_result do_range_max(const field_request& request) {
  return edit_range_end(request, cparms.range_max, cparms.range_min);
}

field_result do_range_min(const field_request& request) {
  return edit_range_end(request, cparms.range_min, cparms.range_max);
}

field_result do_point_position(const field_request& request) {
  if (!is_dc_range()) return FIELD_ABSENT;
  // Stored numbers are not rescaled, so their meaning moves with the point: 1234 reads 123.4 with
  // one decimal and 12.34 with two.
  return edit_list(request, cparms.point_position, {point_positions}, mark_edited);
}

field_result do_ctrl_action(const field_request& request) {
  if (!is_controller()) return FIELD_ABSENT;
  return edit_list(request, cparms.ctrl_action, {ctrl_actions}, default_setup);
}

field_result do_limit_action(const field_request& request) {
  if (!family_is(T460)) return FIELD_ABSENT;
  // The limit action shares ctrl_action with do_ctrl_action; only the captions differ.
  return edit_list(request, cparms.ctrl_action, {limit_actions}, default_setup);
}

field_result do_pv_offset(const field_request& request) {
  if (family_is(T460)) return FIELD_ABSENT;
  // The offset may shift the reading by at most the whole span, up or down.
  return edit_display_units(request, cparms.pv_offset, {-get_range_span(), get_range_span()});
}

// The T460 has its own entry for the filter, so for a given family exactly one of these two fields
// is present.
field_result do_filter_tc(const field_request& request) { return family_is(T460) ? FIELD_ABSENT : do_ftc(request); }
field_result do_filter_tcT460(const field_request& request) { return family_is(T460) ? do_ftc(request) : FIELD_ABSENT; }

}  // namespace confr350
