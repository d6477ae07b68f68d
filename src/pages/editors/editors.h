// The editor of every field, grouped by the file that holds it.
#pragma once

#include "pages/field_protocol.h"

namespace confr350 {

// header.cpp
field_editor do_product_code, do_recipe_type, do_recipe_name, do_comments;

// order_code.cpp
field_editor do_z_code, do_tnum_code;

// input.cpp
field_editor do_range_type, do_range_max, do_range_min, do_point_position, do_ctrl_action, do_limit_action,
    do_pv_offset, do_filter_tc, do_filter_tcT460;

// output_types.cpp
field_editor do_op1_type, do_op2_type, do_op3_type;

// output_uses.cpp
field_editor do_op1_use, do_op2_use, do_op3_use, do_op4_use;

// output_setup.cpp
field_editor do_op1_max, do_op1_cycle_time, do_op2_cycle_time, do_rec_max, do_rec_min;

// option_board.cpp
field_editor do_hw_option, do_protocol_option, do_baud_rate, do_zone_address, do_rsp_range, do_rsp_max, do_rsp_min,
    do_rsp_offset;

// alarms.cpp
field_editor do_alm1_type, do_alm2_type, do_alm3_type, do_alm1_value, do_alm2_value, do_alm3_value, do_alm1_hyst,
    do_alm2_hyst, do_alm3_hyst, do_inhibit_alarms, do_loop_alarm_enable;

// setpoints.cpp
field_editor do_sp, do_sp1, do_sp2, do_spmax, do_spmin, do_sp_ramp_rate, do_ramp_enable_enable, do_sp_strategy,
    do_display_strategy, do_display_enable, do_ss_sp, do_ss_time;

// tuning.cpp
field_editor do_tuning_type, do_pb, do_pb1, do_pb2, do_reset, do_loop_alarm_time, do_rate, do_man_reset, do_overlap,
    do_hysteresis, do_hysteresisT460, do_mttime, do_minontime;

// manual_control.cpp
field_editor do_manual_enable, do_manual_mode, do_manual_power, do_am_key;

// heater_break.cpp
field_editor do_hbty, do_hbst, do_hb_sc, do_hb_rmax, do_hb_nominal, do_hb_high, do_hb_low;

// How much of a comment the header has room for.
inline constexpr per_language<int> comment_width{59, 55, 59};

}  // namespace confr350
