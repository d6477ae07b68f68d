/*
 * Checks what the page editors show and store after given entries. In the table tests, check
 * starts a family afresh for each case, makes the edits in order and only then compares the bell
 * count, the values on the pages and the record cparms. The edits of a case build on one another,
 * so their order is part of what is tested, and a refusal shows as a bell with the earlier value
 * still standing. The tests after the tables type whole order codes, write to cparms or z17
 * directly, or query an editor for its list.
 */
#include "pages/editors/variant_numbers.h"
#include "support/rig.h"

namespace confr350 {
namespace {

using R = config_record;

// Serves both as an entry to make and as a text to expect, so one constant can stand in many
// cases. The field is held by reference: the scrinfo must outlive the pair, and a pair cannot be
// assigned to.
struct field_and_text {
  const scrinfo& field;
  const char* words;
};

// From a family's defaults (0 to 761 °C): what the user entered, how often the bell rang, what the pages then show
// (in brackets what is fixed, and nothing for what is absent) and what the record holds.
struct edit_case {
  product_family family;
  std::vector<field_and_text> edits;
  // The total over all edits of the case. Which entry was refused has to be read from the values
  // expected beside it.
  int bells;
  std::vector<field_and_text> shown;
  // Raw numbers, before a decimal point, a unit or a list text is put on: a setpoint of 5 under
  // XX.XX is 500 here. Pointers to members let one loop compare whichever fields a case names.
  std::vector<std::pair<word R::*, int>> stored;
};

class editors : public rig {
 protected:
  void check(std::initializer_list<edit_case> cases) {
    for (int number = 1; const edit_case& expected : cases) {
      // Rows are counted from one, so a failure message leads to the row of the table by its
      // position.
      SCOPED_TRACE(testing::Message() << "case " << number++);
      start_offline(expected.family);
      // A fatal failure in set returns from check at once and the remaining cases are not run,
      // whereas the comparisons below record a failure and carry on.
      for (const auto& [field, words] : expected.edits) ASSERT_NO_FATAL_FAILURE(set(field, words));
      EXPECT_EQ(bells(), expected.bells);
      for (const auto& [field, words] : expected.shown) EXPECT_EQ(value_of(field), words);
      for (const auto& [field, value] : expected.stored) EXPECT_EQ(cparms.*field, value);
    }
  }
};

// Replaces the thermocouple range by one with adjustable ends, 0.0 to 100.0 at first. With the t/c
// J range range_max is absent, so cases that edit it make this entry first.
const field_and_text dc_input{range_scrinfo, "DC 4 to 20mA"};
const field_and_text op2_relay{op2type_scrinfo, "Relay"};
// Has to come after op2_relay, because an R240 starts with output 2 not fitted and then shows no
// use for it.
const field_and_text op2_controls{op2use_scrinfo, "Output 2"};
const field_and_text rs485{hw_option_scrinfo, "RS485 Comms"};
const field_and_text sp_100{sp_scrinfo, "100"};

// clang-format off
TEST_F(editors, input) {
  // Picking the range already in force keeps the setpoint of 100, but another range moves it to
  // the new low end, -149.7. An upper end equal to the lower one rings, while one below it, -0.5
  // against 0.0, is taken and the setpoint limits come out in ascending order. A filter of 2.9
  // drops to the half second below, 2.5, and is stored as 5 halves. Changing the control action
  // puts the edited upper end of 20 back to 100.0.
  check({
      {R240, {sp_100, {range_scrinfo, "t/c J 0 to 761 °C"}}, 0, {{sp_scrinfo, "100°C"}, {range_max_scrinfo, ""}}},
      {R240, {sp_100, {range_scrinfo, "RTD -149.7 to 211.9 °F"}}, 0, {{sp_scrinfo, "-149.7°F"}}, {{&R::params_default, 1}}},
      {R240, {dc_input, {range_max_scrinfo, "0"}, {range_max_scrinfo, "1000"}, {range_min_scrinfo, "-200"}}, 3,
             {{range_max_scrinfo, "100.0"}, {range_min_scrinfo, "0.0"}}},
      {R240, {dc_input, {range_max_scrinfo, "-0.5"}}, 0, {{spmin_scrinfo, "-0.5"}, {spmax_scrinfo, "0.0"}}, {{&R::params_default, 1}}},
      {R240, {dc_input, {pntpos_scrinfo, "XX.XX"}, {sp_scrinfo, "5"}}, 0, {{range_max_scrinfo, "10.00"}}, {{&R::sp, 500}}},
      {R240, {dc_input, {range_max_scrinfo, "20"}, {ctrl_action_scrinfo, "Direct"}}, 0, {{range_max_scrinfo, "100.0"}}},
      {T460, {{limit_action_scrinfo, "Low"}}, 0, {{sp_scrinfo, "0°C"}, {ctrl_action_scrinfo, ""}}},
      {R240, {{pvoffset_scrinfo, "-761"}, {pvoffset_scrinfo, "762"}}, 1, {{pvoffset_scrinfo, "-761°C"}}},
      {R240, {{pvfilter_scrinfo, "2.9"}, {pvfilter_scrinfo, "100.5"}}, 1, {{pvfilter_scrinfo, "2.5 secs"}}, {{&R::filter_tc, 5}}},
      {T460, {{pvfilterT460_scrinfo, "100"}}, 0, {{pvfilterT460_scrinfo, "100 secs"}, {pvfilter_scrinfo, ""}, {pvoffset_scrinfo, ""}}},
  });
}

TEST_F(editors, outputs) {
  // Many rows pin which later choice undoes an earlier one. With the setpoint at 100, an alarm use
  // for output 2 keeps it, but Output 2 puts it back to 0. Choosing the Relay already fitted as
  // output 1 keeps Direct; DC 0-5V turns it to Reverse. A re-transmit scale may run downwards but
  // not have zero width: with 0 at its low end, 0 as the high end rings and -5 is taken. On an
  // R240 that scale is reset when output 3 goes from PV to SP; on an R355 it survives the fitting
  // of output 3.
  check({
      {R240, {{ctrl_action_scrinfo, "Direct"}, {op1type_scrinfo, "Relay"}}, 0, {{ctrl_action_scrinfo, "Direct"}}},
      {R240, {{ctrl_action_scrinfo, "Direct"}, {op1type_scrinfo, "DC 0-5V"}}, 0,
             {{ctrl_action_scrinfo, "Reverse"}, {op1ct_scrinfo, ""}}, {{&R::op1_type, 5}}},
      {R240, {{op2type_scrinfo, "DC 0-10V"}}, 0, {{op2use_scrinfo, "(Output 2)"}, {pb2_scrinfo, "10.0%"}, {op2ct_scrinfo, ""}}},
      {R240, {{op2type_scrinfo, "DC 0-10V"}, op2_relay}, 0, {{op2use_scrinfo, "Alarm 2 Direct"}}},
      {R240, {op2_relay, sp_100, {op2use_scrinfo, "OR Alarms Direct"}, op2_relay}, 0, {{sp_scrinfo, "100°C"}}, {{&R::op2_use, 3}}},
      {R240, {op2_relay, sp_100, op2_controls, {op2ct_scrinfo, "0.5 sec"}}, 0, {{sp_scrinfo, "0°C"}}, {{&R::op2_cycle_time, 0}}},
      {R240, {{op3type_scrinfo, "Relay"}, {op3use_scrinfo, "Alarm 1 Reverse"}, {op3type_scrinfo, "SSR"}}, 0, {}, {{&R::op3_use, 2}}},
      {R240, {{op3type_scrinfo, "DC 0-5V"}, {rec_max_scrinfo, "0"}, {rec_max_scrinfo, "-5"}}, 1,
             {{op3use_scrinfo, "Re-Transmit PV"}, {rec_max_scrinfo, "-5°C"}}, {{&R::op3_use, 12}}},
      {R240, {{op3type_scrinfo, "DC 0-5V"}, {rec_min_scrinfo, "5"}, {op3use_scrinfo, "Re-Transmit SP"}}, 0, {{rec_min_scrinfo, "0°C"}}},
      {R240, {{op1max_scrinfo, "101"}, {op1max_scrinfo, "0"}}, 1, {{op1max_scrinfo, "0%"}}},
      {R275, {}, 0, {{op1type_scrinfo, "(Relay)"}, {op2type_scrinfo, "(Relay)"}, {op2use_scrinfo, "(VMD ACW)"}, {op1ct_scrinfo, "(N/A)"}}},
      {T460, {op2_relay, {op3type_scrinfo, "Relay"}}, 0, {{op2use_scrinfo, "Alarm 1 Direct"}, {op3use_scrinfo, "Alarm 2 Direct"}}},
      {T460, {op2_relay, sp_100, {op2use_scrinfo, "Annunciator Direct"}}, 0, {{sp_scrinfo, "100°C"}}, {{&R::op2_use, 8}}},
      {R355, {{op2type_scrinfo, "DC 0-10V"}, {op3type_scrinfo, "TPS"}}, 0,
             {{op2use_scrinfo, "(Re-Transmit PV)"}, {op3use_scrinfo, "(TPSU)"}, {rec_max_scrinfo, "761°C"}},
             {{&R::op2_type, 3}, {&R::op2_use, 10}, {&R::op3_type, 2}, {&R::op3_use, 10}}},
      {R355, {op2_relay, {alm1val_scrinfo, "9"}, {op2use_scrinfo, "Alm 2 Direct"}, {op2use_scrinfo, "Alm 2 Reverse"}}, 0, {{alm1val_scrinfo, "9°C"}}},
      {R355, {{op2type_scrinfo, "DC 0-10V"}, {rec_min_scrinfo, "5"}, {op3type_scrinfo, "Relay"}, {op3use_scrinfo, "Alm 2 Direct"}}, 0,
             {{rec_min_scrinfo, "5°C"}}},
      {R355, {{op2type_scrinfo, "DC 0-10V"}, {rec_min_scrinfo, "5"}, {op3type_scrinfo, "TPS"}}, 0, {{rec_min_scrinfo, "5°C"}}},
      {R355, {op2_relay, {op1use_scrinfo, "Alm 1 latch Rev"}}, 0, {{op2use_scrinfo, "Alm 2 Reverse"}}, {{&R::op1_use, 3}}},
      {R520, {{op1type_scrinfo, "SSR"}, {op2type_scrinfo, "Dual Relay"}, {op3type_scrinfo, "DC 4-20mA"}}, 0,
             {{op4use_scrinfo, "Heater Break Direct"}}, {{&R::op1_type, 1}, {&R::op2_type, 9}, {&R::op3_type, 7}, {&R::op3_use, 10}}},
  });
}

TEST_F(editors, option_board) {
  // Stored as 6, since the record holds the address less one, and shown with two digits as 07.
  const field_and_text zone_7{zone_address_scrinfo, "7"};
  // A reset address of 0 therefore reads 01, which is how the rows show that a new protocol on an
  // R355 or a new remote range on an R380 clears it. None clears it too but leaves the baud index
  // at 2. The highest address depends on the edits before it: 32 on an R240, 128 on an R520 with
  // RS485, 255 with Ext485, and 99 once Velk ASCII is chosen. Dual Setpoint starts both setpoints
  // at the lower limit of 40, not at the earlier setpoint of 100.
  check({
      {R240, {rs485, {baud_rate_scrinfo, "9600"}, zone_7, rs485}, 0,
             {{baud_rate_scrinfo, "9600"}, {zone_address_scrinfo, "07"}, {protocol_scrinfo, ""}}, {{&R::zone_address, 6}}},
      {R240, {rs485, {baud_rate_scrinfo, "9600"}, zone_7, {hw_option_scrinfo, "None"}}, 0, {}, {{&R::baud_index, 2}, {&R::zone_address, 0}}},
      {R240, {dc_input, rs485, {zone_address_scrinfo, "32"}, {zone_address_scrinfo, "33"}, {zone_address_scrinfo, "0"},
              {zone_address_scrinfo, "2.5"}}, 3, {{zone_address_scrinfo, "32"}}},
      {R240, {rs485, {zone_address_scrinfo, "2.5"}}, 1, {{zone_address_scrinfo, "01"}}},
      {R350, {}, 0, {{hw_option_scrinfo, ""}, {baud_rate_scrinfo, ""}, {almi_scrinfo, ""}}},
      {R355, {rs485, zone_7, {protocol_scrinfo, "MODBUS Odd"}}, 0, {{zone_address_scrinfo, "01"}}, {{&R::protocol, 2}}},
      {R520, {rs485, {zone_address_scrinfo, "128"}, {zone_address_scrinfo, "129"}}, 1, {{zone_address_scrinfo, "128"}}},
      {R520, {{hw_option_scrinfo, "Ext485 Comms"}, {zone_address_scrinfo, "255"}, {zone_address_scrinfo, "256"}}, 1, {}, {{&R::zone_address, 254}}},
      {R520, {rs485, {protocol_scrinfo, "Velk ASCII"}, {zone_address_scrinfo, "99"}, {zone_address_scrinfo, "100"}}, 1, {}, {{&R::protocol, 3}}},
      {R520, {sp_100, {spmin_scrinfo, "40"}, {hw_option_scrinfo, "Dual Setpoint"}}, 0, {{sp1_scrinfo, "40°C"}, {sp2_scrinfo, "40°C"}}},
      {R380, {{hw_option_scrinfo, "RS485 Comms + RSP"}, zone_7, {rsp_range_scrinfo, "Potentiometer"}}, 0, {{zone_address_scrinfo, "01"}}},
      {R380, {{hw_option_scrinfo, "Remote SP"}, {rsp_min_scrinfo, "761"}, {rsp_max_scrinfo, "-1"}, {rsp_offset_scrinfo, "-1999"}}, 1,
             {{rsp_range_scrinfo, "10 - 50mV"}, {rsp_max_scrinfo, "-1°C"}, {rsp_offset_scrinfo, "-1999°C"}}},
  });
}

TEST_F(editors, alarms) {
  // The limits follow the alarm type: a process alarm refuses 762 and -1, a deviation alarm takes
  // -761 but not -762, and a band alarm refuses -1 and stays at its 5. None hides the value and
  // also resets it in the record, alarm 1 to 761 and alarm 2 from the 9 entered to 0. Choosing the
  // type already set keeps the value of 9. An entered alarm value leaves params_default at 0,
  // while a change of type with its value refused ends with 1.
  check({
      {R240, {{alm1val_scrinfo, "762"}, {alm1val_scrinfo, "-1"}, {alm1val_scrinfo, "9"}, {alm1type_scrinfo, "Process High"}}, 2,
             {{alm1val_scrinfo, "9°C"}, {alm1hyst_scrinfo, ""}, {alm3type_scrinfo, ""}}, {{&R::params_default, 0}}},
      {R240, {{alm1type_scrinfo, "Deviation"}, {alm1val_scrinfo, "-761"}, {alm1val_scrinfo, "-762"}}, 1, {{alm1val_scrinfo, "-761°C"}}},
      {R240, {{alm2type_scrinfo, "Band"}, {alm2val_scrinfo, "-1"}}, 1, {{alm2val_scrinfo, "5°C"}}, {{&R::params_default, 1}}},
      {R240, {{alm2val_scrinfo, "9"}, {alm1type_scrinfo, "None"}, {alm2type_scrinfo, "None"}}, 0,
             {{alm1val_scrinfo, ""}}, {{&R::alm1_value, 761}, {&R::alm2_value, 0}}},
      {R380, {{alm1hyst_scrinfo, "76"}, {alm1hyst_scrinfo, "77"}, {alm1hyst_scrinfo, "0"}}, 2, {{alm1hyst_scrinfo, "76°C"}}},
      {R520, {{alm2hyst_scrinfo, "250"}, {alm2hyst_scrinfo, "251"}}, 1, {{alm2hyst_scrinfo, "250°C"}, {laen_scrinfo, ""}}},
      {R355, {{alm2type_scrinfo, "Process Low"}, {alm2val_scrinfo, "-10"}, {alm3type_scrinfo, "Process High"}}, 1,
             {{alm2val_scrinfo, "0°C"}, {alm3val_scrinfo, "761°C"}, {alm3hyst_scrinfo, "1°C"}}, {{&R::alm2_type, 2}}},
      {R240, {{almi_scrinfo, "Both"}, {laen_scrinfo, "Enabled"}}, 0, {}, {{&R::inhibit_alarms, 3}, {&R::params_default, 1}}},
  });
}

TEST_F(editors, setpoints) {
  // Setpoints and their limits hold each other in place: with the setpoint at 100 an upper limit
  // of 99 rings and 100 is taken, after which a setpoint of 101 rings. With two setpoints, 100 and
  // 200, the upper limit may not go below the higher nor the lower limit above the lower. A ramp
  // of 0 means Off and is stored as 10000, one past the highest rate of 9999. A time of 1:07 comes
  // out as 1:00, stored as 4, which makes each step 15 seconds.
  check({
      {R240, {sp_100, {spmax_scrinfo, "99"}, {spmax_scrinfo, "762"}, {spmax_scrinfo, "100"}, {sp_scrinfo, "101"}}, 3, {{spmax_scrinfo, "100°C"}}},
      {R240, {{hw_option_scrinfo, "Dual Setpoint"}, {sp1_scrinfo, "100"}, {sp2_scrinfo, "200"}, {spmax_scrinfo, "199"},
              {spmin_scrinfo, "101"}, {spmin_scrinfo, "100"}}, 2, {{sp_scrinfo, ""}, {spmin_scrinfo, "100°C"}}},
      {T460, {{hw_option_scrinfo, "Remote Reset"}, {display_enable_scrinfo, "Disabled"}}, 0,
             {{sp_scrinfo, "761°C"}, {sp2_scrinfo, ""}, {spmax_scrinfo, ""}}, {{&R::display_enable, 0}}},
      {R240, {{spramp_scrinfo, "-1"}, {spramp_scrinfo, "9999"}}, 1, {{spramp_scrinfo, "9999°C"}}},
      {R240, {{spramp_scrinfo, "5"}, {spramp_scrinfo, "0"}}, 0, {{spramp_scrinfo, "Off"}}, {{&R::sp_ramp_rate, 10000}}},
      {R355, {dc_input, {display_strategy_scrinfo, "4"}, {display_strategy_scrinfo, "5"}, {display_strategy_scrinfo, "0.3"}}, 2,
             {{display_strategy_scrinfo, "4"}, {sp_scrinfo, ""}}},
      {R355, {{display_strategy_scrinfo, "0.3"}}, 1, {{display_strategy_scrinfo, "0"}}},
      {R520, {{ss_time_scrinfo, "1:07"}, {ss_time_scrinfo, "60"}, {ss_sp_scrinfo, "762"}}, 2, {{ss_time_scrinfo, "1:00 m:s"}}, {{&R::ss_time, 4}}},
  });
}

TEST_F(editors, tuning) {
  // A band of 0 selects on-off control: reset and op1max leave the page, and hysteresis comes in
  // at 0.5%.
  const field_and_text on_off{pb1_scrinfo, "0"};
  // Afterwards the band, reset and rate can be read but not edited, hence their brackets in the
  // cases below.
  const field_and_text self_tune{tunetype_scrinfo, "Self Tune"};
  // Plain numbers for reset and rate are minutes, stored as seconds. Reset Off is 6000, one past
  // 99:59 (5999 s). Some refused entries would not fit sixteen bits: a rate of 1093 is 65580 s and
  // a hysteresis of 6554 is 65540 tenths, so they must ring and not be cut down to a small number.
  // Self tune after a reset of 100 shows 99:59 and a rate of 24:59, a quarter rounded down: 5999 /
  // 4 = 1499 s. Leaving on-off control brings the rate back at 1:15, not at the 2 entered before.
  check({
      {R240, {{pb1_scrinfo, "0.4"}, {pb1_scrinfo, "1000"}, {pb1_scrinfo, "999.9"}}, 2, {{pb1_scrinfo, "999.9%"}}},
      {R240, {on_off}, 0, {{latime_scrinfo, "99:59 m:s"}, {hysteresis_scrinfo, "0.5%"}, {reset_scrinfo, ""}, {op1max_scrinfo, ""}}},
      {R240, {{rate_scrinfo, "2"}, on_off, {latime_scrinfo, "0"}, {pb1_scrinfo, "5"}}, 1, {{reset_scrinfo, "5:00 m:s"}, {rate_scrinfo, "1:15 m:s"}}},
      {R240, {on_off, {hysteresis_scrinfo, "10"}, {hysteresis_scrinfo, "0"}, {hysteresis_scrinfo, "6554"}}, 2, {}, {{&R::hysteresis, 100}}},
      {R240, {op2_relay, op2_controls, {rate_scrinfo, "2"}, {pb2_scrinfo, "0"}, self_tune, {tunetype_scrinfo, "Auto Pretune"}}, 1,
             {{pb2_scrinfo, "0.0%"}, {rate_scrinfo, "1:15 m:s"}, {hysteresis_scrinfo, "0.5%"}}, {{&R::tuning_type, 2}}},
      {R240, {{reset_scrinfo, "0"}, {rate_scrinfo, "100"}, {rate_scrinfo, "1093"}}, 2, {{reset_scrinfo, "Off"}}, {{&R::reset, 6000}}},
      {R240, {{reset_scrinfo, "100"}, self_tune}, 0, {{reset_scrinfo, "(99:59 m:s)"}, {rate_scrinfo, "(24:59 m:s)"}, {pb1_scrinfo, "(10.0%)"}}},
      {R350, {{tunetype_scrinfo, "Auto Pretune"}}, 0, {}, {{&R::tuning_type, 2}}},
      {R380, {{tunetype_scrinfo, "NiMBL + Self Tune"}}, 0, {{pb1_scrinfo, "10.0%"}}, {{&R::tuning_type, 5}}},
      {R275, {{pb_scrinfo, "0"}, {pb_scrinfo, "4"}, {reset_scrinfo, "0"}, {reset_scrinfo, "100"}, {rate_scrinfo, "1"}, self_tune}, 3,
             {{pb_scrinfo, "(4.0%)"}, {rate_scrinfo, "(0:00 m:s)"}}},
      {R275, {{minontime_scrinfo, "6.1"}, {minontime_scrinfo, "6"}, {mttime_scrinfo, "0.04"}, {mttime_scrinfo, "0.20"}}, 2,
             {{minontime_scrinfo, "2.0 secs"}, {mttime_scrinfo, "0:20 m:s"}}},
      {R240, {{manreset_scrinfo, "-50"}}, 1, {{manreset_scrinfo, "25%"}, {overlap_scrinfo, ""}}},
      {R240, {op2_relay, op2_controls, {manreset_scrinfo, "-100"}, {overlap_scrinfo, "-20"}, {overlap_scrinfo, "21"}, {overlap_scrinfo, "261"}}, 2,
             {{manreset_scrinfo, "-100%"}, {overlap_scrinfo, "-20%"}}},
      {T460, {{hysteresisT460_scrinfo, "77"}, {hysteresisT460_scrinfo, "0"}}, 1, {{hysteresisT460_scrinfo, "0°C"}, {tunetype_scrinfo, ""}}},
  });
}

TEST_F(editors, manual_control) {
  // Goes before manual, because with Auto Only the mode field is absent.
  const field_and_text allowed{maen_scrinfo, "Auto / Manual"};
  const field_and_text manual{manmode_scrinfo, "Manual"};
  // Negative power needs a second control output: without one -1 rings, with one -100 is taken.
  // Withdrawing the permission, by Auto Only or by giving the key to Heater Current, must also
  // clear manual_mode, or the record would stay in manual with no field on show to leave it.
  check({
      {R240, {allowed, manual, {manpower_scrinfo, "-1"}, {manpower_scrinfo, "100"}}, 1, {{manpower_scrinfo, "100%"}}},
      {R240, {op2_relay, op2_controls, allowed, manual, {manpower_scrinfo, "-101"}, {manpower_scrinfo, "-100"}}, 1, {{manpower_scrinfo, "-100%"}}},
      {R240, {allowed, manual, {maen_scrinfo, "Auto Only"}}, 0, {{manmode_scrinfo, ""}}, {{&R::manual_mode, 0}}},
      {R275, {allowed, manual}, 0, {{manpower_scrinfo, ""}}},
      {R520, {{manmodeK9_scrinfo, "Manual"}}, 0, {{manpowerK9_scrinfo, "(0%)"}}},
      {R520, {{am_key_scrinfo, "Manual key"}, {manmodeK9_scrinfo, "Manual"}, {manpowerK9_scrinfo, "40"}, {am_key_scrinfo, "Heater Current"}}, 0,
             {{manmodeK9_scrinfo, ""}}, {{&R::manual_mode, 0}}},
  });
}

TEST_F(editors, heater_break) {
  // From 10.0 the stored hb_rmax is 128 plus the tenths above 10: 15.0 gives 178 and 15.5 gives
  // 183. A new hb_rmax moves hb_nominal along with it and turns the high limit of 9 Off, but
  // entering the 15.5 already there keeps a nominal of 12.0. Absolute Current brings 80 down to
  // 50, so 51 as a high limit rings, and it removes the nominal field.
  check({
      {R520, {{hb_high_scrinfo, "9"}, {hb_rmax_scrinfo, "15"}}, 0,
             {{hb_rmax_scrinfo, "15.0"}, {hb_high_scrinfo, "Off"}, {hb_low_scrinfo, "20"}}, {{&R::hb_rmax, 178}, {&R::hb_nominal, 150}}},
      {R520, {{hb_rmax_scrinfo, "20.5"}, {hb_rmax_scrinfo, "9"}, {hb_rmax_scrinfo, "101"}, {hb_rmax_scrinfo, "2.5"}, {hb_rmax_scrinfo, "21"}}, 4,
             {{hb_nominal_scrinfo, "21"}}},
      {R520, {{hb_rmax_scrinfo, "15.5"}, {hb_nominal_scrinfo, "15.6"}, {hb_nominal_scrinfo, "12"}, {hb_rmax_scrinfo, "15.5"}}, 1,
             {{hb_nominal_scrinfo, "12.0"}}, {{&R::hb_rmax, 183}}},
      {R520, {{hb_nominal_scrinfo, "1.5"}, {hb_low_scrinfo, "5.5"}, {hb_low_scrinfo, "101"}, {hb_low_scrinfo, "100"}}, 3, {{hb_low_scrinfo, "100"}}},
      {R520, {{hb_rmax_scrinfo, "80"}, {hbst_scrinfo, "Absolute Current"}, {hb_high_scrinfo, "51"}}, 1,
             {{hb_rmax_scrinfo, "50"}, {hb_nominal_scrinfo, ""}, {hb_low_scrinfo, "Off"}}},
      {R520, {{hbst_scrinfo, "Absolute Current"}, {hb_rmax_scrinfo, "10"}, {hb_high_scrinfo, "9.5"}}, 0, {}, {{&R::hb_high, 95}, {&R::params_default, 1}}},
  });
}

TEST_F(editors, header) {
  const field_and_text named{recipe_name_scrinfo, "  oven"};
  // A changed recipe type or product code puts the name back to recipe, while choosing the current
  // ones keeps it. A T number may be typed in lower case or without its T, and it must belong to
  // the family: T1048 is taken on an R380 and refused on an R240.
  check({
      {R240, {named, {comments_scrinfo, "   Line 2"}, {pcode_scrinfo, "P240/R240/T240"}, {recipe_type_scrinfo, "All"}}, 0,
             {{recipe_name_scrinfo, "oven"}, {comments_scrinfo, "Line 2"}}},
      {R240, {named, {recipe_type_scrinfo, "Config"}, {comments_scrinfo, ""}}, 0, {{recipe_name_scrinfo, "recipe"}, {comments_scrinfo, "None"}}},
      {R240, {named, sp_100, {pcode_scrinfo, "R350"}}, 0, {{recipe_name_scrinfo, "recipe"}, {sp_scrinfo, "0°C"}, {hw_option_scrinfo, ""}}},
      {R240, {{recipe_name_scrinfo, ""}, {recipe_name_scrinfo, "a.b"}, {recipe_name_scrinfo, "a/b"}, {recipe_name_scrinfo, "a*"},
              {recipe_name_scrinfo, "a b"}}, 5, {{recipe_name_scrinfo, "recipe"}}},
      {R240, {{tnum_scrinfo, "t3043"}, {tnum_scrinfo, ""}, {tnum_scrinfo, "T1048"}}, 2, {{range_scrinfo, "DC 4 to 20mA"}}},
      {R380, {{tnum_scrinfo, "1048"}}, 0, {{range_scrinfo, "DC 0 to 100mV"}, {tnum_scrinfo, "T1048"}}},
      {R520, {sp_100, {tnum_scrinfo, "T3043"}, {tnum_scrinfo, "T2008"}}, 1, {{sp_scrinfo, "0°C"}}},
  });
}
// clang-format on

TEST_F(editors, an_order_code_sets_the_hardware_and_is_shown_back) {
  struct order {
    product_family family;
    const char* typed;
    // Seven cells wide, so short codes end in blanks. It can differ from what was typed: 21101
    // comes back with its gap, and 2166 13 on an R380 stores neither output 2 nor output 3 and
    // reads 2100 13.
    const char* shown;
    std::array<int, 6> stored;  // range, three output types, board, remote setpoint input
  };
  const order orders[] = {
      {R240, "21101", "2110 1 ", {8, 1, 1, 0, 1, 0}},   {R240, "3747 3", "3747 3 ", {43, 6, 4, 6, 2, 0}},
      {R350, "1221", "1221   ", {30, 2, 2, 1, 0, 0}},   {R275, "4116", "4110 0 ", {46, 1, 1, 0, 0, 0}},
      {R380, "2166 13", "2100 13", {8, 1, 0, 0, 4, 3}}, {R380, "2110 04", "2110 04", {8, 1, 1, 0, 3, 5}},
      {R380, "2110 18", "2110 18", {8, 1, 1, 0, 6, 0}}, {T460, "2113 3", "2113 3 ", {8, 1, 1, 3, 2, 0}},
      {R355, "2178 1", "2178 1 ", {8, 1, 6, 2, 1, 0}},  {R520, "1297 1", "1297 1 ", {30, 1, 9, 7, 3, 0}},
  };
  for (const order& expected : orders) {
    start_offline(expected.family);
    set(zcode_scrinfo, expected.typed);
    // The code starts at column 40 of row 3 in the header, just after the letter Z. The cells are
    // read directly so that trailing blanks count.
    EXPECT_EQ(text_at(40, 3, 7), expected.shown);
    EXPECT_EQ((std::array<int, 6>{cparms.range_code, cparms.op1_type, cparms.op2_type, cparms.op3_type,
                                  cparms.hw_option, cparms.rsp_range}),
              expected.stored)
        << expected.typed;
  }
  set(zcode_scrinfo, "1297");
  // The last order left an R520 with board 3 fitted. A code without its fifth digit must remove
  // that board, not leave it as it was.
  EXPECT_EQ(value_of(hw_option_scrinfo), "None");
}

TEST_F(editors, a_refused_order_code_stores_nothing) {
  // The number is the count of bells. 5110 on an R355 changes nothing either, yet does not ring.
  const std::tuple<product_family, const char*, int> refusals[] = {
      {R240, "2160", 1},    {R240, "2110 2", 1}, {R350, "2110 0", 1}, {R275, "2120", 1},   {R380, "2110", 1},
      {R380, "2190 13", 1}, {T460, "2112", 1},   {R355, "5110", 0},   {R355, "2110 2", 1}, {R520, "3110", 1},
  };
  for (const auto& [family, typed, rings] : refusals) {
    start_offline(family);
    // A board is fitted beforehand so that a code which cleared it before being refused would show
    // up in the comparison of the whole record.
    cparms.hw_option = 1;
    const config_record before_entry = cparms;
    set(zcode_scrinfo, typed);
    EXPECT_EQ(cparms, before_entry) << typed;
    EXPECT_EQ(bells(), rings) << typed;
  }
}

TEST_F(editors, the_z17_flag_counts_only_while_the_recipe_is_of_its_family) {
  start_offline(R240);
  // Without the flag an R240 has no protocol field but does have almi. With it the protocol can be
  // set and almi is gone.
  z17 = true;
  set(hw_option_scrinfo, "RS485 Comms");
  set(protocol_scrinfo, "MODBUS Odd");
  EXPECT_EQ(cparms.protocol, 1);
  EXPECT_EQ(value_of(almi_scrinfo), "");

  set(pcode_scrinfo, "R355");
  set(hw_option_scrinfo, "RS485 Comms");
  set(protocol_scrinfo, "MODBUS Odd");
  // The flag is still true, but 2 is what an R355 stores for this protocol in the option_board
  // cases too, so it has no effect here.
  EXPECT_EQ(cparms.protocol, 2);
  set(pcode_scrinfo, "R380/T380");
  EXPECT_EQ(value_of(almi_scrinfo), "None");
}

TEST_F(editors, a_value_outside_its_list_is_shown_as_a_question_mark_until_another_is_chosen) {
  start_offline(R240);
  cparms.alm1_type = 7;
  // Written past the editor of the output type, so op3_use keeps a value that does not suit a
  // fitted output and is shown as a question mark.
  cparms.op3_type = 1;
  press(page_down);
  EXPECT_EQ(value_of(op3use_scrinfo), "?");
  EXPECT_EQ(value_of(alm1type_scrinfo), "?");
  // Opens the list of alarm types. Leaving it with escape must not replace the unlisted 7 by the
  // row the list happened to highlight.
  click(20, 12);
  press(escape);
  EXPECT_EQ(cparms.alm1_type, 7);
  // The first enter opens the list and the second takes the highlighted row, which for a value not
  // in the list is Process High.
  press(enter, enter);
  EXPECT_EQ(value_of(alm1type_scrinfo), "Process High");
}

TEST_F(editors, a_list_offers_only_what_the_family_has) {
  const std::tuple<product_family, const scrinfo&, int> lists[] = {
      {R240, range_scrinfo, 48},      {R380, range_scrinfo, 49},   {R350, range_scrinfo, 40},
      {R520, range_scrinfo, 40},      {T460, op2type_scrinfo, 2},  {R520, op1type_scrinfo, 2},
      {R520, op4use_scrinfo, 2},      {R350, op2use_scrinfo, 9},   {R355, alm1type_scrinfo, 2},
      {R520, sp_strategy_scrinfo, 2}, {R240, tunetype_scrinfo, 4},
  };
  for (const auto& [family, field, rows] : lists) {
    // Everything not named is zero. Output 2 must be fitted for its uses to be listed, and the
    // R520 gets 9, Dual Relay, because that is what brings in the use of output 4.
    cparms = {.product_code = family, .op2_type = static_cast<word>(family == R520 ? 9 : 1)};
    // The query fills menu_options as a side effect, so the rows can be counted without opening a
    // list.
    field.editor({DO_QUERY});
    EXPECT_EQ(menu_options.size(), rows) << "family " << family << ", row " << field.row;
  }
}

TEST(variant_numbers, are_distinct_and_well_formed) {
  // A typed T number selects a range, so two equal ones would be ambiguous. The longest range list
  // above, that of the R380, also has 49 rows.
  EXPECT_EQ(std::set(std::begin(t_number), std::end(t_number)).size(), 49);
  for (const std::string_view number : t_number) EXPECT_THAT(std::string(number), testing::MatchesRegex("T[0-9]{4}"));
}

}  // namespace
}  // namespace confr350
