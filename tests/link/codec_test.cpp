/*
 * Checks the translation between an instrument's memory bytes and the settings record, in both
 * directions. The functions under test work on globals: `cparms` holds the record, and
 * `instr_data` the product code with its bytes. A test therefore fills one of them, calls the
 * translation and looks at the other. The table pairs the image of one model of each family with
 * its record, and the later tests take up the special cases, with small records that set only the
 * fields in question.
 */
#include "link/codec.h"

#include "link/record_mapping.h"
#include "support/rig.h"

namespace confr350 {
namespace {

using codec = rig;

// The record names only the fields that differ from their defaults. Whole records are compared, so
// a field left out of a sample is checked too: it must decode to its default. The image is only
// referred to and must outlive the table.
struct sample {
  const sample_image& image;
  config_record record;
};

// clang-format off
const sample samples[] = {
    {r240_image, {.product_code = R240, .hw_option = 1, .baud_index = 3, .zone_address = 4, .range_code = 43,
        .point_position = 2, .range_max = 2000, .range_min = -500, .op1_type = 2, .op2_type = 4, .op3_type = 6,
        .op3_use = 12, .ctrl_action = 1, .inhibit_alarms = 2, .alm1_type = 2, .alm2_type = 1, .alm1_value = 50,
        .alm2_value = 1800, .sp = 1234, .sp2 = 300, .spmax = 1900, .spmin = -400, .rec_max = 1500, .rec_min = 100,
        .sp_ramp_rate = 600, .tuning_type = 2, .pb1 = 125, .rate = 75, .pb2 = 260, .reset = 310, .overlap = -5,
        .man_reset = -30, .pv_offset = -10, .filter_tc = 5, .op1_max = 90, .op1_cycle_time = 3, .op2_cycle_time = 9,
        .manual_mode = 1, .manual_enable = 1, .loop_alarm_enable = 1, .hysteresis = 7, .manual_power = -25,
        .sp_strategy = 2, .params_default = 1}},
    {r350_image, {.product_code = R350, .range_code = 38, .point_position = 1, .range_max = 5373, .range_min = -1009,
        .op1_type = 1, .op2_type = 2, .op3_type = 1, .op2_use = 3, .op3_use = 1, .ctrl_action = 1, .alm1_type = 2,
        .alm2_type = 1, .alm1_value = 50, .alm2_value = 1800, .sp = 1234, .spmax = 1900, .spmin = -400, .rec_max = 5373,
        .rec_min = -1009, .sp_ramp_rate = 600, .tuning_type = 2, .pb1 = 125, .rate = 75, .pb2 = 100, .reset = 310,
        .man_reset = 25, .filter_tc = 4, .op1_max = 100, .op1_cycle_time = 6, .op2_cycle_time = 6, .ramp_enable = 1,
        .hysteresis = 5, .sp_strategy = 4, .params_default = 1, .display_enable = 1}},
    {r275_image, {.product_code = R275, .hw_option = 2, .range_code = 14, .range_max = 760, .range_min = -200,
        .op1_type = 1, .op2_type = 1, .op3_type = 5, .op2_use = 1, .op3_use = 11, .inhibit_alarms = 1, .alm2_type = 3,
        .alm1_value = 500, .alm2_value = 15, .sp = 200, .sp2 = 150, .spmax = 700, .spmin = 10, .rec_max = 600,
        .rec_min = 20, .sp_ramp_rate = 10000, .tuning_type = 1, .pb1 = 80, .rate = 20, .reset = 240, .overlap = 120,
        .pv_offset = 3, .filter_tc = 4, .ramp_enable = 1, .hysteresis = 25, .sp_strategy = 1, .mt_time = 120,
        .min_on_time = 25, .display_enable = 1}},
    {r380_image, {.product_code = R380, .hw_option = 4, .baud_index = 1, .zone_address = 31, .range_code = 48,
        .point_position = 1, .range_max = 1000, .op1_type = 3, .op2_type = 1, .op3_type = 4, .op2_use = 5, .op3_use = 11,
        .inhibit_alarms = 3, .alm2_type = 1, .alm1_value = 850, .alm2_value = 40, .sp = 400, .sp2 = 350, .spmax = 900,
        .spmin = 5, .rec_max = 950, .rec_min = 50, .sp_ramp_rate = 50, .tuning_type = 7, .pb1 = 100, .rate = 60,
        .pb2 = 110, .reset = 6000, .overlap = 4, .man_reset = 25, .pv_offset = 2, .filter_tc = 6, .op1_max = 100,
        .op1_cycle_time = 6, .op2_cycle_time = 5, .manual_enable = 1, .hysteresis = 5, .manual_power = 10,
        .sp_strategy = 3, .rsp_min = 100, .rsp_max = 800, .rsp_offset = -7, .alm1_hyst = 3, .alm2_hyst = 4,
        .rsp_range = 4}},
    {t460_image, {.product_code = T460, .hw_option = 2, .range_code = 6, .range_max = 450, .op1_type = 1, .op2_type = 1,
        .op3_type = 3, .op2_use = 8, .op3_use = 11, .ctrl_action = 1, .alm2_type = 2, .alm1_value = 430,
        .alm2_value = -20, .sp = 420, .spmax = 450, .rec_max = 440, .rec_min = 30, .filter_tc = 8, .ramp_enable = 1,
        .hysteresis = 12, .params_default = 1, .display_enable = 1}},
    {r355_image, {.product_code = R355, .hw_option = 1, .zone_address = 12, .range_code = 46, .point_position = 3,
        .range_max = 9999, .range_min = 256, .op1_type = 1, .op2_type = 6, .op3_type = 2, .op2_use = 10, .op3_use = 10,
        .alm1_type = 1, .alm2_type = 1, .alm1_value = 500, .alm2_value = 8000, .rec_max = 9000, .rec_min = 1000,
        .pv_offset = -1, .filter_tc = 2, .sp_strategy = 4, .alm1_hyst = 10, .alm2_hyst = 20, .op1_use = 5, .protocol = 3,
        .alm3_type = 2, .alm3_value = 300, .alm3_hyst = 30}},
    {r520_image, {.product_code = R520, .hw_option = 4, .baud_index = 3, .zone_address = 199, .range_code = 12,
        .point_position = 1, .range_max = 2606, .op1_type = 1, .op2_type = 9, .op3_type = 7, .op3_use = 10,
        .inhibit_alarms = 1, .alm2_type = 3, .alm1_value = 2550, .alm2_value = 50, .sp = 2500, .sp2 = -7737,
        .spmax = 2600, .spmin = 100, .rec_max = 2000, .rec_min = 200, .sp_ramp_rate = 10000, .pb1 = 55, .rate = 90,
        .pb2 = 65, .reset = 360, .overlap = -20, .man_reset = 10, .pv_offset = 15, .filter_tc = 4, .op1_max = 80,
        .op1_cycle_time = 2, .op2_cycle_time = 4, .manual_mode = 1, .ramp_enable = 1, .hysteresis = 5,
        .manual_power = -100, .sp_strategy = 1, .params_default = 1, .display_enable = 1, .alm1_hyst = 250,
        .alm2_hyst = 2, .protocol = 1, .am_key = 1, .hb_sc = 1, .hb_low = 100, .hb_high = 150, .hb_rmax = 183,
        .hb_nominal = 155, .ss_time = 239, .ss_sp = 900, .op4_use = 3, .hbty = 1, .hbst = 1}},
};
// clang-format on

void encode(const config_record& record) {
  cparms = record;
  // Replaces the bytes as well as the product code, so nothing from an earlier encoding can stand
  // in for a byte that this one fails to write. The result is left in `instr_data.bytes`.
  instr_data = {record.product_code};
  configurator_to_instrument();
}

TEST_F(codec, decodes_each_familys_image_to_its_record_and_encodes_it_back) {
  // Copies each sample, because the record is completed below and the table must stay as it is.
  for (auto [image, expected] : samples) {
    SCOPED_TRACE(testing::Message() << "family " << expected.product_code);
    // These three are the same for all the families, so they are added here and not in the table.
    expected.recipe_type = 1;
    expected.recipe_name.assign("recipe.cfg");
    expected.comments.assign("None");
    // Cleared so that a field which decoding skips cannot keep the right value from the sample
    // before.
    cparms = {};
    memory_bytes bytes = to_memory(image);
    instr_data = {expected.product_code, bytes};
    ASSERT_TRUE(decode_instrument_data());
    EXPECT_EQ(cparms, expected);
    EXPECT_EQ(op4_extended, expected.product_code == R520);

    // Encoding does not supply the five bytes 0xBD to 0xC1. The fresh image has zeros there, so
    // the expected copy gets them too; decoding has already seen the real ones.
    if (expected.product_code == R380) std::fill_n(&bytes[0xBD], 5, 0);  // The instrument's own.
    encode(expected);
    EXPECT_EQ(instr_data.bytes, bytes);
  }
}

TEST_F(codec, keeps_bits_that_no_parameter_covers_and_never_lets_a_value_run_into_its_neighbours) {
  // Some of these values are too large on purpose, such as 0x13 for op2_use, to show that the
  // surplus bits do not reach other fields.
  cparms = {.hw_option = 1, .baud_index = 4, .zone_address = 64, .op2_use = 0x13, .alm1_type = 9, .manual_mode = 2};
  // With every bit set beforehand, a 0 in the result must have been written. The 0x81 expected
  // below means that six bits were cleared and the two outer ones are still set.
  instr_data.bytes.fill(0xFF);
  // Called directly, as encode() would replace the bytes that have just been filled.
  configurator_to_instrument();
  // A reference, so it also shows the bytes that the encode() further down puts in place.
  const auto& bytes = instr_data.bytes;
  EXPECT_THAT((std::array{bytes[0xB1], bytes[0xB2], bytes[0xCF], bytes[0xD0], bytes[0xD1]}),
              testing::ElementsAre(0x00, 0x33, 0x81, 0x20, 0x03));

  // This time the bytes start afresh, so anything but 0 at 0xD6 would have been put there by the
  // encoding.
  encode({.product_code = R520, .range_code = 43});
  EXPECT_EQ(bytes[0xD6], 0);
}

TEST_F(codec, numbers_the_r380s_dc_ranges_its_own_way) {
  // Code 48 is stored as 42. To make room, 42 and 47 are each stored one higher, as 43 and 48,
  // while 41 lies below the change and keeps its number.
  for (const auto& [code, stored] : {std::pair<word, int>{41, 41}, {42, 43}, {47, 48}, {48, 42}}) {
    encode({.product_code = R380, .range_code = code});
    EXPECT_EQ(instr_data.bytes[0xC3], stored);
    // Reading must undo the shift, or the code would change each time a recipe went to the
    // instrument and back.
    EXPECT_EQ(read_range_code(instr_data), code);
  }
}

TEST_F(codec, gives_the_r380_a_second_input_only_with_a_board_that_has_one) {
  // board, remote setpoint input; the two bytes stored; the input read back
  const std::array<word, 5> cases[] = {{0, 4, 0, 44, 4}, {1, 9, 0, 44, 4}, {2, 1, 0, 41, 1}, {3, 0, 1, 40, 0},
                                       {3, 8, 3, 48, 8}, {4, 9, 4, 44, 9}, {5, 3, 5, 0, 0},  {6, 3, 5, 0, 0}};
  // The second stored byte is 40 plus the input, so 8 gives 48. Input 9 is the exception: it
  // shares 44 with input 4 and comes back as 9 only with board 4, where the first byte is 4 as
  // well; with board 1 it comes back as 4. Boards 5 and 6 store 0, and the 3 that was asked for is
  // read back as 0.
  for (const auto& expected : cases) {
    encode({.product_code = R380, .hw_option = expected[0], .rsp_range = expected[1]});
    decode_instrument_data();
    // The requested input is not a result and is compared with itself, so that a whole row can be
    // checked at once and a failure prints the row it belongs to.
    EXPECT_EQ((std::array<word, 5>{cparms.hw_option, expected[1], instr_data.bytes[0xC7], instr_data.bytes[0xC4],
                                   cparms.rsp_range}),
              expected);
  }
}

TEST_F(codec, shares_places_between_fields_on_the_z17_and_the_r520) {
  // A global that changes the layout, so it must be set before encoding and taken back before the
  // R520 is tried.
  z17 = true;
  encode({.hw_option = 1, .inhibit_alarms = 1, .protocol = 2});
  // inhibit_alarms 1 and protocol 2 together make 0x12, and hw_option 1 adds 0x80. The same record
  // without the option, further down, gives the plain 0x12.
  EXPECT_EQ(instr_data.bytes[0xD2], 0x92);
  // Cleared so that the 2 expected next can only come from the shared byte.
  cparms.protocol = 0;
  decode_instrument_data();
  EXPECT_EQ(std::pair(cparms.protocol, cparms.inhibit_alarms), (std::pair<word, word>(2, 1)));
  encode({.inhibit_alarms = 1, .protocol = 2});
  EXPECT_EQ(instr_data.bytes[0xD2], 0x12);

  z17 = false;
  // The two bytes of 0x0102 differ, so a swapped or overwritten half would show. Both sp2 and
  // baud_index must survive the way there and back.
  encode({.product_code = R520, .hw_option = 1, .baud_index = 3, .sp2 = 0x0102});
  decode_instrument_data();
  EXPECT_EQ(std::pair(cparms.sp2, cparms.baud_index), (std::pair<word, word>(0x0102, 3)));
}

}  // namespace
}  // namespace confr350
