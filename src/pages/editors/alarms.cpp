// The three alarms, their inhibition and the loop alarm.
#include "model/defaults.h"
#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

// On the R355 codes 0 and 1 count as in use; elsewhere 0 to 3 do, and 4 is none.
bool alarm1_in_use() { return cparms.alm1_type < (family_is(R355) ? alarm_kind::deviation : alarm_kind::none); }

// The R355 has none first, at 0, the others have it last, at 4, so the two need different tests.
bool alarm2_in_use() {
  return family_is(R355) ? cparms.alm2_type != alarm_kind::r355_none : cparms.alm2_type < alarm_kind::none;
}

bool alarm3_in_use() { return family_is(R355) && cparms.alm3_type != alarm_kind::r355_none; }

// A deviation may lie on either side, so on range 8 it runs from -761 to 761, and a band from 0 to
// 761. The R355 has to be kept out because the codes of its alarms 2 and 3 are shifted: their 2 is
// process low and would pass for a deviation.
limits alarm_limits(int type) {
  if (!family_is(R355)) {  // Which has process alarms only.
    if (type == alarm_kind::deviation) return {-get_range_span(), get_range_span()};
    if (type == alarm_kind::band) return {0, get_range_span()};
  }
  return {get_range_min(), get_range_max()};
}

// The remaining families show no such field, though the defaults store a hysteresis of 1 for them
// as well.
field_result edit_alarm_hysteresis(const field_request& request, word& hysteresis) {
  if (!family_is(R380, R355, R520)) return FIELD_ABSENT;
  return edit_display_units(request, hysteresis, {1, family_is(R520) ? 250 : hysteresis_limit()});
}

}  // namespace

field_result do_alm1_type(const field_request& request) {
  // `default_alm1` goes along because the old value may not suit the new kind: a process low of
  // -100 is outside the limits of a band.
  return edit_list(request, cparms.alm1_type, {family_is(R355) ? r355_alm1_types : alm_types}, default_alm1);
}

field_result do_alm2_type(const field_request& request) {
  // The conversion makes both arms of the conditional yield an `option_table`.
  const option_table types = family_is(R355) ? option_table(r355_alm_types) : alm_types;
  return edit_list(request, cparms.alm2_type, {types}, default_alm2);
}

field_result do_alm3_type(const field_request& request) {
  return family_is(R355) ? edit_list(request, cparms.alm3_type, {r355_alm_types}, default_alm3) : FIELD_ABSENT;
}

field_result do_alm1_value(const field_request& request) {
  if (!alarm1_in_use()) return FIELD_ABSENT;
  return edit_display_units(request, cparms.alm1_value, alarm_limits(cparms.alm1_type));
}

field_result do_alm2_value(const field_request& request) {
  if (!alarm2_in_use()) return FIELD_ABSENT;
  return edit_display_units(request, cparms.alm2_value, alarm_limits(cparms.alm2_type));
}

field_result do_alm3_value(const field_request& request) {
  if (!alarm3_in_use()) return FIELD_ABSENT;
  return edit_display_units(request, cparms.alm3_value, alarm_limits(cparms.alm3_type));
}

field_result do_alm1_hyst(const field_request& request) {
  return alarm1_in_use() ? edit_alarm_hysteresis(request, cparms.alm1_hyst) : FIELD_ABSENT;
}

field_result do_alm2_hyst(const field_request& request) {
  return alarm2_in_use() ? edit_alarm_hysteresis(request, cparms.alm2_hyst) : FIELD_ABSENT;
}

field_result do_alm3_hyst(const field_request& request) {
  return alarm3_in_use() ? edit_alarm_hysteresis(request, cparms.alm3_hyst) : FIELD_ABSENT;
}

field_result do_inhibit_alarms(const field_request& request) {
  // Absent on the T460 and the R355, which are no controllers, on the R350 and on the Z17; an R240
  // without the `z17` flag has it.
  if (!is_controller() || family_is(R350) || is_z17_recipe()) return FIELD_ABSENT;
  return edit_list(request, cparms.inhibit_alarms, {alarms});
}

field_result do_loop_alarm_enable(const field_request& request) {
  // Besides the T460 and the R355, the R520 lacks it too: a controller with heater-break alarms
  // has no loop alarm.
  return has_loop_alarm() ? edit_list(request, cparms.loop_alarm_enable, {status}) : FIELD_ABSENT;
}

}  // namespace confr350
