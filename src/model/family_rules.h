// What sets the families and their option boards apart, by name. All of it speaks of the recipe being edited.
#pragma once

#include "model/codes.h"

namespace confr350 {

constexpr bool is_any_of(auto value, auto... candidates) { return ((value == candidates) || ...); }

inline bool family_is(auto... families) { return is_any_of(cparms.product_code, families...); }

// The T460 only guards a limit and the R355 only indicates; the others control a process.
inline bool is_controller() { return !family_is(T460, R355); }
inline bool drives_valve() { return family_is(R275); }
inline bool is_heat_cool_controller() { return is_controller() && !drives_valve(); }
inline bool has_heater_break() { return family_is(R520); }
inline bool has_soft_start() { return family_is(R520); }
inline bool has_am_key() { return family_is(R520); }
inline bool has_loop_alarm() { return is_controller() && !has_heater_break(); }
inline bool has_option_board() { return !family_is(R350); }

// The flag tells of an instrument, and may outlive the recipe's being of its family.
inline bool is_z17_recipe() { return z17 && family_is(R240); }

// The R380's boards, each of which comes with or without RS485.
constexpr bool is_remote_sp_board(int fitted) {
  return is_any_of(fitted, board::r380_remote_sp, board::r380_rs485_remote_sp);
}

constexpr bool is_second_dual_sp_board(int fitted) {
  return is_any_of(fitted, board::r380_dual_sp, board::r380_rs485_dual_sp);
}

constexpr bool is_combined_rs485_board(int fitted) {
  return is_any_of(fitted, board::r380_rs485_remote_sp, board::r380_rs485_dual_sp);
}

inline bool dual_setpoint() {
  if (family_is(R520)) return cparms.hw_option == board::r520_dual_setpoint;
  return cparms.hw_option == board::dual_setpoint || is_second_dual_sp_board(cparms.hw_option);
}

inline bool displaying_rsp() { return family_is(R380) && is_remote_sp_board(cparms.hw_option); }

inline bool has_rs485_board() {
  if (family_is(R520)) return is_any_of(cparms.hw_option, board::r520_rs485, board::r520_ext485);
  return cparms.hw_option == board::rs485 || (family_is(R380) && is_combined_rs485_board(cparms.hw_option));
}

// The first output type that is not a switching one.
inline word FIRST_LINEAR() { return family_is(R355) ? output::r355_tps : output::dc_0_10v; }
inline bool is_linear(int output_type) { return output_type >= FIRST_LINEAR(); }

// The use of a linear output: this retransmits the setpoint, and the next the process value.
inline word RETRANS_BASE() {
  if (family_is(R520)) return 9;
  return family_is(T460, R355) ? 10 : 11;
}

inline bool recorder_is_output3() { return !family_is(R355); }
inline bool has_recorder_output() { return is_linear(recorder_is_output3() ? cparms.op3_type : cparms.op2_type); }
inline bool output2_controls() { return cparms.op2_use == output_use::second_control; }
inline bool pid_mode() { return cparms.pb1 != 0; }

}  // namespace confr350
