/*
 * Drives the whole program by key presses while a simulated instrument listens on a line that
 * records the frames, then checks the screen, the recipe in cparms and what the instrument was
 * told. A test puts an instrument on the line, starts the program with or without it, plants a
 * fault on a chosen frame and presses f4 to receive or f5 to send; enter goes ahead or retries,
 * escape aborts. The fault hook sits in line->on_send, a single slot, so a later hook replaces an
 * earlier one. An instrument made to fall silent stays so until the test clears its silent flag.
 */
#include "link/instrument_image.h"
#include "support/rig.h"

namespace confr350 {
namespace {

using testing::ElementsAre;

constexpr auto failure_box = "Instrument failing to respond.";
constexpr auto search_note = "Retry will check ALL zones";
constexpr auto calibration_note = "have it calibrated.";
constexpr auto sent = "completed successfully.";
constexpr auto received = "read successfully.";

class transfers : public rig {
 protected:
  // Does that, once, just before the instrument hears the frame that begins so.
  void before_frame(std::string beginning, std::function<void()> action) {
    // The closure owns done, hence mutable. It is set before the action runs, so the action cannot
    // be started twice.
    line->on_send = [this, beginning, action, done = false](instant) mutable {
      // A recorded frame opens with speed and format, nine characters as in "4800 7E1 ", so the
      // command itself starts at index 9.
      if (!done && line->frames.back().substr(9).starts_with(beginning)) {
        done = true;
        action();
      }
    };
  }

  void inject_at(std::string frame, fault kind) {
    // Zero aims the fault at the very frame that matched, which the instrument has not heard yet.
    before_frame(std::move(frame), [this, kind] { instrument().inject(kind, 0); });
  }

  // The program finds it at the start, if need be by a search.
  void start_with_one_at(model kind, int zone, int baud) {
    reset();
    put_settings_file();
    // The instrument has to be on the line before the program starts, because the start is what
    // looks for it.
    line->instrument.emplace(kind).set_comms(zone, baud);
    start_program();
    if (shows("No Instrument")) press(up, enter);
  }

