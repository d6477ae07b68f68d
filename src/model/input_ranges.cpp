/*
 * Answers what the recipe's input range means: its ends, decimals, span and input class. The
 * getters go through `effective_range`, which reads the table or, for a DC range, the recipe's own
 * scale. They index the table by `range_code` unchecked, so the code has to be one that
 * `is_usable` accepts.
 */
#include "model/input_ranges.h"

#include <algorithm>

#include "model/family_rules.h"

namespace confr350 {
namespace {

range_info effective_range() {
  if (!is_dc_range()) return range[cparms.range_code];
  // A DC scale may run backwards: a maximum of 0 and a minimum of 1000 still give low 0 and high
  // 1000.
  const auto [low, high] = std::minmax(cparms.range_min, cparms.range_max);
  return {low, high, cparms.point_position, range_unit::none};
}

}  // namespace

range_class input_class(int range_code) {
  if (range_code < first_rtd_range) return range_class::thermocouple;
  // Code 48 stands behind the volt ranges but is a millivolt input, hence the extra test.
  if (range_code < first_milliampere_range || range_code == range_100_millivolt) return range_class::rtd_and_millivolt;
  return range_code < first_volt_range ? range_class::milliampere : range_class::volt;
}

word default_range_type(range_class input) {
  constexpr word rtd_800_celsius = 30, j_761_celsius = 8, dc_4_20_milliampere = 43, dc_0_10_volt = 46;
  constexpr word by_class[] = {rtd_800_celsius, j_761_celsius, dc_4_20_milliampere, dc_0_10_volt};
  return by_class[static_cast<int>(input)];
}

std::size_t family_range_count() {
  if (family_is(R350, R520)) return first_dc_range;
  // These are counts, so 48 leaves out range 48, which the R380 alone gets.
  return family_is(R380) ? range_count : range_100_millivolt;
}

bool is_dc_range() { return range[cparms.range_code].decimals == user_scaled; }
word get_range_min() { return effective_range().low; }
word get_range_max() { return effective_range().high; }
word get_point_position() { return effective_range().decimals; }
int get_range_span() { return get_range_max() - get_range_min(); }

bool is_usable(const config_record& record) {
  return record.product_code >= 0 && record.product_code < family_count && is_range_code(record.range_code) &&
         record.point_position >= 0 && record.point_position <= 3;
}

}  // namespace confr350
