// The control terms. A proportional band of 0 selects on/off control, which has terms of its own.
#include <algorithm>

#include "model/defaults.h"
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"
#include "platform/devices.h"

namespace confr350 {
namespace {

// One less than reset_off, so off is the step just above 99:59. A range that ends at reset_off
// therefore admits off, and one that ends here does not.
constexpr word longest_time = reset_off - 1;  // 99:59

bool tunes_itself(int type) { return is_any_of(type, tuning::self_tune, tuning::pretune_and_self_tune); }

// While the instrument tunes itself, the terms are its own.
field_result edit_term(const field_request& request, std::string_view shown, const std::function<bool()>& apply) {
  // While the instrument tunes itself, `apply` is not even handed on, so no request can reach the
  // stored term.
  return tunes_itself(cparms.tuning_type) ? show_fixed(request, shown) : edit(request, shown, apply);
}

std::string tenths_of_percent_text(int tenths) { return decimal_text(tenths, 1) + '%'; }

enum class on_off_control { allowed, refused };

// `on_mode_change` runs before a band is stored that goes to or from 0.
field_result edit_band(const field_request& request, word& band, on_off_control zero, void (*on_mode_change)()) {
  return edit_term(request, tenths_of_percent_text(band), [&] {
    const int tenths = typed_tenths(request);
    // Zero counts as a mode only where the caller allows it; otherwise it falls to the range test
    // below and is refused. The band runs from 0.5% to 999.9%: 0.3 gives 3 tenths and is refused,
    // 0.5 gives 5 and is stored.
    const bool on_off = tenths == 0 && zero == on_off_control::allowed;
    if (!on_off && !limits{5, 9999}.contains(tenths)) return false;
    // The band still holds its old value here. change_control_mode asks pid_mode() which mode is
    // being left, and whatever terms the call resets, the typed band is stored after it and
    // stands.
    if (on_off != (band == 0)) on_mode_change();
    store_parameter(band, tenths);
    return true;
  });
}

void change_control_mode() {
  if (pid_mode()) {
    cparms.reset = longest_time;  // Under on/off control it is the loop alarm time.
  } else {
    default_terms();
  }
}

option_list tuning_types() {
  // Static, since the returned list refers to the codes through a span and they must outlive this
  // call.
  static constexpr word r350_codes[] = {tuning::none, tuning::pretune};
  if (family_is(R350)) return {.rows = r350_tune_types, .codes = r350_codes};
  return {family_is(R380) ? r380_tune_types : tune_types};
}

void choose_tuning(word type) {
  // Any type but none and pretune needs both bands to differ from 0, unless a valve is driven.
  // Otherwise the bell rings and the old type stays.
  const bool needs_pid = !is_any_of(type, tuning::none, tuning::pretune);
  if (needs_pid && !drives_valve() && (cparms.pb1 == 0 || cparms.pb2 == 0)) return ring_bell();
  // edit_choice passes on an unchanged choice too, and that must not reset the rate. On a change,
  // a reset that is off drops to longest_time, 5999 seconds, and without a valve the rate becomes
  // a quarter of it, 1499. These two are written directly; the store below marks the edit, as the
  // type differs.
  if (tunes_itself(type) && type != cparms.tuning_type) {
    cparms.reset = std::min(cparms.reset, longest_time);
    cparms.rate = static_cast<word>(drives_valve() ? 0 : cparms.reset / 4);
  }
  store_parameter(cparms.tuning_type, type);
}

}  // namespace

field_result do_tuning_type(const field_request& request) {
  return is_controller() ? edit_choice(request, cparms.tuning_type, tuning_types(), choose_tuning) : FIELD_ABSENT;
}

field_result do_pb(const field_request& request) {
  return drives_valve() ? edit_band(request, cparms.pb1, on_off_control::refused, change_control_mode) : FIELD_ABSENT;
}

field_result do_pb1(const field_request& request) {
  if (!is_heat_cool_controller()) return FIELD_ABSENT;
  return edit_band(request, cparms.pb1, on_off_control::allowed, change_control_mode);
}

field_result do_pb2(const field_request& request) {
  if (!is_controller() || !output2_controls() || !pid_mode()) return FIELD_ABSENT;
  return edit_band(request, cparms.pb2, on_off_control::allowed, default_terms);
}

field_result do_reset(const field_request& request) {
  if (!is_controller() || !pid_mode()) return FIELD_ABSENT;
  return edit_term(request, cparms.reset == reset_off ? off_str.current().str() : time_text(cparms.reset), [&] {
    // A typed 0 stands for off. With a valve the range stops at longest_time, so the 0 becomes
    // reset_off and is refused.
    const limits allowed{1, drives_valve() ? longest_time : reset_off};
    return store_within(allowed, cparms.reset, request.value == 0 ? reset_off : request.value);
  });
}

field_result do_loop_alarm_time(const field_request& request) {
  // Shares cparms.reset with do_reset; the opposite tests of pid_mode() keep the two from being
  // there at once.
  if (!has_loop_alarm() || pid_mode()) return FIELD_ABSENT;
  return edit(request, time_text(cparms.reset),
              [&] { return store_within({1, longest_time}, cparms.reset, request.value); });
}

field_result do_rate(const field_request& request) {
  if (!is_controller() || !pid_mode()) return FIELD_ABSENT;
  return edit_term(request, time_text(cparms.rate),
                   [&] { return store_within({0, longest_time}, cparms.rate, request.value); });
}

field_result do_man_reset(const field_request& request) {
  if (!is_heat_cool_controller() || !pid_mode()) return FIELD_ABSENT;
  return edit_percent(request, cparms.man_reset, output_power_limits());
}

field_result do_overlap(const field_request& request) {
  if (!is_heat_cool_controller() || !pid_mode() || !output2_controls()) return FIELD_ABSENT;
  return edit_percent(request, cparms.overlap, {-20, 20});
}

field_result do_hysteresis(const field_request& request) {
  const bool an_output_is_on_off = !pid_mode() || (output2_controls() && cparms.pb2 == 0);
  if (!is_heat_cool_controller() || !an_output_is_on_off) return FIELD_ABSENT;
  return edit(request, tenths_of_percent_text(cparms.hysteresis),
              [&] { return store_within({1, 100}, cparms.hysteresis, typed_tenths(request)); });
}

field_result do_hysteresisT460(const field_request& request) {
  return family_is(T460) ? edit_display_units(request, cparms.hysteresis, {0, hysteresis_limit()}) : FIELD_ABSENT;
}

// The minimum on time is at most a tenth of the travel time. One counts tenths and the other seconds, so the two are
// compared as they stand.
field_result do_mttime(const field_request& request) {
  if (!drives_valve()) return FIELD_ABSENT;
  return edit(request, time_text(cparms.mt_time), [&] {
    // Compared before the store, which overwrites the old time. Retyping the same time leaves the
    // minimum alone. Going from 200 to 60 seconds cuts a minimum of 150 tenths to 60, which is 6.0
    // seconds.
    const bool changes = request.value != cparms.mt_time;
    if (!store_within({5, 300}, cparms.mt_time, request.value)) return false;
    if (changes) cparms.min_on_time = std::min(cparms.min_on_time, cparms.mt_time);
    return true;
  });
}

field_result do_minontime(const field_request& request) {
  if (!drives_valve()) return FIELD_ABSENT;
  const limits allowed{0, std::min<int>(300, cparms.mt_time)};
  return edit(request, decimal_text(cparms.min_on_time, 1) + " secs",
              [&] { return store_within(allowed, cparms.min_on_time, typed_tenths(request)); });
}

}  // namespace confr350
