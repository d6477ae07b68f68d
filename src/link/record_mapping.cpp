#include "link/record_mapping.h"

#include <span>

#include "link/codec.h"
#include "model/defaults.h"
#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "settings/ini_file.h"

namespace confr350 {
namespace {

// A field that the instrument holds just as the recipe does.
template <typename Field>
struct binding {
  parameter stored;
  Field config_record::* field;
};

using word_bindings = std::span<const binding<word>>;

// clang-format off
// A family that lacks one of these reads it as 0.
constexpr binding<word> common_words[] = {
    {parameter::point_position,    &config_record::point_position},
    {parameter::range_max,         &config_record::range_max},
    {parameter::range_min,         &config_record::range_min},
    {parameter::op2_use,           &config_record::op2_use},
    {parameter::op3_use,           &config_record::op3_use},
    {parameter::ctrl_action,       &config_record::ctrl_action},
    {parameter::alm1_type,         &config_record::alm1_type},
    {parameter::alm2_type,         &config_record::alm2_type},
    {parameter::alm1_value,        &config_record::alm1_value},
    {parameter::alm2_value,        &config_record::alm2_value},
    {parameter::sp,                &config_record::sp},
    {parameter::sp2,               &config_record::sp2},
    {parameter::spmax,             &config_record::spmax},
    {parameter::spmin,             &config_record::spmin},
    {parameter::rec_max,           &config_record::rec_max},
    {parameter::rec_min,           &config_record::rec_min},
    {parameter::sp_ramp_rate,      &config_record::sp_ramp_rate},
    {parameter::pb1,               &config_record::pb1},
    {parameter::rate,              &config_record::rate},
    {parameter::pb2,               &config_record::pb2},
    {parameter::reset,             &config_record::reset},
    {parameter::pv_offset,         &config_record::pv_offset},
    {parameter::filter_tc,         &config_record::filter_tc},
    {parameter::op1_max,           &config_record::op1_max},
    {parameter::op1_cycle_time,    &config_record::op1_cycle_time},
    {parameter::op2_cycle_time,    &config_record::op2_cycle_time},
    {parameter::manual_mode,       &config_record::manual_mode},
    {parameter::manual_enable,     &config_record::manual_enable},
    {parameter::loop_alarm_enable, &config_record::loop_alarm_enable},
    {parameter::hysteresis,        &config_record::hysteresis},
    {parameter::params_default,    &config_record::params_default},
};

constexpr binding<signed_byte> common_bytes[] = {
    {parameter::man_reset,    &config_record::man_reset},
    {parameter::overlap,      &config_record::overlap},
    {parameter::manual_power, &config_record::manual_power},
};

// These come after the common ones, and so win where they share a place.
constexpr binding<word> r275_words[] = {
    {parameter::overlap,    &config_record::mt_time},
    {parameter::hysteresis, &config_record::min_on_time},
};

constexpr binding<word> r380_words[] = {
    {parameter::rsp_min,    &config_record::rsp_min},
    {parameter::rsp_max,    &config_record::rsp_max},
    {parameter::rsp_offset, &config_record::rsp_offset},
    {parameter::alm1_hyst,  &config_record::alm1_hyst},
    {parameter::alm2_hyst,  &config_record::alm2_hyst},
};

constexpr binding<word> r355_words[] = {
    {parameter::alm3_type,  &config_record::alm3_type},
    {parameter::alm3_value, &config_record::alm3_value},
    {parameter::alm3_hyst,  &config_record::alm3_hyst},
    {parameter::op1_use,    &config_record::op1_use},
    {parameter::alm1_hyst,  &config_record::alm1_hyst},
    {parameter::alm2_hyst,  &config_record::alm2_hyst},
};

constexpr binding<word> r520_words[] = {
    {parameter::alm1_hyst,  &config_record::alm1_hyst},
    {parameter::alm2_hyst,  &config_record::alm2_hyst},
    {parameter::op4_use,    &config_record::op4_use},
    {parameter::am_key,     &config_record::am_key},
    {parameter::hb_sc,      &config_record::hb_sc},
    {parameter::hb_low,     &config_record::hb_low},
    {parameter::hb_high,    &config_record::hb_high},
    {parameter::hb_rmax,    &config_record::hb_rmax},
    {parameter::hb_nominal, &config_record::hb_nominal},
    {parameter::ss_time,    &config_record::ss_time},
    {parameter::ss_sp,      &config_record::ss_sp},
    {parameter::hbst,       &config_record::hbst},
};
// clang-format on

word_bindings family_words() {
  switch (instr_data.family) {
    case R275: return r275_words;
    case R380: return r380_words;
    case R355: return r355_words;
    case R520: return r520_words;
    default: return {};
  }
}

void encode(const auto& bindings) {
  for (const auto& [stored, field] : bindings) instr_data.write_value(stored, cparms.*field);
}

void decode(const auto& bindings) {
  for (const auto& [stored, field] : bindings) {
    cparms.*field = static_cast<std::remove_reference_t<decltype(cparms.*field)>>(instr_data.read_value(stored));
  }
}

}  // namespace

void configurator_to_instrument() {
  instr_data.write_value(parameter::access_value, ini.access_value);
  encode(common_words);
  encode(common_bytes);
  encode(family_words());
  write_range_code(instr_data, cparms.range_code);
  write_tuning(instr_data, cparms.tuning_type);
  write_sp_strategy(instr_data, cparms.sp_strategy);
  write_output_hardware(instr_data, cparms);
  write_option_board(instr_data, cparms);

  instr_data.write_value(parameter::ramp_enable, family_is(T460) ? cparms.display_enable : cparms.ramp_enable);
  const int z17_protocol = cparms.hw_option == board::rs485 ? cparms.protocol : 0;
  instr_data.write_value(parameter::inhibit_alarms, z17 ? z17_protocol : cparms.inhibit_alarms);
}

bool decode_instrument_data() {
  if (!is_range_code(read_range_code(instr_data))) return false;
  cparms.product_code = instr_data.family;
  decode(common_words);
  decode(common_bytes);
  decode(family_words());
  cparms.range_code = read_range_code(instr_data);
  cparms.tuning_type = read_tuning(instr_data);
  cparms.sp_strategy = read_sp_strategy(instr_data);
  read_output_hardware(instr_data, cparms);
  read_option_board(instr_data, cparms);

  cparms.display_enable = cparms.ramp_enable = instr_data.read_value(parameter::ramp_enable);
  (z17 ? cparms.protocol : cparms.inhibit_alarms) = instr_data.read_value(parameter::inhibit_alarms);
  cparms.point_position = get_point_position();
  if (family_is(T460)) {
    cparms.spmax = get_range_max();
    cparms.spmin = get_range_min();
  }
  default_header();
  op4_extended = cparms.op4_use >= output_use::r520_op4_alarm_1;
  return true;
}

}  // namespace confr350
