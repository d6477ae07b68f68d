// The option board, and what comes with it: communications and the remote setpoint.
#include "model/defaults.h"
#include "model/family_rules.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {
namespace {

// The table serves both the menu and the text of the current board, so a board code must have its
// row in the family's own table.
option_table boards() {
  switch (cparms.product_code) {
    case R380: return r380_hw_options;
    case T460: return t460_hw_options;
    case R355: return r355_hw_options;
    case R520: return r520_hw_options;
    default: return hw_options;
  }
}

option_table protocols() {
  if (family_is(R520)) return r520_protocol_options;
  // Families without a table of their own depend on the recipe here, and do_protocol_option offers
  // them the choice only with a Z17 recipe.
  return is_z17_recipe() ? z17_protocol_options : protocol_options;
}

bool has_comms_settings() { return has_option_board() && has_rs485_board(); }

int highest_zone() {
  if (!family_is(R520)) return 32;
  // The ASCII protocol is tested before the board, so it holds the address to 99 even with the
  // board that otherwise allows 255.
  if (cparms.protocol == r520_ascii_protocol) return 99;
  return cparms.hw_option == board::r520_ext485 ? 255 : 128;
}

void fit_board(word fitted) {
  // Choosing the fitted board again keeps the communication settings, but the steps below still
  // run.
  if (std::exchange(cparms.hw_option, fitted) != fitted) default_comms();
  // Every family does this, by the R380's numbers, although only the R380 uses the input.
  if (is_remote_sp_board(fitted)) {
    // A board with a remote setpoint starts at one input range and the others at another; the
    // second dual setpoint board leaves the range alone.
    cparms.rsp_range = rsp_input::mv_10_50;
  } else if (!is_second_dual_sp_board(fitted)) {
    cparms.rsp_range = rsp_input::mv_0_50;
  }
  // Both setpoints start at the lower limit, which keeps them inside the limits. This happens even
  // when the same board is chosen again.
  if (family_is(R520) && dual_setpoint()) cparms.sp = cparms.sp2 = cparms.spmin;
}

}  // namespace

field_result do_hw_option(const field_request& request) {
  // fit_board stores the code itself because it has to compare it with the old one, hence
  // edit_choice and not edit_list.
  return has_option_board() ? edit_choice(request, cparms.hw_option, {boards()}, fit_board) : FIELD_ABSENT;
}

field_result do_protocol_option(const field_request& request) {
  if (!has_comms_settings() || !(family_is(R355, R520) || is_z17_recipe())) return FIELD_ABSENT;
  // The highest address depends on the protocol, so an address set under the old one might be too
  // high for the new. The stored 0 is shown as 01.
  return edit_list(request, cparms.protocol, {protocols()}, [] { cparms.zone_address = 0; });
}

field_result do_baud_rate(const field_request& request) {
  return has_comms_settings() ? edit_list(request, cparms.baud_index, {baud_rate_options}) : FIELD_ABSENT;
}

field_result do_zone_address(const field_request& request) {
  if (!has_comms_settings()) return FIELD_ABSENT;
  // Addresses are stored one lower than they are shown and typed: typed 32 is kept as 31.
  return edit(request, formatted("%02d", cparms.zone_address + 1), [&] {
    if (request.typed_decimals > 0 || !limits{1, highest_zone()}.contains(request.value)) return false;
    cparms.zone_address = static_cast<word>(request.value - 1);
    return true;
  });
}

field_result do_rsp_range(const field_request& request) {
  if (!displaying_rsp()) return FIELD_ABSENT;
  // A new input range also puts the baud rate and the address back to their starting values.
  return edit_list(request, cparms.rsp_range, {rsp_ranges}, [] {
    cparms.baud_index = default_baud_index;
    cparms.zone_address = 0;
  });
}

field_result do_rsp_max(const field_request& request) {
  // Each end is checked against the other, since equal ends would leave no span to scale.
  return displaying_rsp() ? edit_scale_end(request, cparms.rsp_max, cparms.rsp_min) : FIELD_ABSENT;
}

field_result do_rsp_min(const field_request& request) {
  return displaying_rsp() ? edit_scale_end(request, cparms.rsp_min, cparms.rsp_max) : FIELD_ABSENT;
}

field_result do_rsp_offset(const field_request& request) {
  // No limits of its own apply, but the number must still fit the display, from -1999 to 9999
  // without its point.
  return displaying_rsp() ? edit_display_units(request, cparms.rsp_offset, no_limits) : FIELD_ABSENT;
}

}  // namespace confr350
