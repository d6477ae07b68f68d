/*
 * Fills the recipe being edited with a family's starting values. `load_family_defaults` sets the
 * family first, because the helpers ask for it, then runs the common R240 loader, over which the
 * R275 and the R520 lay their differences. Range, alarm types and control action have to stand
 * before `default_setup`, which derives setpoints, alarm values and recorder scale from them.
 * Smaller functions also serve alone: the alarm editors pass on those that renew one alarm.
 */
#include "model/defaults.h"

#include "model/family_rules.h"
#include "model/input_ranges.h"

namespace confr350 {
namespace {

word default_alarm_value(int kind, word when_unused) {
  switch (kind) {
    case alarm_kind::process_high: return get_range_max();
    case alarm_kind::process_low: return get_range_min();
    case alarm_kind::deviation:
    case alarm_kind::band: return 5;
    default: return when_unused;
  }
}

// The R355 has its kinds one higher here, so one is taken off: type 1 becomes process high, while
// 0 becomes -1, matches no kind and gives 0.
word default_later_alarm_value(int type) { return default_alarm_value(family_is(R355) ? type - 1 : type, 0); }

// On a DC range the getters hand back the 0 to 1000 with one decimal (0.0 to 100.0) just written;
// on the others they replace it by the table's row, such as 0 to 761 without decimals for range 8.
void default_scale() {
  cparms.range_max = 1000;
  cparms.range_min = 0;
  cparms.point_position = 1;
  cparms.range_max = get_range_max();
  cparms.range_min = get_range_min();
  cparms.point_position = get_point_position();
}

void load_R240_defaults() {
  default_header();
  cparms.hw_option = board::none;
  default_comms();
  cparms.range_code = default_range_type(range_class::thermocouple);
  cparms.op1_type = output::relay;
  cparms.op2_type = cparms.op3_type = output::not_fitted;
  cparms.op1_use = cparms.op3_use = 0;
  cparms.op2_use = output_use::first_alarm;
  cparms.ctrl_action = action::reverse;
  cparms.alm1_type = alarm_kind::process_high;
  if (family_is(R355)) {
    cparms.alm2_type = cparms.alm3_type = alarm_kind::r355_none;
  } else {
    cparms.alm2_type = alarm_kind::process_low;
  }
  cparms.inhibit_alarms = 0;
  default_setup();
}

void load_R275_defaults() {
  load_R240_defaults();
  cparms.op2_type = output::relay;
}

void load_R520_defaults() {
  load_R240_defaults();
  op4_extended = false;
  // The R520 numbers this relay 0, where the common loader has written 1.
  cparms.op1_type = output::r520_op1_relay;
  cparms.op4_use = cparms.hbty = 0;
  cparms.hbst = heater_setting::percent_of_nominal;
}

}  // namespace

void load_family_defaults(product_family family) {
  cparms.product_code = family;
  switch (family) {
    case R275: return load_R275_defaults();
    case R520: return load_R520_defaults();
    default: return load_R240_defaults();
  }
}

void default_header() {
  cparms.recipe_type = recipe_scope::all;
  cparms.recipe_name.assign(default_cfg_recipe.current());
  cparms.comments.assign(default_comments.current());
}

void default_comms() {
  cparms.baud_index = default_baud_index;
  cparms.zone_address = 0;
  cparms.protocol = 0;
}

void default_setup() {
  cparms.params_default = 1;
  default_scale();
  cparms.tuning_type = tuning::none;
  cparms.pb1 = 100;
  cparms.man_reset = 25;
  cparms.filter_tc = 4;
  cparms.op1_max = 100;
  cparms.op1_cycle_time = cparms.op2_cycle_time = 6;
  cparms.manual_mode = cparms.manual_enable = cparms.loop_alarm_enable = cparms.ramp_enable = 0;
  cparms.overlap = cparms.manual_power = 0;
  cparms.hysteresis = 5;
  cparms.sp_strategy = 0;
  default_terms();
  default_scale_block();
  // Has to follow `default_terms`, which sets the rate to 75.
  if (drives_valve()) cparms.rate = 0;
  if (has_heater_break()) {
    cparms.am_key = am_key_use::output_off;
    cparms.hb_sc = 1;
    default_heater_currents(heater_setting::percent_of_nominal);
    cparms.ss_sp = get_range_min();
    cparms.ss_time = 0;
  }
}

void default_terms() {
  cparms.rate = 75;
  cparms.pb2 = 100;
  cparms.reset = 300;
}

void default_scale_block() {
  cparms.sp = cparms.sp2 = cparms.spmin = get_range_min();
  cparms.spmax = get_range_max();
  cparms.sp_ramp_rate = ramp_off;
  cparms.pv_offset = 0;
  default_recorder();
  default_alm1();
  default_alm2();
  default_alm3();
  if (drives_valve()) {
    cparms.mt_time = 60;
    cparms.min_on_time = 10;
  } else if (family_is(R380)) {
    cparms.rsp_min = get_range_min();
    cparms.rsp_max = get_range_max();
    cparms.rsp_offset = 0;
  } else if (family_is(T460)) {
    // The limit starts at the far end of its span: the top for a high limit, the bottom otherwise.
    cparms.sp = cparms.ctrl_action == action::t460_high_limit ? cparms.spmax : cparms.spmin;
    cparms.display_enable = 1;
    // Replaces the 5 from `default_setup`, as the T460 counts this field in display units.
    cparms.hysteresis = 1;
  }
}

void default_recorder() {
  cparms.rec_max = get_range_max();
  cparms.rec_min = get_range_min();
}

void default_alm1() {
  // An unused alarm 1 keeps its value, whereas alarms 2 and 3 drop to 0.
  cparms.alm1_value = default_alarm_value(cparms.alm1_type, cparms.alm1_value);
  cparms.alm1_hyst = 1;
}

void default_alm2() {
  cparms.alm2_value = default_later_alarm_value(cparms.alm2_type);
  cparms.alm2_hyst = 1;
}

void default_alm3() {
  cparms.alm3_value = default_later_alarm_value(cparms.alm3_type);
  cparms.alm3_hyst = 1;
}

void default_heater_alarms(int setting) {
  cparms.hb_high = 0;
  // Only the percentage setting starts with the low alarm on, at 20; otherwise 0 leaves it off.
  cparms.hb_low = setting == heater_setting::percent_of_nominal ? 20 : 0;
}

void default_heater_currents(int setting) {
  cparms.hb_rmax = cparms.hb_nominal = 50;
  default_heater_alarms(setting);
}

}  // namespace confr350
