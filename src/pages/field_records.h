// Where every field stands, which editor it has and how its value is entered. A record is known by its address.
#pragma once

#include <variant>

#include "pages/editors/editors.h"
#include "ui/value_entry.h"

namespace confr350 {

// A list opens at its field's value column, and ends after its last row or at `bottom`.
struct menu_box {
  // A list need not open on the row of its field: tune_type_box starts at 19 for a value that
  // stands in row 22.
  int top;
  // Added to the value column to give the right side. The sp_strategy list opens in column 9 + 13
  // = 22 and, with width 27, reaches column 49.
  per_language<int> width;
  int bottom;
};

// An empty tag. edit_field takes it as what is left when the entry is neither a list nor an
// entry_mode, and the editor then gets its text in `line` instead of a number in `value`.
struct line_entry {};

// Holds constants alone: whether the field is there and what may be stored is left to the editor.
// Two records may share an editor, as manmode and manmodeK9 do, and still be different fields,
// because the link table refers to the record and not to its contents. Pass it by reference, as a
// copy is no longer that field.
struct scrinfo {
  // Null in a record made by caption_at, so such a record must not be asked anything.
  field_editor* editor;
  int x;    // The place of the label,
  int row;  // or of a page element's caption.
  // Added to x, because the label in front of the value differs in length between languages. For
  // recipe_type, 5 plus 14, 17 or 11 puts the value in column 19, 22 or 16.
  per_language<int> xoff;
  // Kept apart from `row` because fields can share one heading: the three alarm hystereses have
  // their label in row 11 and their values in rows 12, 13 and 14.
  int vrow;
  // Sets how far to the right of the value's column a press still hits. For a line entry it is the
  // English length, from which line_width works out the others.
  int width;
  // Records that name no entry take a number in display units. A list is held by pointer, which
  // edit_field follows without a test, so it must point at a box. The mode has to suit the editor:
  // do_hysteresis reads typed tenths and is given tenths, while do_hysteresisT460 works in display
  // units and keeps the default.
  std::variant<entry_mode, const menu_box*, line_entry> entry = entry_mode::display_units;

  position label_place() const { return {x, row}; }
  // Depends on the language that is set now, so a place worked out before a change of language no
  // longer holds.
  position value_place() const { return {x + xoff.current(), vrow}; }

  // Where a press hits it.
  rectangle value_area() const { return {value_place().column, vrow, value_place().column + width, vrow}; }

