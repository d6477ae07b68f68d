/*
 * Turns a recipe into its stored bytes and back. Both directions walk the fields through
 * `for_each_field`, so one list settles the layout for writing and reading alike. Numbers go low
 * byte first and texts as their whole array, independent of the machine's padding and byte order.
 * Reading fills up a short input from an existing record, then takes the fields off the front one
 * after another.
 */
#include "model/config_record.h"

#include <tuple>
#include <type_traits>

namespace confr350 {
namespace {

// Every field, in the order in which it is stored. This order is a file format.
void for_each_field(auto& r, const auto& visit) {
  // The tuple holds references, so a visitor can write straight into the fields of a record that
  // is not const.
  const auto fields = std::tie(
      r.product_code, r.recipe_type, r.recipe_name, r.comments, r.hw_option, r.baud_index, r.zone_address, r.range_code,
      r.point_position, r.range_max, r.range_min, r.op1_type, r.op2_type, r.op3_type, r.op2_use, r.op3_use,
      r.ctrl_action, r.inhibit_alarms, r.alm1_type, r.alm2_type, r.alm1_value, r.alm2_value, r.sp, r.sp2, r.spmax,
      r.spmin, r.rec_max, r.rec_min, r.sp_ramp_rate, r.tuning_type, r.pb1, r.rate, r.pb2, r.reset, r.overlap,
      r.man_reset, r.pv_offset, r.filter_tc, r.op1_max, r.op1_cycle_time, r.op2_cycle_time, r.manual_mode,
      r.manual_enable, r.loop_alarm_enable, r.ramp_enable, r.hysteresis, r.manual_power, r.sp_strategy,
      r.params_default, r.mt_time, r.min_on_time, r.display_enable, r.rsp_min, r.rsp_max, r.rsp_offset, r.alm1_hyst,
      r.alm2_hyst, r.rsp_range, r.op1_use, r.protocol, r.alm3_type, r.alm3_value, r.alm3_hyst, r.am_key, r.hb_sc,
      r.hb_low, r.hb_high, r.hb_rmax, r.hb_nominal, r.ss_time, r.ss_sp, r.op4_use, r.hbty, r.hbst);
  std::apply([&visit](auto&... field) { (visit(field), ...); }, fields);
}

template <typename T>
concept number = std::is_integral_v<T> || std::is_enum_v<T>;

void append(std::string& bytes, number auto field) {
  for (std::size_t i = 0; i < sizeof field; ++i) bytes += static_cast<char>(field >> 8 * i);
}

template <std::size_t Size>
void append(std::string& bytes, const stored_text<Size>& field) {
  bytes.append(field.bytes.data(), Size);
}

template <number Field>
void extract(std::string_view& bytes, Field& field) {
  int value = 0;
  // The mask undoes the sign extension of `char`, and the cast below restores the field's own
  // sign: FE FF gives 65534, which as a word is -2.
  for (std::size_t i = 0; i < sizeof field; ++i) value |= (bytes[i] & 0xFF) << 8 * i;
  field = static_cast<Field>(value);
  bytes.remove_prefix(sizeof field);
}

template <std::size_t Size>
void extract(std::string_view& bytes, stored_text<Size>& field) {
  bytes.remove_prefix(bytes.copy(field.bytes.data(), Size));
  // The stored bytes may lack a NUL, so the last one is forced to be it.
  field.bytes.back() = '\0';
}

}  // namespace

std::string to_bytes(const config_record& record) {
  std::string bytes;
  for_each_field(record, [&bytes](const auto& field) { append(bytes, field); });
  return bytes;
}

config_record record_from_bytes(std::string_view bytes, config_record record) {
  std::string whole(bytes);
  // Each field needs its bytes in `rest`, so a short input gets the tail of `record`: after 131
  // bytes, the last 105 come from there. Bytes beyond 236 are not read.
  if (whole.size() < RECORD_SIZE) whole += to_bytes(record).substr(whole.size());
  std::string_view rest = whole;
  for_each_field(record, [&rest](auto& field) { extract(rest, field); });
  return record;
}

}  // namespace confr350
