/*
 * Translates a parameter and a family into the address, size, mask and shift of its bits in the
 * instrument's memory. One table has a row for each parameter and a column for each layout, and
 * entry_of() picks the cell; small helpers build the entries. A second table, indexed by family,
 * gives the checksummed blocks that those addresses fall into. All of it is constant, so calls
 * need no order, but the two tables must agree on where a block lies.
 */
#include "link/memory_map.h"

#include <algorithm>

namespace confr350 {
namespace {

// The default members do the work for a parameter that the family lacks: with size 0 the byte
// loops in instrument_image.cpp make no turn, so address 0 is not touched.
constexpr parameter_entry none;
constexpr parameter_entry byte_at(int address) { return {address, 1, 0xFF}; }
// Takes `address` and the byte after it: word_at(0xB9) covers 0xB9 and 0xBA, and 0x01 followed by
// 0xF4 reads as 500.
constexpr parameter_entry word_at(int address) { return {address, 2, 0xFFFF}; }
// The low 14 bits of a word. The two left out are bits 6 and 7 of its first byte, where the R240,
// R275, R380 and R520 keep inhibit_alarms; on the R240 both entries start at 0xD2. Writing
// access_value therefore leaves inhibit_alarms alone.
constexpr parameter_entry word14(int address) { return {address, 2, 0x3FFF}; }

// A field inside one byte, both ends included, with bit 0 the least significant. `highest` must
// not pass 7: the entry has size 1, so a value written to a higher bit would be lost.
constexpr parameter_entry bits(int address, int lowest, int highest) {
  // 2 << highest is the first power of two above the field, and subtracting 1 << lowest clears the
  // bits below it. For bits 4 to 6 that is 128 - 16 = 112, or 0x70, and a stored 0x35 then reads
  // as 0x30 >> 4 = 3. The cast is needed because braces refuse to narrow an int.
  return {address, 1, static_cast<std::uint16_t>((2 << highest) - (1 << lowest)), lowest};
}

// A field of one bit, so a write keeps only the lowest bit of the value: 1 sets the flag, and 2
// clears it.
constexpr parameter_entry bit(int address, int number) { return bits(address, number, number); }

// There are six columns for seven families, since the R350 shares the R240's. Entries of one
// column may overlap: on the R240, output_hardware is the word at 0xCD and option_flags its second
// byte, 0xCE. Writing 0x1234 to the first makes the second read 0x34, so where both are written,
// the later write decides.
struct parameter_row {
  parameter name;
  // Cells are matched to families by position. A row cut short would still compile, with its last
  // columns equal to `none`, so each row spells out all six.
  parameter_entry r240, r275, r380, t460, r355, r520;
};

// clang-format off
constexpr parameter_row parameter_list[] = {
    //                             R240, R350        R275              R380              T460              R355              R520
    {parameter::access_value,      word14(0xD2),     word14(0xD8),     word14(0xCB),     word14(0xAF),     none,             word14(0xDB)},
    {parameter::range_code,        byte_at(0xCC),    byte_at(0xD2),    byte_at(0xC3),    byte_at(0xC8),    byte_at(0xA5),    byte_at(0xD5)},
    {parameter::point_position,    bits(0xB2, 6, 7), bits(0xBA, 6, 7), bits(0x9A, 6, 7), bits(0xAE, 0, 1), bits(0x85, 0, 1), none},
    {parameter::range_max,         word_at(0xB9),    word_at(0xC1),    word_at(0xA7),    word_at(0xB7),    word_at(0x88),    word_at(0xB9)},
    {parameter::range_min,         word_at(0xB7),    word_at(0xBF),    word_at(0xA5),    word_at(0xB5),    word_at(0x86),    word_at(0xB7)},
    {parameter::op2_use,           bits(0xD1, 0, 3), bits(0xD7, 0, 3), bits(0xCA, 0, 3), bits(0xCD, 0, 3), bits(0xAC, 0, 3), bits(0xD9, 0, 3)},
    {parameter::op3_use,           bits(0xD1, 4, 7), bits(0xD7, 4, 7), bits(0xCA, 4, 7), bits(0xCD, 4, 7), bits(0xAC, 4, 7), bits(0xD9, 4, 7)},
    {parameter::ctrl_action,       bit(0xCF, 3),     bit(0xD5, 3),     bit(0xC8, 3),     bit(0xCB, 3),     none,             bit(0xD8, 3)},
    {parameter::alm1_type,         bits(0xCF, 0, 2), bits(0xD5, 0, 2), bits(0xC8, 0, 2), bits(0xCB, 0, 2), bits(0xAB, 4, 5), bits(0xD8, 0, 2)},
    {parameter::alm2_type,         bits(0xCF, 4, 6), bits(0xD5, 4, 6), bits(0xC8, 4, 6), bits(0xCB, 4, 6), bits(0xA8, 0, 1), bits(0xD8, 4, 6)},
    {parameter::alm1_value,        word_at(0xC7),    word_at(0xC9),    word_at(0xB5),    word_at(0xC3),    word_at(0x8E),    word_at(0xC7)},
    {parameter::alm2_value,        word_at(0xC9),    word_at(0xCB),    word_at(0xB7),    word_at(0xC5),    word_at(0x92),    word_at(0xC9)},
    {parameter::sp,                word_at(0xA5),    word_at(0xAF),    word_at(0x8D),    word_at(0xA5),    none,             word_at(0xA6)},
    {parameter::sp2,               word_at(0xA7),    word_at(0xB1),    word_at(0x8F),    none,             none,             word_at(0xA8)},
    {parameter::spmax,             word_at(0xB3),    word_at(0xBB),    word_at(0x9B),    none,             none,             word_at(0xB3)},
    {parameter::spmin,             word_at(0xB5),    word_at(0xBD),    word_at(0x9D),    none,             none,             word_at(0xB5)},
    {parameter::rec_max,           word_at(0xC1),    word_at(0xC5),    word_at(0xAF),    word_at(0xBD),    word_at(0x8A),    word_at(0xC1)},
    {parameter::rec_min,           word_at(0xC3),    word_at(0xC7),    word_at(0xB1),    word_at(0xBF),    word_at(0x8C),    word_at(0xC3)},
    {parameter::sp_ramp_rate,      word_at(0xA9),    word_at(0xB3),    word_at(0x91),    none,             none,             word_at(0xAA)},
    {parameter::pb1,               word_at(0xBB),    word_at(0xC3),    word_at(0xA9),    none,             none,             word_at(0xBB)},
    {parameter::rate,              word_at(0xAB),    word_at(0xB5),    word_at(0x93),    none,             none,             word_at(0xAC)},
    {parameter::pb2,               word_at(0xBE),    none,             word_at(0xAC),    none,             none,             word_at(0xBE)},
    {parameter::reset,             word_at(0xAD),    word_at(0xB7),    word_at(0x95),    none,             none,             word_at(0xAE)},
    {parameter::man_reset,         byte_at(0xC0),    none,             byte_at(0xAE),    none,             none,             byte_at(0xC0)},
    {parameter::pv_offset,         word_at(0xA3),    word_at(0xAD),    word_at(0x8B),    none,             word_at(0x82),    word_at(0xA4)},
    {parameter::filter_tc,         byte_at(0xA2),    byte_at(0xAC),    byte_at(0x8A),    byte_at(0xA2),    byte_at(0x81),    byte_at(0xA3)},
    {parameter::op1_max,           byte_at(0xC5),    none,             byte_at(0xB3),    none,             none,             byte_at(0xC5)},
    {parameter::op1_cycle_time,    bits(0xC6, 0, 3), none,             bits(0xB4, 0, 3), none,             none,             bits(0xC6, 0, 3)},
    {parameter::op2_cycle_time,    bits(0xC6, 4, 7), none,             bits(0xB4, 4, 7), none,             none,             bits(0xC6, 4, 7)},
    {parameter::manual_mode,       bit(0xB1, 2),     bit(0xB9, 2),     bit(0x99, 2),     none,             none,             bit(0xB2, 2)},
    {parameter::manual_enable,     bit(0xB1, 3),     bit(0xB9, 3),     bit(0x99, 3),     none,             none,             none},
    {parameter::loop_alarm_enable, bit(0xB1, 5),     bit(0xB9, 5),     bit(0x99, 5),     none,             none,             none},
    {parameter::ramp_enable,       bit(0xB1, 7),     bit(0xB9, 7),     bit(0x99, 7),     bit(0xAD, 7),     none,             bit(0xB2, 7)},
    {parameter::overlap,           byte_at(0xAF),    word_at(0xCD),    byte_at(0x97),    none,             none,             byte_at(0xB0)},
    {parameter::manual_power,      byte_at(0xB0),    none,             byte_at(0x98),    none,             none,             byte_at(0xB1)},
    {parameter::hysteresis,        byte_at(0xBD),    word_at(0xCF),    byte_at(0xAB),    word_at(0xBB),    none,             byte_at(0xBD)},
    {parameter::sp_strategy,       none,             none,             none,             none,             none,             bit(0xDA, 4)},
    {parameter::inhibit_alarms,    bits(0xD2, 6, 7), bits(0xD8, 6, 7), bits(0xCB, 6, 7), none,             none,             bits(0xDB, 6, 7)},
    {parameter::pretune,           bit(0xB1, 6),     bit(0xB9, 6),     bit(0x99, 6),     none,             none,             bit(0xB2, 6)},
    {parameter::self_tune,         bit(0xB1, 4),     bit(0xB9, 4),     bit(0x99, 4),     none,             none,             bit(0xB2, 4)},
    {parameter::strategy_number,   bits(0xB1, 0, 1), bits(0xB9, 0, 1), bits(0x99, 0, 1), none,             bits(0x84, 0, 1), none},
    {parameter::strategy_flag,     bit(0xB2, 2),     bit(0xBA, 2),     bit(0x9A, 2),     none,             bit(0x84, 2),     none},
    {parameter::option_flags,      byte_at(0xCE),    byte_at(0xD4),    byte_at(0xC6),    byte_at(0xCA),    byte_at(0xA7),    byte_at(0xD7)},
    {parameter::output_hardware,   word_at(0xCD),    word_at(0xD3),    word_at(0xC5),    word_at(0xC9),    word_at(0xA6),    word_at(0xD6)},
    {parameter::comms,             byte_at(0xD0),    byte_at(0xD6),    byte_at(0xC9),    byte_at(0xCC),    byte_at(0xA9),    byte_at(0xA8)},
    {parameter::params_default,    bit(0xB2, 3),     bit(0xBA, 3),     bit(0x9A, 3),     bit(0xAE, 2),     bit(0x85, 2),     bit(0xB2, 5)},
    {parameter::baud_index,        bits(0xD0, 6, 7), bits(0xD6, 6, 7), bits(0xC9, 6, 7), bits(0xCC, 6, 7), bits(0xA9, 6, 7), bits(0xA8, 6, 7)},
    {parameter::zone_address,      bits(0xD0, 0, 4), bits(0xD6, 0, 4), bits(0xC9, 0, 4), bits(0xCC, 0, 4), bits(0xA9, 0, 4), byte_at(0xA9)},
    {parameter::rsp_class,         none,             none,             byte_at(0xC7),    none,             none,             none},
    {parameter::rsp_range,         none,             none,             byte_at(0xC4),    none,             none,             none},
    {parameter::rsp_max,           none,             none,             word_at(0x9F),    none,             none,             none},
    {parameter::rsp_min,           none,             none,             word_at(0xA1),    none,             none,             none},
    {parameter::rsp_offset,        none,             none,             word_at(0xA3),    none,             none,             none},
    {parameter::alm1_hyst,         none,             none,             word_at(0xB9),    none,             word_at(0x90),    byte_at(0xCB)},
    {parameter::alm2_hyst,         none,             none,             word_at(0xBB),    none,             word_at(0x94),    byte_at(0xCC)},
    {parameter::nimbl,             none,             none,             bit(0x9A, 4),     none,             none,             none},
    {parameter::alm3_type,         none,             none,             none,             none,             bits(0xA8, 2, 3), none},
    {parameter::alm3_value,        none,             none,             none,             none,             word_at(0x96),    none},
    {parameter::alm3_hyst,         none,             none,             none,             none,             word_at(0x98),    none},
    {parameter::protocol,          none,             none,             none,             none,             byte_at(0xAA),    bits(0xA8, 0, 5)},
    {parameter::op1_use,           none,             none,             none,             none,             bits(0xAB, 0, 2), none},
    {parameter::am_key,            none,             none,             none,             none,             none,             bits(0xB2, 0, 1)},
    {parameter::hb_sc,             none,             none,             none,             none,             none,             bit(0xB2, 3)},
    {parameter::hb_low,            none,             none,             none,             none,             none,             byte_at(0xCD)},
    {parameter::hb_high,           none,             none,             none,             none,             none,             byte_at(0xCE)},
    {parameter::hb_rmax,           none,             none,             none,             none,             none,             byte_at(0xCF)},
    {parameter::hb_nominal,        none,             none,             none,             none,             none,             byte_at(0xD0)},
    {parameter::ss_time,           none,             none,             none,             none,             none,             byte_at(0xD1)},
    {parameter::ss_sp,             none,             none,             none,             none,             none,             word_at(0xD2)},
    {parameter::op4_use,           none,             none,             none,             none,             none,             bits(0xDA, 0, 3)},
    {parameter::hbst,              none,             none,             none,             none,             none,             bit(0xDA, 7)},
};

// Indexed by product_family, so the rows must keep its order. For the R240, setup sums 0xA2 to
// 0xCA into 0xCB, config 0xCC to 0xD3 into 0xD4, and calib 0xD5 to 0xDE into 0xDF; each block
// begins right after the sum of the one before. In every family, setup begins at the address of
// filter_tc and config at that of range_code, and no parameter lies in calib.
constexpr family_blocks blocks[family_count] = {
    {{0xA2, 0xCB}, {0xCC, 0xD4}, {0xD5, 0xDF}},  // R240
    {{0xA2, 0xCB}, {0xCC, 0xD4}, {0xD5, 0xDF}},  // R350
    {{0xAC, 0xD1}, {0xD2, 0xDA}, {0xDB, 0xE5}},  // R275
    {{0x8A, 0xC2}, {0xC3, 0xCD}, {0xCE, 0xDE}},  // R380
    {{0xA2, 0xC7}, {0xC8, 0xCE}, {0xCF, 0xD9}},  // T460
    {{0x81, 0xA4}, {0xA5, 0xAD}, {0xAE, 0xB8}},  // R355
    {{0xA3, 0xD4}, {0xD5, 0xDD}, {0xDE, 0xE4}},  // R520
};
// clang-format on

}  // namespace

parameter_entry entry_of(parameter wanted, product_family family) {
  // The search goes by name, so rows may stand in any order. Its result is dereferenced at once,
  // which requires a row for each parameter: a new enumerator needs its row at the same time.
  const parameter_row& row = *std::ranges::find(parameter_list, wanted, &parameter_row::name);
  // Spreads the columns over the families in the order of product_family, with r240 standing
  // twice, for the R240 and the R350. A change to that enumeration must be repeated here and in
  // `blocks`.
  const parameter_entry by_family[family_count] = {row.r240, row.r240, row.r275, row.r380,
                                                   row.t460, row.r355, row.r520};
  return by_family[family];
}

family_blocks blocks_of(product_family family) { return blocks[family]; }

// Only the R380 has such bytes: 0xBD to 0xC1, the last five of its setup block before the sum at
// 0xC2. They still lie in the range that blocks_of() gives, so code that walks a block has to ask
// about each address. No parameter reaches them, as alm2_hyst ends at 0xBC.
bool is_read_only(int address, product_family family) { return family == R380 && address >= 0xBD && address <= 0xC1; }

}  // namespace confr350
