/*
 * Offers the output types of each family and settles what follows when one is fitted. A type field
 * builds the family's list, shows the current code from it and hands the chosen code to a setter,
 * which stores it in cparms and adjusts the action or use that depends on it. The setters do not
 * check the code against the lists, so a caller must pass one that the family knows. Each takes
 * the old type while storing the new, because the consequences may depend on both.
 */
#include "pages/editors/output_types.h"

#include "model/defaults.h"
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

using namespace output;

// These arrays run parallel to the captions: the type in row n has the code in place n. A row
// added to or moved in one must be added or moved in the other.
constexpr word r355_output2_codes[] = {not_fitted, relay, dc_0_10v, dc_0_20ma, dc_0_5v, dc_4_20ma};
constexpr word r520_output2_codes[] = {not_fitted, relay, ssr, r520_dual_relay};
constexpr word r520_output3_codes[] = {not_fitted, relay, dc_0_10v, dc_0_20ma, dc_0_5v, r520_dc_4_20ma};
constexpr option_table r350_output23_types = option_table(output23_types).first(3);

option_list op1_types() {
  switch (cparms.product_code) {
    case R350: return {output1_types.first(2), relay};
    // Only the menu is cut to two rows; text_of can still name a code in a later row.
    case R520: return {.rows = output1_types, .first_code = r520_op1_relay, .offered = 2};
    default: return {output1_types, relay};
  }
}

option_list op2_types() {
  switch (cparms.product_code) {
    case R350: return {r350_output23_types};
    case T460: return {.rows = output23_types, .offered = 2};
    case R355: return {.rows = r355_output2_types, .codes = r355_output2_codes};
    case R520: return {.rows = r520_output2_types, .codes = r520_output2_codes};
    default: return {output23_types};
  }
}

option_list op3_types() {
  switch (cparms.product_code) {
    case R350: return {r350_output23_types};
    case R355: return {r355_output3_types};
    case R520: return {.rows = r520_output3_types, .codes = r520_output3_codes};
    default: return {output23_types};
  }
}

}  // namespace

void set_op1_type(word type) {
  // A different type brings back reverse action, while the same type keeps the action chosen.
  if (std::exchange(cparms.op1_type, type) != type) cparms.ctrl_action = action::reverse;
}

void set_op2_type(word type) {
  const word old_type = std::exchange(cparms.op2_type, type);
  // On the R520 the use of output 2 does not follow its type.
  if (family_is(R520)) return;
  // A linear type sets the use even when it was already fitted; a switching type does so only on a
  // change, so choosing the same relay again keeps its use.
  if (is_linear(type)) {
    cparms.op2_use = family_is(R355) ? RETRANS_BASE() : output_use::second_control;
  } else if (type != old_type) {
    cparms.op2_use = family_is(T460) ? output_use::t460_alarm_1 : output_use::first_alarm;
  }
}

void set_op3_type(word type) {
  const word old_type = std::exchange(cparms.op3_type, type);
  if (is_linear(type) && type != old_type) {
    cparms.op3_use = family_is(R355) ? RETRANS_BASE() : static_cast<word>(RETRANS_BASE() + 1);
    if (recorder_is_output3()) default_recorder();
  } else if (!is_linear(type) && (is_linear(old_type) || old_type == not_fitted)) {
    cparms.op3_use = family_is(T460) ? output_use::t460_alarm_2 : output_use::first_alarm;
  }
}

field_result do_op1_type(const field_request& request) {
  // With a valve drive, or without a controller, the type is shown but cannot be chosen.
  if (drives_valve() || !is_controller()) return show_fixed(request, op1_types().text_of(cparms.op1_type));
  return edit_choice(request, cparms.op1_type, op1_types(), set_op1_type);
}

field_result do_op2_type(const field_request& request) {
  if (drives_valve()) return show_fixed(request, op2_types().text_of(cparms.op2_type));
  return edit_choice(request, cparms.op2_type, op2_types(), set_op2_type);
}

field_result do_op3_type(const field_request& request) {
  return edit_choice(request, cparms.op3_type, op3_types(), set_op3_type);
}

}  // namespace confr350