  // Compares only the command, at whatever speed it went out. Frames of the program's start count
  // too, unless a test empties the list first.
  long count_frames(std::string_view start) const {
    return std::ranges::count_if(line->frames,
                                 [=](const std::string& frame) { return frame.substr(9).starts_with(start); });
  }
};

using start_up = transfers;
using receiving = transfers;
using sending = transfers;

TEST_F(start_up, uploads_a_connected_instrument) {
  start_with(model::r380);
  EXPECT_EQ(value_of(range_scrinfo), "DC 0 to 100mV");
  EXPECT_FALSE(instrument().low_level);
  EXPECT_THAT(instrument().written, ElementsAre());
}

// The key arrives while zone 5 is being tried, so zone 6 must not follow. Were the down key also
// passed on to the menu, the two ups after it would end on another entry.
TEST_F(start_up, searches_on_request_and_a_key_that_stops_it_does_nothing_else) {
  start_program();
  before_frame("L05", [this] {
    EXPECT_TRUE(shows("Any key to abort"));
    console->interruptions = {down};
  });
  press(up, enter);
  EXPECT_EQ(count_frames("L06"), 0);
  press(up, up, enter);
  EXPECT_TRUE(z17);
  EXPECT_EQ(value_of(pcode_scrinfo), "P240/R240/T240");
}

TEST_F(start_up, offers_the_families_after_a_failed_upload) {
  // This byte makes the upload fail after the link has already met a z17. Choosing a family by
  // hand must then clear the z17 flag.
  line->instrument.emplace(model::r240_z17).memory[0xCC] = 49;
  start_program();
  EXPECT_TRUE(shows("No Instrument connected to PC"));
  EXPECT_FALSE(instrument().low_level);
  press(down, enter);
  EXPECT_FALSE(z17);
}

TEST_F(receiving, shows_its_progress_and_takes_any_family) {
  start_offline(R240);
  line->instrument.emplace(model::r380);
  // The picture is taken inside the hook, while the upload is still under way; once press returns,
  // only the result is on the screen.
  before_frame("RC2", [this] {
    EXPECT_EQ(picture_of({20, 11, 59, 16}), R"(
         ∞ Instrument Upload ∞

  Reading parameters from instrument:

          ∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙
 ∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙∙)");
  });
  press(f4, enter);
  EXPECT_TRUE(shows(received));
  EXPECT_EQ(cparms.product_code, R380);
}

TEST_F(receiving, keeps_the_recipe_when_the_cable_is_pulled) {
  start_offline(R275);
  // The upload may replace cparms only when it is complete, so this copy must still match after
  // the abort.
  const config_record edited = cparms;
  line->instrument.emplace(model::r240);
  inject_at("RB0", fault::fall_silent);
  press(f4, enter);
  EXPECT_TRUE(shows(failure_box));
  EXPECT_EQ(count_frames("RB0"), 5);
  press(escape);
  EXPECT_FALSE(shows("Instrument"));
  EXPECT_EQ(cparms, edited);
  EXPECT_EQ(instr_data.bytes[0xA2], 0);  // Of a block whose checksum was never seen.
}

TEST_F(receiving, goes_on_where_it_stood_after_a_retry) {
  start_with(model::r240);
  inject_at("RB0", fault::fall_silent);
  press(f4, enter);
  instrument().silent = false;
  press(enter);
  EXPECT_TRUE(shows(received));
  // RAF was read once by the start and once by the interrupted upload. A retry that began at the
  // front again would make it three.
  EXPECT_EQ(count_frames("RAF"), 2);
}

TEST_F(receiving, tells_of_a_checksum_that_never_matches_and_starts_again_on_retry) {
  start_offline(R240);
  line->instrument.emplace(model::r275).wrong_checksum_at = 0xDA;
  press(f4, enter);
  EXPECT_TRUE(shows(failure_box));
  // The instrument goes on answering, so it is the number of attempts that ends this: RDA is read
  // eleven times. The recipe keeps R240 although an R275 was being read.
  EXPECT_EQ(count_frames("RDA"), 11);
  EXPECT_EQ(cparms.product_code, R240);
  instrument().wrong_checksum_at = -1;
  press(enter);
  EXPECT_TRUE(shows(received));
}

TEST_F(receiving, gives_up_on_an_instrument_that_refuses_byte_commands) {
  start_offline(R240);
  line->instrument.emplace(model::r240).refuses_low_level = true;
  press(f4, enter);
  EXPECT_TRUE(shows(failure_box));
  // The request for byte commands goes out once and is repeated three times before the box
  // appears.
  EXPECT_EQ(count_frames("L01!I*"), 1 + 3);
}

TEST_F(receiving, warns_about_the_r520_before_it_offers_the_search) {
  // The line is empty at first. The R520 recipe brings up its own warning, escape leads on to the
  // search box, and only then does an instrument appear, at a zone and speed that need the search.
  start_offline(R520);
  press(f4, enter);
  EXPECT_TRUE(shows("307K/06"));
  press(escape);
  EXPECT_TRUE(shows(search_note));
  line->instrument.emplace(model::r355).set_comms(3, 9600, line_parity::odd);
  press(enter);
  EXPECT_TRUE(shows(received));
}

TEST_F(sending, moves_every_family_to_another_speed_and_zone_and_gets_the_same_recipe_back) {
  for (const model kind :
       {model::r240, model::r275, model::r380, model::t460, model::r355, model::r520, model::r240_z17}) {
    SCOPED_TRACE(static_cast<int>(kind));
    start_with(kind);
    set(hw_option_scrinfo, "RS485 Comms");
    set(baud_rate_scrinfo, "9600");
    set(zone_address_scrinfo, "17");
    set(alm1val_scrinfo, "1");
    // Taken before the send, so that the later comparison covers both directions: what was written
    // and what was read back.
    const config_record edited = cparms;
    press(f5, enter);
    ASSERT_TRUE(shows(sent));
    press(enter);
    EXPECT_EQ(std::tuple(instrument().baud, instrument().zone, instrument().low_level), std::tuple(9600, 17, false));
    EXPECT_EQ(count_frames("L01??*") + count_frames("L17??*"), 2);  // The start and the send; no re-connect.

    // This upload has to reach the instrument at zone 17 and 9600 baud, so it also shows that the
    // link followed the move.
    press(f4, enter);
    ASSERT_TRUE(shows(received));
    if (kind == model::r520) cparms.sp2 = edited.sp2;  // Its bytes hold the comms settings.
    EXPECT_EQ(cparms, edited);
  }
}

TEST_F(sending, writes_the_rs485_flag_last_and_leaves_the_instruments_own_bytes_alone) {
  start_with(model::r380);
  press(f5, enter);
  const std::vector<int>& written = instrument().written;
  ASSERT_EQ(written.size(), 51 + 10);
  // Index 50 is the 51st write, so the slice shows where the two groups join: after 0xBC comes
  // 0xC3, leaving out 0xBD to 0xC2. 0xC6 is missing from its place after 0xC5 and comes at the
  // very end.
  EXPECT_THAT(std::vector(written.begin() + 50, written.end()),
              ElementsAre(0xBC, 0xC3, 0xC4, 0xC5, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xC6));
}

TEST_F(sending, refuses_an_instrument_of_another_family) {
  start_offline(R380);
  line->instrument.emplace(model::r240_z17);
  press(f5, enter);
  EXPECT_TRUE(shows("does not match product code!"));
  EXPECT_THAT(instrument().written, ElementsAre());
  line->instrument.emplace(model::r380);
  // Enter on the mismatch box tries again with whatever is now on the line, without a new f5.
  press(enter);
  EXPECT_TRUE(shows(sent));
}

TEST_F(sending, takes_no_bytes_of_one_family_to_another) {
  start_with(model::r240);
  set(pcode_scrinfo, "P460/T460");
  // The start has read the bytes of an r240, and the recipe then changes family. Those bytes must
  // not travel along, so 0xA3 has to be 0 here.
  line->instrument.emplace(model::t460);
  press(f5, enter);
  EXPECT_EQ(instrument().memory[0xA3], 0);
}

TEST_F(sending, gives_the_variants_no_manual_power) {
  start_with(model::r240_second_variant);
  press(f5, enter);
  // The send clears the value in the recipe as well as in the instrument. The plus signs turn both
  // into plain integers for the pair.
  EXPECT_EQ(std::pair(+cparms.manual_power, +instrument().memory[0xB0]), std::pair(0, 0));
}

TEST_F(sending, runs_the_r355s_handshake_and_takes_no_garbled_byte_for_a_value) {
  start_with(model::r355);
  // The spoilt reply must be asked for again. If it were taken as a value, 0x40 would not hold 7
  // at the end.
  inject_at("R40", fault::garble_reply);
  press(f5, enter);
  EXPECT_TRUE(shows(sent));
  EXPECT_THAT(instrument().handshake_steps, ElementsAre(1, 2, 3));
  EXPECT_EQ(std::pair(+instrument().memory[0x24], +instrument().memory[0x40]), std::pair(2, 7));
}

TEST_F(sending, fails_aloud_when_the_r355_stays_busy_for_five_seconds) {
  start_with(model::r355);
  set(zone_address_scrinfo, "7");
  instrument().stays_busy = true;
  instant busy_from;
  before_frame("W24,11", [&] { busy_from = clock.time; });
  press(f5, enter);
  EXPECT_TRUE(shows(failure_box));
  // Simulated time, and the division drops the fraction: anything from 5 up to just under 6
  // seconds passes.
  EXPECT_EQ((clock.time - busy_from) / 1s, 5);
  // Even a failed handshake has to leave 0x24 at 2, or the retry would meet the instrument in an
  // unfinished state.
  EXPECT_EQ(instrument().memory[0x24], 2);
  instrument().stays_busy = false;
  press(enter);  // Retry finds it at its new zone.
  EXPECT_TRUE(shows(sent));
}

TEST_F(sending, puts_a_disturbed_calibration_back) {
  start_with(model::r240);
  const auto calibration = instrument().calibration();
  inject_at("WB0", fault::disturb_calibration);
  // Drops the reads made by the start, so the twelve reads of 0xDF all belong to this send.
  line->frames.clear();
  press(f5, enter);
  EXPECT_TRUE(shows(sent));
  EXPECT_EQ(instrument().calibration(), calibration);
  EXPECT_EQ(count_frames("RDF"), 1 + 10 + 1);
}

TEST_F(sending, ends_as_failed_on_an_abort_in_the_calibration_guard) {
  start_with(model::r240);
  // The fault strikes one frame after RD4, in the middle of reading the calibration. The line is
  // alive again before escape, so the abort can still take the instrument out of byte mode.
  before_frame("RD4", [this] { instrument().inject(fault::fall_silent, 1); });
  press(f5, enter);
  instrument().silent = false;
  press(escape);
  EXPECT_FALSE(shows("Instrument"));
  EXPECT_FALSE(instrument().low_level);
}

TEST_F(sending, never_goes_on_into_an_instrument_of_another_kind) {
  for (const model stranger : {model::r380, model::r350, model::r240_z17}) {
    start_with(model::r240);
    // The swap happens in mid-send, so the stranger hears WB0 without having been put into byte
    // mode. The second enter below is a retry that connects to it and must notice the difference.
    before_frame("WB0", [&] { line->instrument.emplace(stranger); });
    press(f5, enter, enter);
    EXPECT_TRUE(shows(failure_box));
    EXPECT_THAT(instrument().written, ElementsAre());
    // Connecting to the r240_z17 sets z17, so the refusal has to undo that too.
    EXPECT_FALSE(instrument().low_level || z17);

    line->instrument.emplace(model::r240);
    press(enter);
    EXPECT_TRUE(shows(sent));
  }
}

TEST_F(sending, never_writes_one_units_calibration_into_another) {
  for (const char* pulled_at : {"WB0", "WD7"}) {  // In the setup block, and while the calibration is being put back.
    start_with(model::r240);
    set(sp_scrinfo, "1");
    instrument().inject(fault::disturb_calibration, 25);
    inject_at(pulled_at, fault::fall_silent);
    press(f5, enter);
    ASSERT_TRUE(shows(failure_box));
    // The single changed byte is all that tells this unit from the one that was pulled; model,
    // zone and speed are the same.
    line->instrument.emplace(model::r240).memory[0xDA] = 0;
    press(enter);
    EXPECT_THAT(instrument().written, ElementsAre());
    EXPECT_TRUE(shows(calibration_note));

    press(escape, f5, enter);  // This is how another unit is served.
    EXPECT_TRUE(shows(sent));
    // A new send starts from this unit's own calibration, so the zero has to survive it.
    EXPECT_EQ(instrument().memory[0xDA], 0);
  }
}

TEST_F(sending, finishes_putting_the_calibration_back_when_the_same_unit_answers_again) {
  start_with(model::r240);
  const auto calibration = instrument().calibration();
  instrument().inject(fault::disturb_calibration, 25);
  // The line goes dead halfway through the restore, so the retry reads a calibration that is not
  // the first one. It must still be recognised as the same unit and completed.
  inject_at("WD5", fault::fall_silent);
  press(f5, enter);
  EXPECT_EQ(picture_of({10, 10, 69, 18}), R"(
             ∞ Instrument failing to respond. ∞

                           Retry ▄
                           ▀▀▀▀▀▀▀
                           Abort ▄
                           ▀▀▀▀▀▀▀

 Note: The calibration is not the one read before the send.
       If this is the same instrument, have it calibrated.)");
  instrument().silent = false;
  press(enter);
  EXPECT_TRUE(shows(sent));
  EXPECT_EQ(instrument().calibration(), calibration);
}

TEST_F(sending, keeps_to_the_calibration_it_read_first_when_putting_it_back_has_failed) {
  start_with(model::r240);
  const auto calibration = instrument().calibration();
  instrument().inject(fault::disturb_calibration, 25);
  before_frame("WD5", [this] {
    // The hook runs only once, so all faults are queued together, for frames 0, 11, 22 and so on
    // up to 110. That spoils one write in each of eleven passes, and the program gives up.
    for (int pass = 0; pass < 11; ++pass) instrument().inject(fault::lose_write, 11 * pass);
  });
  press(f5, enter);
  EXPECT_TRUE(shows(calibration_note));
  // The retry must not read the half-restored bytes as a new original, or the damage would become
  // permanent.
  press(enter);
  EXPECT_TRUE(shows(sent));
  EXPECT_EQ(instrument().calibration(), calibration);
}

TEST_F(sending, writes_nothing_more_to_a_unit_that_comes_back_with_another_calibration) {
  start_with(model::r240);
  instrument().inject(fault::disturb_calibration, 25);
  inject_at("WC0", fault::fall_silent);
  press(f5, enter);
  // The line died before the program could notice the disturbance. It therefore has no restore
  // under way, and on the retry it cannot tell a disturbed unit from a different one.
  EXPECT_FALSE(shows(calibration_note));
  instrument().silent = false;
  instrument().written.clear();
  // Repeated, because a refusal must not make the program accept the odd calibration the next
  // time.
  for (int retry = 0; retry < 3; ++retry) {
    press(enter);
    EXPECT_TRUE(shows(calibration_note));
  }
  EXPECT_THAT(instrument().written, ElementsAre());
  EXPECT_FALSE(instrument().low_level);
}

TEST_F(sending, puts_back_a_calibration_that_is_disturbed_after_a_retry) {
  start_with(model::r240);
  const auto calibration = instrument().calibration();
  inject_at("WB0", fault::fall_silent);
  press(f5, enter);
  instrument().silent = false;
  // The first hook has done its work, so replacing it loses nothing. The calibration read before
  // the failure has to serve for the restore after it.
  inject_at("WC0", fault::disturb_calibration);
  press(enter);
  EXPECT_TRUE(shows(sent));
  EXPECT_EQ(instrument().calibration(), calibration);
}

TEST_F(sending, takes_no_late_reply_for_that_of_the_next_command) {
  const std::pair<model, const char*> cases[] = {
      {model::r240, "RD9"}, {model::r355, "RAD"}, {model::r355, "R24"}, {model::r355, "L01!#47315"}};
  for (const auto& [kind, late] : cases) {
    SCOPED_TRACE(late);
    start_with_one_at(kind, 1, 9600);
    // Neighbouring bytes all differ, so a reply credited to the next command would show up as a
    // changed calibration.
    instrument().calibrate({0x44, 0xF2, 0x50, 0xB9, 0x16, 0x63, 0x9C, 0xBF, 0xC9, 0xF2});
    const auto calibration = instrument().calibration();
    // Set only after the start, which therefore runs with the usual timing.
    line->latency = 16ms;
    instrument().lateness = 66ms;
    inject_at(late, fault::delay_reply);
    press(f5, enter);
    EXPECT_TRUE(shows(sent));
    EXPECT_EQ(instrument().calibration(), calibration);
    EXPECT_EQ(std::pair(+instrument().memory[0x24], +instrument().memory[0x40]), std::pair(2, 7));
  }
}

TEST_F(sending, finds_an_instrument_that_it_has_moved_and_leaves_a_neighbour_alone) {
  // In the first row the speed stays and the neighbour is one zone up from the old place; in the
  // second it holds the new zone at the old speed; in the last it holds the new zone at the new
  // speed.
  struct move {
    model kind;
    const char* speed;
    const char* pulled_at;
    int neighbours_zone;
    int neighbours_baud;
  };
  // All from zone 2 at 4800 baud to zone 7. The neighbour is where the link may look, but ours is not.
  const move moves[] = {{model::r240, "4800", "WD1", 3, 4800},
                        {model::r240, "9600", "WD1", 7, 4800},
                        {model::r520, "4800", "WA9", 3, 4800},
                        {model::r520, "9600", "WA9", 7, 4800},
                        {model::r520, "9600", "WA9", 7, 9600}};
  for (const auto& [kind, speed, pulled_at, neighbours_zone, neighbours_baud] : moves) {
    SCOPED_TRACE(testing::Message() << pulled_at << ' ' << speed << ' ' << neighbours_baud);
    start_with_one_at(kind, 2, 4800);
    set(baud_rate_scrinfo, speed);
    set(zone_address_scrinfo, "7");
    // Joins the line only after the start, so the program has already settled on ours.
    simulated_instrument& neighbour = line->neighbour.emplace(kind);
    neighbour.set_comms(neighbours_zone, neighbours_baud);
    // Gives the neighbour a calibration by which it can be told apart when it answers in our
    // place.
    neighbour.calibrate({0});
    inject_at(pulled_at, fault::fall_silent);
    press(f5, enter);
    EXPECT_TRUE(shows(failure_box));
    instrument().silent = false;
    press(enter);
    EXPECT_TRUE(shows(sent));
    EXPECT_EQ(instrument().zone, 7);
    EXPECT_THAT(neighbour.written, ElementsAre());
    EXPECT_FALSE(neighbour.low_level);
  }
}

TEST_F(sending, a_recipe_without_the_rs485_board_leads_to_zone_1_and_4800_baud) {
  for (const auto& [baud, left_over] : {std::pair(4800, 3), std::pair(9600, 3), std::pair(9600, 0)}) {
    start_with_one_at(model::r240, 2, baud);
    cparms.hw_option = 0;
    // A baud index left from earlier use must not steer the link, and the send must not tidy it
    // away either.
    cparms.baud_index = static_cast<word>(left_over);
    const config_record recipe = cparms;
    line->frames.clear();
    press(f5, enter);
    ASSERT_TRUE(shows(sent));
    EXPECT_EQ(cparms, recipe);
    press(enter, f4, enter);
    EXPECT_TRUE(shows(received));
    // One probe at zone 2 for the send and one at zone 1 for the upload, as the link moves along
    // with the instrument.
    EXPECT_EQ(count_frames("L02??*") + count_frames("L01??*"), 2);  // No re-connect.
  }
}

TEST_F(sending, an_abort_reaches_the_instrument_through_an_adapter_that_was_plugged_in_again) {
  start_with(model::r240);
  // The port dies under an open connection, so the abort has to get the adapter working again
  // before its frame can go out.
  before_frame("WB0", [this] { line->unplugged = true; });
  press(f5, enter);
  line->unplugged = false;
  press(escape);
  EXPECT_FALSE(instrument().low_level);
}

}  // namespace
}  // namespace confr350
