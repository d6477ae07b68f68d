// The supervision of the heater's current.
#include "model/defaults.h"
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

// A current transformer of up to 20 A counts in tenths, and its code is its full scale plus this.
constexpr int tenths_code_offset = 28;

// Codes from 128 up count in tenths: 178 less 28 is 150, a full scale of 15.0 A. Smaller codes are
// the full scale in whole amperes.
bool range_in_tenths() { return cparms.hb_rmax >= 100 + tenths_code_offset; }
// The unit follows the range: 150 means 15.0 A when range_in_tenths holds, so a caller has to use
// both together.
word full_scale() { return static_cast<word>(cparms.hb_rmax - (range_in_tenths() ? tenths_code_offset : 0)); }
bool set_in_percent() { return cparms.hbst == heater_setting::percent_of_nominal; }

std::string current_text(int current, bool in_tenths) {
  return in_tenths ? formatted("%3d.%1d", current / 10, current % 10) : formatted(" %-5d", current);
}

// In tenths, a typed 15 is stored as 150 and 15.5 as 155; a count in whole units refuses typed
// decimals. A refusal leaves the field as it was.
bool store_current(const field_request& request, word& field, bool in_tenths, int highest) {
  const int current = in_tenths ? typed_tenths(request) : request.value;
  if ((!in_tenths && request.typed_decimals > 0) || !limits{0, highest}.contains(current)) return false;
  field = static_cast<word>(current);
  return true;
}

field_result edit_heater_alarm(const field_request& request, word& alarm) {
  if (!has_heater_break()) return FIELD_ABSENT;
  // Percentages are whole numbers up to 100 whatever the range, so tenths apply only to alarms
  // given as currents. An alarm of 0 is shown as off.
  const bool in_tenths = range_in_tenths() && !set_in_percent();
  return edit(request, alarm == 0 ? formatted("%5s", off_str.current().str().c_str()) : current_text(alarm, in_tenths),
              [&] { return store_current(request, alarm, in_tenths, set_in_percent() ? 100 : full_scale()); });
}

}  // namespace

field_result do_hbty(const field_request& request) {
  return has_heater_break() ? edit_list(request, cparms.hbty, {hbty_str}) : FIELD_ABSENT;
}

field_result do_hbst(const field_request& request) {
  if (!has_heater_break()) return FIELD_ABSENT;
  // The new setting is already in hbst when this runs, so the defaults are made for it, and only
  // if it changed.
  return edit_list(request, cparms.hbst, {hbst_str}, [] { default_heater_currents(cparms.hbst); });
}

field_result do_hb_sc(const field_request& request) {
  return has_heater_break() ? edit_list(request, cparms.hb_sc, {status}) : FIELD_ABSENT;
}

field_result do_hb_rmax(const field_request& request) {
  if (!has_heater_break()) return FIELD_ABSENT;
  return edit(request, current_text(full_scale(), range_in_tenths()), [&] {
    // The size of the number picks the unit. Typed 15 is 150 tenths and becomes code 178; typed 30
    // is 300 tenths, too many, so it is taken as 30 whole amperes. Typed 20.5 fits neither way and
    // is refused.
    const bool in_tenths = limits{100, 200}.contains(typed_tenths(request));
    if (!in_tenths && (request.typed_decimals > 0 || !limits{21, 100}.contains(request.value))) return false;
    const auto code = static_cast<word>(in_tenths ? typed_tenths(request) + tenths_code_offset : request.value);
    // The nominal current is counted in the unit of the range, so a new range replaces it and the
    // alarms. full_scale must be read after the code is stored. Entering the same range again
    // keeps them.
    if (std::exchange(cparms.hb_rmax, code) != code) {
      cparms.hb_nominal = full_scale();
      default_heater_alarms(cparms.hbst);
    }
    return true;
  });
}

field_result do_hb_nominal(const field_request& request) {
  // A nominal current is needed only when the alarms are percentages of it.
  if (!has_heater_break() || !set_in_percent()) return FIELD_ABSENT;
  return edit(request, current_text(cparms.hb_nominal, range_in_tenths()),
              [&] { return store_current(request, cparms.hb_nominal, range_in_tenths(), full_scale()); });
}

field_result do_hb_high(const field_request& request) { return edit_heater_alarm(request, cparms.hb_high); }
field_result do_hb_low(const field_request& request) { return edit_heater_alarm(request, cparms.hb_low); }

}  // namespace confr350
