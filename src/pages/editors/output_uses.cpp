// What each output is used for.
#include "model/defaults.h"
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

option_list op2_uses() {
  switch (cparms.product_code) {
    case R350: return {r350_output2_uses};
    case T460: return {t460_relay_uses};
    case R355:
      // A linear output 2 has one use here, so the single caption is passed as a table of one row,
      // numbered from RETRANS_BASE.
      if (is_linear(cparms.op2_type)) return {{&retransmit_pv_caption, 1}, RETRANS_BASE()};
      return {r355_relay_uses};
    case R520: return {r520_output2_uses};
    default: return {output2_uses};
  }
}

option_list op3_uses() {
  // The linear uses are the same for all families and are numbered from RETRANS_BASE, so the type
  // is tested before the family.
  if (is_linear(cparms.op3_type)) return {output3_linear_uses, RETRANS_BASE()};
  switch (cparms.product_code) {
    case R350: return {r350_output3_uses, output_use::first_alarm};
    case T460: return {t460_relay_uses};
    case R355: return {r355_relay_uses};
    case R520: return {r520_output3_uses, output_use::first_alarm};
    default: return {output3_relay_uses, output_use::first_alarm};
  }
}

}  // namespace

field_result do_op1_use(const field_request& request) {
  switch (cparms.product_code) {
    case R275: return show_fixed(request, valve_open_caption.current());
    case T460: return show_fixed(request, limit_output_caption.current());
    // The R355 is the one family whose output 1 has a choice of uses; the others show what the
    // output does as fixed text.
    case R355: return edit_list(request, cparms.op1_use, {output1_uses});
    default: return show_fixed(request, output1_caption.current());
  }
}

field_result do_op2_use(const field_request& request) {
  // This test comes first: a valve drive claims output 2 whatever type is stored for it.
  if (drives_valve()) return show_fixed(request, valve_close_caption.current());
  if (cparms.op2_type == output::not_fitted) return FIELD_ABSENT;
  // A linear output 2 has its use set by set_op2_type, so there is nothing left to choose.
  if (is_linear(cparms.op2_type) && !family_is(R520)) return show_fixed(request, op2_uses().text_of(cparms.op2_use));
  return edit_choice(request, cparms.op2_use, op2_uses(), [](word use) {
    // The present role is compared with the chosen one, so this must come before the store. The
    // setup returns to its defaults only when output 2 starts or stops controlling, not when one
    // alarm replaces another. Storing afterwards makes the chosen use stand whatever default_setup
    // writes.
    if (is_controller() && output2_controls() != (use == output_use::second_control)) default_setup();
    cparms.op2_use = use;
  });
}

field_result do_op3_use(const field_request& request) {
  if (cparms.op3_type == output::not_fitted) return FIELD_ABSENT;
  // A transmitter supply has no use to choose, so its caption takes the place of the list.
  if (family_is(R355) && cparms.op3_type == output::r355_tps) {
    return show_fixed(request, transmitter_supply_caption.current());
  }
  return edit_choice(request, cparms.op3_use, op3_uses(), [](word use) {
    cparms.op3_use = use;
    // The new use has to be stored before this question is asked. Choosing the recorder again also
    // resets its scale.
    if (recorder_is_output3()) default_recorder();
  });
}

field_result do_op4_use(const field_request& request) {
  // Output 4 is there only when output 2 is fitted as a dual relay.
  if (!family_is(R520) || cparms.op2_type != output::r520_dual_relay) return FIELD_ABSENT;
  constexpr std::size_t heater_break_rows = 2;
  // Without op4_extended the menu ends after the heater break rows, though a stored use from a
  // later row is still shown by name.
  const std::size_t offered = op4_extended ? std::size(output4_uses) : heater_break_rows;
  return edit_list(request, cparms.op4_use, {.rows = output4_uses, .offered = offered});
}

}  // namespace confr350
