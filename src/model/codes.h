// The names of the codes that the recipe's fields hold. A name that begins with a family is that family's alone.
#pragma once

#include "model/config_record.h"

namespace confr350 {

namespace recipe_scope {
inline constexpr word config_only = 0, all = 1;
}

namespace board {
inline constexpr word none = 0, rs485 = 1;
inline constexpr word dual_setpoint = 2;
inline constexpr word remote_reset = 2;  // What the T460 and the R355 have in its place.
inline constexpr word r380_remote_sp = 3, r380_rs485_remote_sp = 4, r380_dual_sp = 5, r380_rs485_dual_sp = 6;
inline constexpr word r520_dual_setpoint = 1, r520_current_transfer = 2, r520_rs485 = 3, r520_ext485 = 4;
}  // namespace board

namespace output {
inline constexpr word not_fitted = 0, relay = 1, ssr = 2, dc_0_10v = 3, dc_0_20ma = 4, dc_0_5v = 5, dc_4_20ma = 6;
inline constexpr word r355_tps = 2;
inline constexpr word r520_op1_relay = 0, r520_op1_ssr = 1, r520_dc_4_20ma = 7, r520_dual_relay = 9;
}  // namespace output

namespace output_use {
inline constexpr word second_control = 0, first_alarm = 1;
inline constexpr word t460_alarm_1 = 0, t460_alarm_2 = 2;
inline constexpr word r520_op4_alarm_1 = 2;  // The first use of output 4 that is no heater break.
}  // namespace output_use

namespace action {
inline constexpr word reverse = 0, t460_high_limit = 0;
}

namespace alarm_kind {
inline constexpr word process_high = 0, process_low = 1, deviation = 2, band = 3, none = 4;
inline constexpr word r355_none = 0;  // Alarms 2 and 3 of the R355 count from here; the kinds follow.
}  // namespace alarm_kind

namespace tuning {
inline constexpr word none = 0, self_tune = 1, pretune = 2, pretune_and_self_tune = 3, r380_nimbl = 4;
}

namespace rsp_input {
inline constexpr word mv_0_50 = 0, mv_10_50 = 1, ma_0_20 = 3, v_0_5 = 5, potentiometer = 9;
}

namespace am_key_use {
inline constexpr word output_off = 0, heater_current = 2;
}

namespace heater_setting {
inline constexpr word percent_of_nominal = 0;
}

inline constexpr word r520_ascii_protocol = 3;
inline constexpr word strategy_setpoint_only = 4;
inline constexpr word default_baud_index = 2;  // 4800 baud
inline constexpr word ramp_off = 10000;
inline constexpr word reset_off = 100 * 60;

}  // namespace confr350
