// Whether the operator may take over from the controller, and at what power.
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {

field_result do_manual_enable(const field_request& request) {
  if (!is_controller()) return FIELD_ABSENT;
  // A change of permission also puts the mode back to 0, so a mode chosen under the old permission
  // does not live on.
  return edit_list(request, cparms.manual_enable, {maen_status}, [] {
    cparms.manual_mode = 0;
    mark_edited();
  });
}

field_result do_manual_mode(const field_request& request) {
  // The mode can be reached in two ways, through the enable setting or through the key, unless the
  // key is given to the heater current.
  const bool by_key = has_am_key() && cparms.am_key != am_key_use::heater_current;
  if (!is_controller() || (cparms.manual_enable == 0 && !by_key)) return FIELD_ABSENT;
  // The power returns to 0 with each change of mode, so an earlier figure is not taken up again.
  return edit_list(request, cparms.manual_mode, {auto_manual}, [] {
    cparms.manual_power = 0;
    mark_edited();
  });
}

field_result do_manual_power(const field_request& request) {
  const bool allowed = cparms.manual_enable != 0 || cparms.am_key != am_key_use::heater_current;
  if (!is_heat_cool_controller() || cparms.manual_mode == 0 || !allowed) return FIELD_ABSENT;
  const std::string shown = formatted("%d%%", cparms.manual_power);
  // When the key switches the output off, the power can be read but not edited.
  if (has_am_key() && cparms.am_key == am_key_use::output_off) return show_fixed(request, shown);
  return edit(request, shown, [&] {
    // Negative power is accepted only while output 2 controls; see output_power_limits.
    if (!store_within(output_power_limits(), cparms.manual_power, request.value)) return false;
    mark_edited();  // Also when the power is the same.
    return true;
  });
}

field_result do_am_key(const field_request& request) {
  if (!has_am_key()) return FIELD_ABSENT;
  // Mode and power were set under the key's former use, so both go back to 0 when that use
  // changes.
  return edit_list(request, cparms.am_key, {am_key_str}, [] {
    cparms.manual_power = 0;
    cparms.manual_mode = 0;
  });
}

}  // namespace confr350
