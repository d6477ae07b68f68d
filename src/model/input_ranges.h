// The 49 input ranges, and the ends and decimals of the one that the recipe uses.
#pragma once

#include "model/config_record.h"

namespace confr350 {

enum class range_unit { none, celsius, fahrenheit };

// In place of decimals: a DC range, whose ends and decimals are the recipe's.
inline constexpr word user_scaled = -1;

struct range_info {
  word low;
  word high;
  word decimals;
  range_unit unit;
};

// clang-format off
inline constexpr range_info range[] = {
    {    0, 1650, 0,           range_unit::celsius},     //  0 thermocouple R
    {   32, 3001, 0,           range_unit::fahrenheit},  //  1 thermocouple R
    {    0, 1649, 0,           range_unit::celsius},     //  2 thermocouple S
    {   32, 3000, 0,           range_unit::fahrenheit},  //  3 thermocouple S
    {    0, 2054, 1,           range_unit::celsius},     //  4 thermocouple J
    {  320, 4017, 1,           range_unit::fahrenheit},  //  5 thermocouple J
    {    0,  450, 0,           range_unit::celsius},     //  6 thermocouple J
    {   32,  841, 0,           range_unit::fahrenheit},  //  7 thermocouple J
    {    0,  761, 0,           range_unit::celsius},     //  8 thermocouple J
    {   32, 1401, 0,           range_unit::fahrenheit},  //  9 thermocouple J
    { -200,  262, 0,           range_unit::celsius},     // 10 thermocouple T
    { -328,  503, 0,           range_unit::fahrenheit},  // 11 thermocouple T
    {    0, 2606, 1,           range_unit::celsius},     // 12 thermocouple T
    {  320, 5010, 1,           range_unit::fahrenheit},  // 13 thermocouple T
    { -200,  760, 0,           range_unit::celsius},     // 14 thermocouple K
    { -328, 1399, 0,           range_unit::fahrenheit},  // 15 thermocouple K
    { -200, 1373, 0,           range_unit::celsius},     // 16 thermocouple K
    { -328, 2503, 0,           range_unit::fahrenheit},  // 17 thermocouple K
    {    0, 2057, 1,           range_unit::celsius},     // 18 thermocouple L
    {  320, 4022, 1,           range_unit::fahrenheit},  // 19 thermocouple L
    {    0,  450, 0,           range_unit::celsius},     // 20 thermocouple L
    {   32,  841, 0,           range_unit::fahrenheit},  // 21 thermocouple L
    {    0,  762, 0,           range_unit::celsius},     // 22 thermocouple L
    {   32, 1403, 0,           range_unit::fahrenheit},  // 23 thermocouple L
    {  100, 1824, 0,           range_unit::celsius},     // 24 thermocouple B
    {  211, 3315, 0,           range_unit::fahrenheit},  // 25 thermocouple B
    {    0, 1399, 0,           range_unit::celsius},     // 26 thermocouple N
    {   32, 2550, 0,           range_unit::fahrenheit},  // 27 thermocouple N
    {    0,  300, 0,           range_unit::celsius},     // 28 RTD
    {   32,  571, 0,           range_unit::fahrenheit},  // 29 RTD
    {    0,  800, 0,           range_unit::celsius},     // 30 RTD
    {   32, 1471, 0,           range_unit::fahrenheit},  // 31 RTD
    {    0, 1009, 1,           range_unit::celsius},     // 32 RTD
    {  320, 2136, 1,           range_unit::fahrenheit},  // 33 RTD
    { -200,  206, 0,           range_unit::celsius},     // 34 RTD
    { -328,  402, 0,           range_unit::fahrenheit},  // 35 RTD
    {-1009, 1000, 1,           range_unit::celsius},     // 36 RTD
    {-1497, 2119, 1,           range_unit::fahrenheit},  // 37 RTD
    {-1009, 5373, 1,           range_unit::celsius},     // 38 RTD
    {-1497, 9991, 1,           range_unit::fahrenheit},  // 39 RTD
    {    0, 1000, user_scaled, range_unit::none},        // 40 DC 0 to 50 mV
    {    0, 1000, user_scaled, range_unit::none},        // 41 DC 10 to 50 mV
    {    0, 1000, user_scaled, range_unit::none},        // 42 DC 0 to 20 mA
    {    0, 1000, user_scaled, range_unit::none},        // 43 DC 4 to 20 mA
    {    0, 1000, user_scaled, range_unit::none},        // 44 DC 0 to 5 V
    {    0, 1000, user_scaled, range_unit::none},        // 45 DC 1 to 5 V
    {    0, 1000, user_scaled, range_unit::none},        // 46 DC 0 to 10 V
    {    0, 1000, user_scaled, range_unit::none},        // 47 DC 2 to 10 V
    {    0, 1000, user_scaled, range_unit::none},        // 48 DC 0 to 100 mV
};
// clang-format on

inline constexpr word range_count = std::size(range);
inline constexpr word first_rtd_range = 28;
inline constexpr word first_dc_range = 40;
inline constexpr word first_milliampere_range = 42;
inline constexpr word first_volt_range = 44;
inline constexpr word range_100_millivolt = 48;

// The kinds of input hardware, numbered as the instrument numbers them.
enum class range_class { rtd_and_millivolt, thermocouple, milliampere, volt };

range_class input_class(int range_code);

// The range that an input class starts on.
word default_range_type(range_class input);

// How many ranges, from the first, the recipe's family has.
std::size_t family_range_count();

bool is_dc_range();
word get_range_min();
word get_range_max();
word get_point_position();
int get_range_span();

constexpr bool is_range_code(int code) { return code >= 0 && code < range_count; }

// Whether the three fields by which everything else is looked up are within their limits.
bool is_usable(const config_record& record);

}  // namespace confr350