  // A line entry ends at the same column in every language.
  constexpr int line_width(language_id language) const { return xoff.english - xoff.in(language) + width; }
};

// A page element that has no value.
constexpr scrinfo caption_at(int x, int row, int width) { return {nullptr, x, row, {0}, row, width}; }

// clang-format off
// top, width in each language, bottom
inline constexpr menu_box pcode_box          { 3, {14, 14, 14}, 15};
inline constexpr menu_box recipe_type_box    { 5, { 7,  7, 12},  7};
inline constexpr menu_box range_box          {11, {22, 22, 22}, 18};
inline constexpr menu_box hbty_box           {13, {12, 12, 13}, 15};
inline constexpr menu_box hbst_box           {13, {18, 18, 17}, 15};
inline constexpr menu_box hbsc_box           {12, { 8, 15,  9}, 30};
inline constexpr menu_box am_key_box         {19, {15, 15, 15}, 22};
inline constexpr menu_box pp_box             {13, { 6,  6,  6}, 17};
inline constexpr menu_box op1_type_box       {16, {10, 10, 10}, 21};
inline constexpr menu_box op2_type_box       {17, {11, 12, 11}, 22};
inline constexpr menu_box op3_type_box       {18, {11, 12, 11}, 22};
// Serves op1use as well. That field is in row 16, so its list opens one row below its value, while
// for op2use it opens on the value's own row.
inline constexpr menu_box op2_use_box        {17, {19, 18, 18}, 22};
inline constexpr menu_box op3_use_box        {18, {20, 18, 18}, 22};
inline constexpr menu_box op4_use_box        {18, {20, 18, 18}, 22};
inline constexpr menu_box protocol_box       {19, {15, 15, 15}, 23};
inline constexpr menu_box hw_option_box      {20, {33, 33, 33}, 23};
inline constexpr menu_box rsp_range_box      {11, {14, 14, 14}, 23};
inline constexpr menu_box baud_rate_box      {20, { 4,  4,  4}, 23};
inline constexpr menu_box ctrl_action_box    {12, { 8,  8,  8}, 23};
inline constexpr menu_box limit_action_box   {12, { 8,  8,  8}, 23};
// The three alarm boxes start on the rows of their own fields, 12, 13 and 14, and allow the same
// depth. If an alarm field moves to another row, its box has to move with it.
inline constexpr menu_box alm1_box           {12, {13, 13, 17}, 27};
inline constexpr menu_box alm2_box           {13, {13, 13, 17}, 28};
inline constexpr menu_box alm3_box           {14, {13, 13, 17}, 29};
inline constexpr menu_box tune_type_box      {19, {25, 29, 29}, 23};
inline constexpr menu_box sp_strategy_box    {19, {27, 31, 38}, 23};
// Lies in rows 19 to 21 because manmodeK9 stands in row 20; manmode, in row 13, has a box of its
// own although both use the same editor.
inline constexpr menu_box manmodeK9_box      {19, { 7,  7,  7}, 21};
inline constexpr menu_box manmode_box        {13, { 7,  7,  7}, 20};
inline constexpr menu_box maen_box           {11, {14, 20, 14}, 20};
inline constexpr menu_box inhibit_alarms_box {12, { 8, 11, 13}, 27};
inline constexpr menu_box laen_box           {15, { 9, 15,  9}, 30};
// Used by both rpen and display_enable, alternates that have the same row.
inline constexpr menu_box rpen_box           {20, { 9, 14,  9}, 22};
inline constexpr menu_box op1ct_box          {15, { 9,  9,  9}, 21};
inline constexpr menu_box op2ct_box          {16, { 9,  9,  9}, 22};

// editor, label column and row, offset of the value in each language, value row, width, entry

// The header, on every page.
inline constexpr scrinfo pcode_scrinfo       {do_product_code,  5,  3, {17, 17, 17},  3,  9, &pcode_box};
// With its value in column 40 and a width of 7 it reaches column 47, where the label of tnum
// starts, so neither can be widened or moved alone.
inline constexpr scrinfo zcode_scrinfo       {do_z_code,       38,  3, { 2,  2,  2},  3,  7, line_entry{}};
inline constexpr scrinfo tnum_scrinfo        {do_tnum_code,    47,  3, { 1,  1,  1},  3,  5, line_entry{}};
inline constexpr scrinfo recipe_type_scrinfo {do_recipe_type,   5,  5, {14, 17, 11},  5, 10, &recipe_type_box};
inline constexpr scrinfo recipe_name_scrinfo {do_recipe_name,  40,  5, {14, 16, 12},  5,  8, line_entry{}};
// In English the value starts in column 16 and is 59 wide, which ends at 75. With an offset of 15
// it starts in column 20, and line_width gives 11 - 15 + 59 = 55, which ends at 75 too. The
// assertion at the end of the file ties these lengths to comment_width, so the two must be changed
// together.
inline constexpr scrinfo comments_scrinfo    {do_comments,      5,  6, {11, 15, 11},  6, 59, line_entry{}};

// Input, outputs and option board.
inline constexpr scrinfo range_scrinfo        {do_range_type,       9, 11, {19, 19, 19}, 11, 20, &range_box};
inline constexpr scrinfo limit_action_scrinfo {do_limit_action,     9, 12, {19, 19, 19}, 12,  6, &limit_action_box};
// Has the same place and shape as limit_action, so the two would overwrite each other if both were
// shown. The link table lists them as alternates.
inline constexpr scrinfo ctrl_action_scrinfo  {do_ctrl_action,      9, 12, {19, 19, 19}, 12,  6, &ctrl_action_box};
inline constexpr scrinfo range_max_scrinfo    {do_range_max,       40, 12, {12, 13, 13}, 12, 20};
inline constexpr scrinfo range_min_scrinfo    {do_range_min,       40, 13, {12, 13, 13}, 13, 20};
inline constexpr scrinfo pntpos_scrinfo       {do_point_position,   9, 13, {19, 19, 16}, 13, 20, &pp_box};
inline constexpr scrinfo hbty_scrinfo         {do_hbty,             9, 13, {19, 19, 22}, 13,  6, &hbty_box};
inline constexpr scrinfo hbst_scrinfo         {do_hbst,            45, 13, {10, 10, 10}, 13,  6, &hbst_box};
inline constexpr scrinfo op1type_scrinfo      {do_op1_type,         9, 16, {15, 15, 16}, 16, 10, &op1_type_box};
inline constexpr scrinfo op1use_scrinfo       {do_op1_use,         40, 16, {13, 15, 15}, 16, 20, &op2_use_box};
inline constexpr scrinfo op2type_scrinfo      {do_op2_type,         9, 17, {15, 15, 16}, 17, 10, &op2_type_box};
inline constexpr scrinfo op2use_scrinfo       {do_op2_use,         40, 17, {13, 15, 15}, 17, 20, &op2_use_box};
inline constexpr scrinfo op3type_scrinfo      {do_op3_type,         9, 18, {15, 15, 16}, 18, 10, &op3_type_box};
inline constexpr scrinfo op3use_scrinfo       {do_op3_use,         40, 18, {13, 15, 15}, 18, 20, &op3_use_box};
inline constexpr scrinfo op4use_scrinfo       {do_op4_use,         40, 19, {13, 15, 15}, 19, 20, &op4_use_box};
inline constexpr scrinfo hw_option_scrinfo    {do_hw_option,        9, 21, {18, 16, 18}, 21, 20, &hw_option_box};
inline constexpr scrinfo protocol_scrinfo     {do_protocol_option, 45, 21, {14, 14, 14}, 21, 10, &protocol_box};
inline constexpr scrinfo baud_rate_scrinfo    {do_baud_rate,        9, 22, {18, 16, 18}, 22, 15, &baud_rate_box};
inline constexpr scrinfo zone_address_scrinfo {do_zone_address,    45, 22, {14, 14, 17}, 22, 10, entry_mode::tenths};

// Alarms and setpoints.
inline constexpr scrinfo alm1type_scrinfo         {do_alm1_type,           9, 12, {11, 11, 11}, 12, 12, &alm1_box};
inline constexpr scrinfo alm1val_scrinfo          {do_alm1_value,         34, 12, { 1,  2,  1}, 12,  8};
inline constexpr scrinfo alm1hyst_scrinfo         {do_alm1_hyst,          47, 11, { 4,  4,  1}, 12,  8};
inline constexpr scrinfo alm2type_scrinfo         {do_alm2_type,           9, 13, {11, 11, 11}, 13, 12, &alm2_box};
inline constexpr scrinfo alm2val_scrinfo          {do_alm2_value,         34, 13, { 1,  2,  1}, 13,  8};
inline constexpr scrinfo alm2hyst_scrinfo         {do_alm2_hyst,          47, 11, { 4,  4,  1}, 13,  8};
inline constexpr scrinfo alm3type_scrinfo         {do_alm3_type,           9, 14, {11, 11, 11}, 14, 12, &alm3_box};
inline constexpr scrinfo alm3val_scrinfo          {do_alm3_value,         34, 14, { 1,  2,  1}, 14,  8};
inline constexpr scrinfo alm3hyst_scrinfo         {do_alm3_hyst,          47, 11, { 4,  4,  1}, 14,  8};
inline constexpr scrinfo almi_scrinfo             {do_inhibit_alarms,      9, 15, {18, 18, 18}, 15, 11, &inhibit_alarms_box};
inline constexpr scrinfo laen_scrinfo             {do_loop_alarm_enable,  40, 15, {13, 18, 18}, 15, 11, &laen_box};
inline constexpr scrinfo sp_scrinfo               {do_sp,                  9, 18, { 7, 10, 10}, 18, 10};
inline constexpr scrinfo sp1_scrinfo              {do_sp1,                 9, 18, { 7, 12, 11}, 18, 10};
inline constexpr scrinfo sp2_scrinfo              {do_sp2,                 9, 19, { 7, 12, 11}, 19, 10};
inline constexpr scrinfo spmax_scrinfo            {do_spmax,              40, 18, {10, 14, 12}, 18, 10};
inline constexpr scrinfo spmin_scrinfo            {do_spmin,              40, 19, {10, 14, 12}, 19, 10};
inline constexpr scrinfo rpen_scrinfo             {do_ramp_enable_enable,  9, 20, {21, 16, 15}, 20, 14, &rpen_box};
inline constexpr scrinfo display_enable_scrinfo   {do_display_enable,      9, 20, {21, 16, 21}, 20, 14, &rpen_box};
inline constexpr scrinfo spramp_scrinfo           {do_sp_ramp_rate,       40, 20, {22, 22, 23}, 20, 10};
inline constexpr scrinfo sp_strategy_scrinfo      {do_sp_strategy,         9, 22, {13, 13, 21}, 22, 30, &sp_strategy_box};
// The alternate of sp_strategy, yet it stands in row 16 and takes a typed number instead of a
// list.
inline constexpr scrinfo display_strategy_scrinfo {do_display_strategy,    9, 16, {19, 19, 21}, 16, 30, entry_mode::tenths};

// Set-up and tuning.
inline constexpr scrinfo pvoffset_scrinfo       {do_pv_offset,        9, 11, {11, 17, 10}, 11, 10};
inline constexpr scrinfo pvfilterT460_scrinfo   {do_filter_tcT460,    9, 11, {22, 12, 13}, 11, 10, entry_mode::tenths};
inline constexpr scrinfo pvfilter_scrinfo       {do_filter_tc,       40, 11, {22, 12, 13}, 11, 10, entry_mode::tenths};
inline constexpr scrinfo op1max_scrinfo         {do_op1_max,          9, 14, {11, 14,  8}, 14, 10, entry_mode::whole_number};
inline constexpr scrinfo rec_max_scrinfo        {do_rec_max,         40, 14, {14, 13, 19}, 14, 10};
inline constexpr scrinfo rec_min_scrinfo        {do_rec_min,         40, 15, {14, 13, 19}, 15, 10};
inline constexpr scrinfo op1ct_scrinfo          {do_op1_cycle_time,   9, 15, {18, 18, 17}, 15, 10, &op1ct_box};
inline constexpr scrinfo op2ct_scrinfo          {do_op2_cycle_time,   9, 16, {18, 18, 17}, 16, 10, &op2ct_box};
inline constexpr scrinfo pb_scrinfo             {do_pb,               9, 19, { 5,  5,  5}, 19, 10, entry_mode::tenths};
inline constexpr scrinfo pb1_scrinfo            {do_pb1,              9, 19, { 5,  5,  5}, 19, 10, entry_mode::tenths};
inline constexpr scrinfo pb2_scrinfo            {do_pb2,              9, 20, { 5,  5,  5}, 20, 10, entry_mode::tenths};
inline constexpr scrinfo reset_scrinfo          {do_reset,           25, 19, { 7, 11,  4}, 19, 10, entry_mode::time_with_colon};
// Edits the same stored time as reset, but under a longer label, which moves the value from column
// 32 to 42 in the first language.
inline constexpr scrinfo latime_scrinfo         {do_loop_alarm_time, 25, 19, {17, 24, 22}, 19, 10, entry_mode::time};
inline constexpr scrinfo rate_scrinfo           {do_rate,            25, 20, { 7, 11,  4}, 20, 10, entry_mode::time_with_colon};
inline constexpr scrinfo manreset_scrinfo       {do_man_reset,       25, 21, { 7, 19,  4}, 21, 10, entry_mode::whole_number};
inline constexpr scrinfo mttime_scrinfo         {do_mttime,          50, 19, {13, 13, 13}, 19, 10, entry_mode::time};
inline constexpr scrinfo overlap_scrinfo        {do_overlap,         50, 19, {12,  6,  5}, 19, 10, entry_mode::whole_number};
inline constexpr scrinfo minontime_scrinfo      {do_minontime,       50, 20, {13, 13, 13}, 20, 10, entry_mode::tenths};
inline constexpr scrinfo hysteresis_scrinfo     {do_hysteresis,      50, 20, {12, 12,  5}, 20, 10, entry_mode::tenths};
// Stores into the same term as hysteresis, but in display units rather than tenths of a percent.
// Its label is in column 9 of row 20, where pb2 also has its label, so one page has no room for
// both.
inline constexpr scrinfo hysteresisT460_scrinfo {do_hysteresisT460,   9, 20, {12, 12,  5}, 20, 10};
inline constexpr scrinfo tunetype_scrinfo       {do_tuning_type,      9, 22, {13, 14, 14}, 22, 20, &tune_type_box};

// Operator, remote setpoint, heater break and soft start.
inline constexpr scrinfo maen_scrinfo       {do_manual_enable,  9, 11, {18, 24, 16}, 11, 11, &maen_box};
inline constexpr scrinfo manmode_scrinfo    {do_manual_mode,    9, 13, {15, 18, 13}, 13, 10, &manmode_box};
inline constexpr scrinfo manpower_scrinfo   {do_manual_power,   9, 14, {15, 21, 11}, 14, 10, entry_mode::whole_number};
inline constexpr scrinfo rsp_range_scrinfo  {do_rsp_range,      9, 11, {14, 14, 14}, 11, 15, &rsp_range_box};
inline constexpr scrinfo rsp_max_scrinfo    {do_rsp_max,        9, 13, {15, 15, 16}, 13, 10};
inline constexpr scrinfo rsp_min_scrinfo    {do_rsp_min,        9, 14, {15, 15, 16}, 14, 10};
inline constexpr scrinfo rsp_offset_scrinfo {do_rsp_offset,     9, 15, {15, 15, 16}, 15, 10};
inline constexpr scrinfo hb_rmax_scrinfo    {do_hb_rmax,        9, 11, {18, 16, 18}, 11,  5, entry_mode::tenths};
inline constexpr scrinfo hb_nominal_scrinfo {do_hb_nominal,    40, 11, {14, 14, 14}, 11,  5, entry_mode::tenths};
inline constexpr scrinfo hb_sc_scrinfo      {do_hb_sc,          9, 12, {19, 17, 19}, 12,  7, &hbsc_box};
inline constexpr scrinfo hb_high_scrinfo    {do_hb_high,       40, 12, {13, 13, 13}, 12,  6, entry_mode::tenths};
inline constexpr scrinfo hb_low_scrinfo     {do_hb_low,        40, 13, {13, 13, 13}, 13,  6, entry_mode::tenths};
inline constexpr scrinfo ss_sp_scrinfo      {do_ss_sp,          9, 15, {19, 19, 19}, 15,  4};
inline constexpr scrinfo ss_time_scrinfo    {do_ss_time,        9, 16, {19, 19, 19}, 16,  4, entry_mode::time};
inline constexpr scrinfo am_key_scrinfo     {do_am_key,         9, 19, {19, 21, 19}, 19, 15, &am_key_box};
inline constexpr scrinfo manmodeK9_scrinfo  {do_manual_mode,    9, 20, {19, 21, 19}, 20, 10, &manmodeK9_box};
inline constexpr scrinfo manpowerK9_scrinfo {do_manual_power,   9, 21, {19, 21, 19}, 21, 10, entry_mode::whole_number};

// The legend and the page arrows.
inline constexpr scrinfo eng_f1_scrinfo   = caption_at( 4, 25, 13);
inline constexpr scrinfo fre_f1_scrinfo   = caption_at( 4, 25, 11);
inline constexpr scrinfo ger_f1_scrinfo   = caption_at( 4, 25,  9);
inline constexpr scrinfo eng_f2_scrinfo   = caption_at(18, 25, 13);
inline constexpr scrinfo fre_f2_scrinfo   = caption_at(16, 25,  9);
inline constexpr scrinfo ger_f2_scrinfo   = caption_at(14, 25, 14);
inline constexpr scrinfo eng_f3_scrinfo   = caption_at(32, 25, 10);
inline constexpr scrinfo fre_f3_scrinfo   = caption_at(26, 25, 11);
inline constexpr scrinfo ger_f3_scrinfo   = caption_at(29, 25, 12);
inline constexpr scrinfo eng_f4_scrinfo   = caption_at(43, 25, 12);
inline constexpr scrinfo fre_f4_scrinfo   = caption_at(38, 25, 12);
inline constexpr scrinfo ger_f4_scrinfo   = caption_at(42, 25, 12);
inline constexpr scrinfo eng_f5_scrinfo   = caption_at(56, 25,  9);
inline constexpr scrinfo fre_f5_scrinfo   = caption_at(51, 25, 11);
inline constexpr scrinfo ger_f5_scrinfo   = caption_at(55, 25, 11);
inline constexpr scrinfo eng_altx_scrinfo = caption_at(66, 25, 11);
inline constexpr scrinfo fre_altx_scrinfo = caption_at(63, 25, 14);
inline constexpr scrinfo ger_altx_scrinfo = caption_at(67, 25, 12);
inline constexpr scrinfo pageup_scrinfo   = caption_at(80,  1,  1);
// Shares row 25 with the legend and relies on column 80 being past its furthest end, which is 67 +
// 12 = 79 for ger_altx. A longer caption there would run into the arrow.
inline constexpr scrinfo pagedown_scrinfo = caption_at(80, 25,  1);
// clang-format on

static_assert(comments_scrinfo.line_width(language_id::english) == comment_width.english &&
              comments_scrinfo.line_width(language_id::french) == comment_width.french &&
              comments_scrinfo.line_width(language_id::german) == comment_width.german);

}  // namespace confr350
