/*
 * Checks the recipe as data: the byte layout of its record, the limits that belong to an input
 * range, and the values each family starts with. No instrument or screen takes part. The range
 * functions and the defaults work on the global cparms, so a test fills or empties it before each
 * call. The layout test uses a record of its own.
 */
#include "model/defaults.h"
#include "model/input_ranges.h"
#include "support/rig.h"

namespace confr350 {
namespace {

// Each byte holds its own offset, so a field read from the wrong place gives a number that tells
// where it came from. Converting back then shows that no byte is lost.
TEST(config_record, has_every_field_at_its_offset_and_gives_the_same_bytes_back) {
  std::string bytes;
  for (int offset = 0; offset < 236; ++offset) bytes += static_cast<char>(offset);
  // The first two bytes need a real product code, here that of the R355, in place of the pattern.
  bytes.replace(0, 2, {5, 0});
  // Zeros end the texts: the name fills 4 to 17 and stops at 18, the comment starts at 19 and
  // stops at 30, and 98 is the last byte before the numbers. Bytes 31 to 97 lie behind the end of
  // the comment, yet must come back unchanged.
  bytes[18] = bytes[98] = bytes[30] = 0;
  const config_record r = record_from_bytes(bytes);

  // The words do not follow one another without gaps: 159, 160 and 181 are single bytes, checked
  // separately below. The last word, at 234, ends the record at 236 bytes.
  const std::pair<int, word> words[] = {{2, r.recipe_type},
                                        {99, r.hw_option},
                                        {101, r.baud_index},
                                        {103, r.zone_address},
                                        {105, r.range_code},
                                        {107, r.point_position},
                                        {109, r.range_max},
                                        {111, r.range_min},
                                        {113, r.op1_type},
                                        {115, r.op2_type},
                                        {117, r.op3_type},
                                        {119, r.op2_use},
                                        {121, r.op3_use},
                                        {123, r.ctrl_action},
                                        {125, r.inhibit_alarms},
                                        {127, r.alm1_type},
                                        {129, r.alm2_type},
                                        {131, r.alm1_value},
                                        {133, r.alm2_value},
                                        {135, r.sp},
                                        {137, r.sp2},
                                        {139, r.spmax},
                                        {141, r.spmin},
                                        {143, r.rec_max},
                                        {145, r.rec_min},
                                        {147, r.sp_ramp_rate},
                                        {149, r.tuning_type},
                                        {151, r.pb1},
                                        {153, r.rate},
                                        {155, r.pb2},
                                        {157, r.reset},
                                        {161, r.pv_offset},
                                        {163, r.filter_tc},
                                        {165, r.op1_max},
                                        {167, r.op1_cycle_time},
                                        {169, r.op2_cycle_time},
                                        {171, r.manual_mode},
                                        {173, r.manual_enable},
                                        {175, r.loop_alarm_enable},
                                        {177, r.ramp_enable},
                                        {179, r.hysteresis},
                                        {182, r.sp_strategy},
                                        {184, r.params_default},
                                        {186, r.mt_time},
                                        {188, r.min_on_time},
                                        {190, r.display_enable},
                                        {192, r.rsp_min},
                                        {194, r.rsp_max},
                                        {196, r.rsp_offset},
                                        {198, r.alm1_hyst},
                                        {200, r.alm2_hyst},
                                        {202, r.rsp_range},
                                        {204, r.op1_use},
                                        {206, r.protocol},
                                        {208, r.alm3_type},
                                        {210, r.alm3_value},
                                        {212, r.alm3_hyst},
                                        {214, r.am_key},
                                        {216, r.hb_sc},
                                        {218, r.hb_low},
                                        {220, r.hb_high},
                                        {222, r.hb_rmax},
                                        {224, r.hb_nominal},
                                        {226, r.ss_time},
                                        {228, r.ss_sp},
                                        {230, r.op4_use},
                                        {232, r.hbty},
                                        {234, r.hbst}};
  // The low byte comes first, so offset 99 holds 99 + 256 * 100 = 25699. From offset 127 on the
  // high byte is 128 or more and the signed word turns negative; the mask brings it back to the
  // unsigned value.
  for (const auto& [offset, value] : words) EXPECT_EQ(value & 0xFFFF, offset + 256 * (offset + 1)) << offset;
  EXPECT_EQ(r.product_code, R355);
  EXPECT_EQ(r.recipe_name.view(), bytes.substr(4, 14));
  EXPECT_EQ(r.comments.view(), bytes.substr(19, 11));
  // The single bytes are signed as well, so 159 reads as -97.
  EXPECT_EQ(r.overlap, 159 - 256);
  EXPECT_EQ(r.man_reset, 160 - 256);
  EXPECT_EQ(r.manual_power, 181 - 256);
  // Covers the bytes behind the comment's end too, which no field check above looks at.
  EXPECT_EQ(to_bytes(r), bytes);
}

TEST(input_ranges, take_their_ends_from_the_table_or_from_the_users_scale) {
  // The decimals only place the point: code 36 runs from -1009 to 1000 with one decimal, which is
  // -100.9 to 100.0. Codes 41, 42, 44 and 48 use the scale set below, the others ignore it.
  const std::array<int, 5> cases[] = {
      // code, low, high, decimals, class
      {8, 0, 761, 0, 1},      {27, 32, 2550, 0, 1},   {36, -1009, 1000, 1, 0}, {41, -500, 1000, 2, 0},
      {42, -500, 1000, 2, 2}, {44, -500, 1000, 2, 3}, {48, -500, 1000, 2, 0},
  };
  for (const auto& expected : cases) {
    // The scale is entered upside down, with its maximum below its minimum. The expected low end
    // is still -500 and the high end 1000, so the functions have to put the two in order.
    cparms = {.range_code = static_cast<word>(expected[0]), .point_position = 2, .range_max = -500, .range_min = 1000};
    // The range functions take the code from cparms, while input_class is handed it. Repeating the
    // code as the first element shows in a failure which case it was.
    EXPECT_EQ((std::array<int, 5>{cparms.range_code, get_range_min(), get_range_max(), get_point_position(),
                                  static_cast<int>(input_class(cparms.range_code))}),
              expected);
  }
}

// Expected values are built from one common record and a short list of changes for each family.
// The 761 that recurs is the top of range code 8, the default range, so alarm, setpoint and
// recorder limits start at the end of that range.
TEST(defaults, of_every_family) {
  // clang-format off
  config_record common{
      .recipe_type = 1, .baud_index = 2, .range_code = 8, .range_max = 761, .op1_type = 1, .op2_use = 1, .alm2_type = 1,
      .alm1_value = 761, .spmax = 761, .rec_max = 761, .sp_ramp_rate = 10000, .pb1 = 100, .rate = 75, .pb2 = 100,
      .reset = 300, .man_reset = 25, .filter_tc = 4, .op1_max = 100, .op1_cycle_time = 6, .op2_cycle_time = 6,
      .hysteresis = 5, .params_default = 1, .alm1_hyst = 1, .alm2_hyst = 1, .alm3_value = 761, .alm3_hyst = 1};
  common.recipe_name.assign("recipe.cfg");
  common.comments.assign("ohne");

  using r = config_record&;
  // A family without changes has an empty function and must match the common record exactly. For
  // the T460, hysteresis goes from 5 to 1 and the setpoint starts at 761; for the R275, the rate
  // of 75 becomes 0.
  const std::pair<product_family, void (*)(r)> differences[] = {
      {R240, [](r) {}},
      {R350, [](r) {}},
      {R275, [](r x) { x.op2_type = 1; x.rate = 0; x.mt_time = 60; x.min_on_time = 10; }},
      {R380, [](r x) { x.rsp_max = 761; }},
      {T460, [](r x) { x.sp = 761; x.display_enable = 1; x.hysteresis = 1; }},
      {R355, [](r x) { x.alm2_type = 0; x.alm3_value = 0; }},
      {R520, [](r x) { x.op1_type = 0; x.hb_sc = 1; x.hb_low = 20; x.hb_rmax = 50; x.hb_nominal = 50; }},
  };
  // clang-format on
  cs = {.language = language_id::german};
  // The language was set to German beforehand because the default comment depends on it: "ohne" is
  // expected for every family.
  for (const auto& [family, differ] : differences) {
    config_record expected = common;
    expected.product_code = family;
    differ(expected);
    // Empties the record first, so a field that the defaults forget to set shows up as zero and is
    // not hidden by the family before.
    cparms = {};
    load_family_defaults(family);
    // Compares whole records, so a default that is set for the wrong family fails just as a
    // missing one does.
    EXPECT_EQ(cparms, expected) << "family " << family;
  }
}

}  // namespace
}  // namespace confr350
