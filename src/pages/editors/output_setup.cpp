// The outputs' power limit, cycle times and recorder scale.
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {

field_result do_op1_max(const field_request& request) {
  // A power limit has a meaning only where the control is PID.
  if (!is_heat_cool_controller() || !pid_mode()) return FIELD_ABSENT;
  return edit_percent(request, cparms.op1_max, {0, 100});
}

field_result do_op1_cycle_time(const field_request& request) {
  // These two families keep the row but have no cycle time to set, so it is shown as fixed text.
  if (family_is(R275, T460)) return show_fixed(request, "N/A");
  // A linear output gives a steady signal and does not cycle.
  if (!is_controller() || is_linear(cparms.op1_type)) return FIELD_ABSENT;
  return edit_list(request, cparms.op1_cycle_time, {cycle_times}, mark_edited);
}

field_result do_op2_cycle_time(const field_request& request) {
  // The types offered for output 2 on the R520 include no linear one, so is_linear is not
  // consulted there.
  const bool switches = cparms.op2_type != output::not_fitted && (family_is(R520) || !is_linear(cparms.op2_type));
  if (!is_controller() || !switches || !output2_controls()) return FIELD_ABSENT;
  return edit_list(request, cparms.op2_cycle_time, {cycle_times}, mark_edited);
}

field_result do_rec_max(const field_request& request) {
  // The scale's ends may stand in either order, but not be equal.
  return has_recorder_output() ? edit_scale_end(request, cparms.rec_max, cparms.rec_min) : FIELD_ABSENT;
}

field_result do_rec_min(const field_request& request) {
  return has_recorder_output() ? edit_scale_end(request, cparms.rec_min, cparms.rec_max) : FIELD_ABSENT;
}

}  // namespace confr350
