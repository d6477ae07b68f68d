/*
 * Tests the link below the screens: how the serial driver ends a reply, how a connection finds,
 * recognises and leaves an instrument, and how byte commands are repeated. The line records what
 * is sent and the clock is simulated, so frames and milliseconds can be compared exactly. Both
 * helpers that read them also reset them, so a check covers what happened since the last one. The
 * connection lives as long as the test and carries zone, speed and family from one connect to the
 * next.
 */
#include "link/connection.h"

#include "link/low_level.h"
#include "settings/ini_file.h"
#include "support/rig.h"

namespace confr350 {
namespace {

using frame_list = std::vector<std::string>;
using testing::HasSubstr;

class linking : public rig {
 protected:
  bool connect(search_mode search = search_mode::where_last_found) { return link.establish_comms(search); }
  frame_list take_frames() { return std::exchange(line->frames, {}); }
  // Sets the clock back to zero, so the next measurement starts here.
  long elapsed_ms() { return std::exchange(clock.time, {}).time_since_epoch() / 1ms; }

  connection link;
};

TEST_F(linking, a_reply_ends_at_its_terminator_and_one_that_has_begun_is_waited_for_longer) {
  struct reply_case {
    std::string arriving;
    std::string kept;
    long ms;  // At 9600 baud, after a frame of 10 ms.
    std::string traced;
  };
  // The request takes 10 ms. Silence is given up after 75 more, a reply that has begun after 225.
  // A reply of 49 characters is kept whole, from 50 on the first becomes \r, and reading stops at
  // 51, so 60 letters leave \r and 50 of them. Of these replies only the two short unfinished ones
  // are traced, as text or, if unprintable, as seven bytes in hex.
  const reply_case cases[] = {
      {"", "", 85, ""},
      {"E\rxy", "E\r", 12, ""},
      {"3F", "3F", 235, "RX: 3F\n"},
      {"\x01\x03\x02", "\x01\x03\x02", 235, "RX: 01030200000000\n"},
      {std::string(48, 'a') + '*', std::string(48, 'a') + '*', 61, ""},
      {std::string(49, 'a') + '*', '\r' + std::string(48, 'a') + '*', 62, ""},
      {std::string(60, 'a'), '\r' + std::string(50, 'a'), 63, ""},
  };
  for (const reply_case& expected : cases) {
    reset();
    serial_driver driver;
    driver.baud_rate = 3;
    driver.set_comms_ascii();
    line->on_send = [&](instant gone) { line->deliver(expected.arriving, gone); };
    // The %s shows that a frame reaches line and trace as plain text and is not used as a format.
    driver.transmit_data("L01%s5678*");
    EXPECT_EQ(driver.reply(), expected.kept);
    EXPECT_EQ(elapsed_ms(), expected.ms);
    EXPECT_EQ(file_contents("debug.txt"), "L01%s5678*\n" + expected.traced);
  }
  reset();
}

TEST_F(linking, an_ascii_instrument_is_entered_and_left_with_exactly_these_frames) {
  line->instrument.emplace(model::r380);
  ASSERT_TRUE(connect());
  EXPECT_EQ(link.iv, R380);
  EXPECT_EQ(take_frames(),
            (frame_list{"4800 8N1 \r", "9600 8N1 \r", "1200 8N1 \r", "2400 8N1 \r", "4800 7E1 0A0A0A0A0A0A0A",
                        "4800 7E1 L01??*", "4800 7E1 L01!#47315*", "4800 7E1 L01!#47352*", "4800 7E1 L01!#47368*",
                        "4800 7E1 L01!#47384*", "4800 7E1 L01!I*", "4800 7O1 \r", "4800 7O1 \r", "4800 7O1 \r",
                        "4800 7O1 \r", "4800 7O1 \r"}));
  EXPECT_EQ(text_at(18, 21, 37), "Checking ASCII  Baud (4800) Zone (01)");

  // The instrument changes speed without the link being told. Leaving tries 4800 first, gets no
  // answer, finds it at 9600 and keeps that as index 3.
  instrument().set_comms(1, 9600);
  link.exit_low_level();
  EXPECT_EQ(take_frames(), (frame_list{"4800 7O1 \r", "9600 7O1 \r", "9600 7O1 W1B,80\r"}));
  EXPECT_EQ(link.line.baud_rate, 3);
  // The trace is no copy of the frames: the five returns sent on entering take up a single line.
  EXPECT_EQ(file_contents("debug.txt"),
            "0D\n0D\n0D\n0D\n0A0A0A0A0A0A0A\nL01??*\nL01!#47315*\nL01!#47352*\nL01!#47368*\nL01!#47384*\nL01!I*\n\r\n"
            "0D\n0D\nW1B,80\r\n");
}

TEST_F(linking, every_model_is_told_apart_and_leaves_nothing_to_the_next) {
  // The order puts unlike models next to each other. The first variant sets cd_special and the
  // r355 after it must clear it; likewise the r520 must clear the z17 flag.
  const std::tuple<model, line_protocol, product_family, bool> models[] = {
      {model::r240_first_variant, {}, R240, true},
      {model::r355, line_parity::even, R355, false},
      {model::r240_second_variant, {}, R240, true},
      {model::r240_z17, line_parity::odd, R240, false},
      {model::r520, line_parity::none, R520, false},
      {model::r240, {}, R240, false},
      {model::r350, {}, R350, false},
      {model::r275, {}, R275, false},
      {model::t460, {}, T460, false},
      {model::r355, {}, R355, false},
      {model::r520, {}, R520, false},
  };
  for (const auto& [kind, protocol, family, special] : models) {
    line->instrument.emplace(kind).set_comms(1, 4800, protocol);
    ASSERT_TRUE(connect());
    EXPECT_TRUE(instrument().low_level);
    EXPECT_EQ(std::tuple(link.iv, link.cd_special, z17), std::tuple(family, special, kind == model::r240_z17));
  }
}

TEST_F(linking, the_search_finds_zone_32_at_2400_baud_in_its_last_pass) {
  line->instrument.emplace(model::r240).set_comms(32, 2400);
  EXPECT_FALSE(connect());
  EXPECT_THAT(take_frames(), testing::IsSupersetOf({"4800 8N1 010300010001D5CA", "4800 8O1 010300010001D5CA",
                                                    "4800 8E1 010300010001D5CA"}));
  link.zone_number = 7;
  link.line.baud_rate = 0;
  ASSERT_TRUE(connect(search_mode::everywhere));
  // The last known place comes first, then 32 zones at each of four speeds: 1 + 4 * 32 = 129.
  // Index 33 therefore opens 9600 baud, 65 opens 1200, and 128 is zone 32 at 2400.
  frame_list probes = take_frames();
  std::erase_if(probes, [](const std::string& frame) { return !frame.ends_with("??*"); });
  ASSERT_EQ(probes.size(), 129);
  EXPECT_EQ(
      (frame_list{probes[0], probes[1], probes[33], probes[65], probes[128]}),
      (frame_list{"1200 7E1 L07??*", "4800 7E1 L01??*", "9600 7E1 L01??*", "1200 7E1 L01??*", "2400 7E1 L32??*"}));

  line->instrument.reset();
  EXPECT_FALSE(connect(search_mode::everywhere));
  // A search without result falls back to zone 1 and index 2, which is 4800 baud.
  EXPECT_EQ(std::pair(link.zone_number, link.line.baud_rate), std::pair(1, 2));
}

TEST_F(linking, a_modbus_reply_that_holds_a_terminator_is_found_and_not_talked_over) {
  // A Modbus reply starts with the address, and 13 and 42 are the codes of \r and *, which end an
  // ASCII reply. At 1200 baud the rest is still arriving when a reader that stopped there would
  // send again.
  for (const int zone : {13, 42}) {
    line->instrument.emplace(model::r520).set_comms(zone, 1200, line_parity::odd);
    link.zone_number = zone;
    link.line.baud_rate = 0;
    EXPECT_TRUE(connect());
  }
  EXPECT_EQ(line->collisions, 0);
}

TEST_F(linking, access_values_go_out_in_order_only_if_given_and_never_into_the_trace) {
  line->instrument.emplace(model::r240_z17);
  ini.unlock_r520.reset();
  ASSERT_TRUE(connect());
  frame_list unlocks = take_frames();
  // 0106 opens a Modbus write of one register at address 1. The blank before it keeps the match to
  // the start of the command.
  std::erase_if(unlocks, [](const std::string& frame) { return frame.find(" 0106") == std::string::npos; });
  EXPECT_THAT(unlocks, testing::ElementsAre(HasSubstr("8N1 0106007BA1B2"), HasSubstr("8N1 0106007BE5F6")));
  // The stars cover value and checksum, eight digits in the request. The trace of a reply ends
  // after seven bytes, so six are left there.
  EXPECT_THAT(file_contents("debug.txt"), testing::EndsWith("0106007B********\nRX: 0106007B******\n\r\n\r\n"
                                                            "0106007B********\nRX: 0106007B******\n\r\n"));
  link.exit_low_level();
  ini.unlock_z17.reset();
  EXPECT_FALSE(connect());
  EXPECT_EQ(std::pair(link.iv, z17), std::pair(R240, false));
}

TEST_F(linking, a_scan_that_noise_spoilt_is_repeated_and_leaving_is_given_up_in_the_end) {
  line->instrument.emplace(model::r350).inject(fault::garble_reply, 2);
  ASSERT_TRUE(connect());
  EXPECT_EQ(link.iv, R350);
  EXPECT_EQ(std::ranges::count(take_frames(), "4800 7E1 L01!#47315*"), 2);

  line->instrument.reset();
  // Something still answers, but never as an instrument would, so leaving has to end by its own
  // count of six frames.
  line->on_send = [this](instant gone) { line->deliver("E\r", gone); };
  link.exit_low_level();
  EXPECT_EQ(take_frames().size(), 6);
}

TEST_F(linking, only_a_repeated_command_waits_for_silence_and_not_for_ever) {
  link.line.baud_rate = 3;
  link.line.set_comms_low_level(R240);
  // A command and its answer take 7 ms, an unanswered one 4 + 75 = 79. After a repeat the line
  // must then be quiet for 75 ms, in case the first answer is only late; endless noise is endured
  // for 600.
  const std::tuple<int, std::string, long> cases[] = {
      {0, "3F\r", 7}, {1, "3F\r", 79 + 7 + 75}, {1, "3F\r" + std::string(5000, 'x'), 79 + 7 + 600}};
  for (auto [ignored, arriving, ms] : cases) {
    line->on_send = [this, ignored = ignored, arriving = arriving](instant gone) mutable {
      if (ignored-- == 0) line->deliver(arriving, gone);
    };
    EXPECT_TRUE(tx_low_level(link.line, "RD0\r"));
    EXPECT_EQ(link.line.reply(), "3F\r");
    EXPECT_NEAR(static_cast<double>(elapsed_ms()), static_cast<double>(ms), 2);
  }
}

TEST_F(linking, works_without_a_trace_where_none_can_be_written) {
  // A directory of that name keeps the trace file from being opened.
  std::filesystem::create_directory("debug.txt");
  line->instrument.emplace(model::r240);
  EXPECT_TRUE(connect());
}

}  // namespace
}  // namespace confr350
