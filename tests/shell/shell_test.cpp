/*
 * Plays whole sessions with the program: mouse and keys on the main page, the settings dialog, the
 * title animation, and an end request in the middle of a transfer. The rig stands in for console,
 * line and instrument, and let_pass moves the time on. Hooks on the line's send let a test act or
 * look at a moment when the program itself is in control. The flying dots are also tested alone,
 * pass by pass, on a graphics memory.
 */
#include <sys/stat.h>

#include "pages/navigation.h"
#include "shell/flying_dots.h"
#include "support/rig.h"

namespace confr350 {
namespace {

using event_loop = rig;

TEST_F(event_loop, a_right_press_only_highlights_and_space_edits_under_a_marked_label) {
  start_offline(R240);
  // Column 49 is just past the field, so the first field stays active; column 48 still belongs to
  // it.
  click(49, 11, right_button);
  EXPECT_EQ(active_parameter, &pcode_scrinfo);
  click(48, 11, right_button);
  EXPECT_EQ(colours_at(28, 11), colour_pair(15, 5));
  EXPECT_EQ(colours_at(22, 3), colour_pair(15, 7));
  press(space);
  EXPECT_EQ(colours_at(9, 11), colour_pair(4, 7));
  click(24, 17);  // Closes the list, and is not also taken by the field under it.
  EXPECT_EQ(active_parameter, &range_scrinfo);
  EXPECT_EQ(colours_at(9, 11), colour_pair(14, 7));
}

TEST_F(event_loop, told_to_end_it_lets_a_transfer_finish_and_releases_the_instrument) {
  start_with(model::r240);
  set(sp_scrinfo, "1");
  press(f5);
  // Set after the dialog is open, so that the request to end arrives once the transfer is sending.
  line->on_send = [this](instant) { console->interruptions = {console_request::end}; };
  press(enter);
  EXPECT_TRUE(finished());
  // The value has arrived in spite of the request, and the instrument is out of its low-level
  // state before the program ends.
  EXPECT_EQ(instrument().memory[0xA6], 100);
  EXPECT_EQ(instrument().written.back(), 0xCE);
  EXPECT_FALSE(instrument().low_level);
}

class settings_dialog : public rig {
 protected:
  void SetUp() override {
    start_offline(R240);
    press(f10);
  }
};

TEST_F(settings_dialog, is_drawn_anew_in_each_language_and_after_a_break) {
  type("l4i");
  // The break makes the program draw everything again, and the choices just made must still be
  // there.
  send(console_request::user_break);
  EXPECT_EQ(picture_of({22, 9, 57, 19}), R"(
 ┌────────────────────────────────┐
 │Réglage des couleurs            │
 │                                │
 │↑ ↓   Sélection du Champ        │
 │← →   Sélection de la couleur   │
 │1 2   Sélection du port de COM4 │
 │I     Présentation (Active)     │
 │L     Français                  │
 │D     Charger les défauts       │
 │Premier Plan Général            │
 └────────────────────────────────┘)");
  EXPECT_TRUE(shows("Enter Sauvegarder & Quitter"));
  press(f10);  // Whose scan code is that of 'D'.
  EXPECT_TRUE(shows("Français"));
  type("d");
  // The defaults bring back the first language, whose box is narrower and starts in column 27
  // instead of 23.
  EXPECT_EQ(text_at(22, 9, 7), "     ┌─");
}

TEST_F(settings_dialog, escape_applies_and_enter_also_stores) {
  const std::string stored = file_contents("confR350.cnf");
  press(down, left, up, right, right);
  EXPECT_EQ(colours_at(28, 18), colour_pair(7, 1));
  type("1ll");
  // The corner of the box still counts as inside and changes nothing.
  click(57, 19);
  click(58, 19);  // Outside, which is Esc.
  EXPECT_EQ(colours_at(5, 5), colour_pair(7, 1));
  // The preset comment follows the language, here to German; a comment typed by the user does not,
  // as a later test shows.
  EXPECT_EQ(value_of(comments_scrinfo), "ohne");
  EXPECT_EQ(file_contents("confR350.cnf"), stored);

  // F4 shows that the port chosen with '1' is in use at once, without having been stored.
  press(f4, enter, escape);
  EXPECT_EQ(line->opened, "/dev/ttyS0");
  press(f10, enter);
  // Differs from the defaults in the two general colours, the port in byte 8, the language and
  // title_screen.
  EXPECT_EQ(file_contents("confR350.cnf"),
            (std::string{7, 1, 15, 5, 15, 3, 14, 4, 0, 15, 3, 0, 0, 1, 4, 14, 1, 15, 3, 15, 5, 1, 15, 2, 0, 0, 0}));
}

TEST_F(settings_dialog, keeps_the_users_comment_and_rings_if_the_file_cannot_be_written) {
  press(escape);
  set(comments_scrinfo, "Oven 2");
  // Storing fails, yet the new language is applied.
  chmod("confR350.cnf", 0444);
  press(f10, key_of('L'), enter);
  EXPECT_EQ(bells(), 1);
  EXPECT_EQ(text_at(5, 6, 21), "Commentaires:  Oven 2");
}

TEST(flying_dots, end_in_exactly_the_picture_in_every_pattern) {
  std::vector<std::uint8_t> expected(0x10000);
  for (const auto [offset, bits] : title_picture()) expected[offset] = bits;
  for (int pattern = 0; pattern < 10; ++pattern) {
    graphics_screen graphics;
    flying_dots flight(title_picture(), pattern);
    // 700 passes are enough for the longest flight of the ten patterns. A dot that has landed
    // leaves the list but stays in the picture.
    for (int pass = 0; pass < 700; ++pass) flight.advance(graphics);
    EXPECT_TRUE(flight.dots().empty() && graphics.memory == expected) << "pattern " << pattern;
  }
}

TEST(flying_dots, fly_straight_from_where_the_pattern_says_and_are_at_most_7999) {
  graphics_screen graphics;
  const image_byte one_dot[] = {{179 * 80 + 39, 0x80}};  // 8 to the left of the centre and 4 below.
  flying_dots flight(one_dot, 2);
  for (int pass = 0; pass < 5; ++pass) flight.advance(graphics);
  // After five passes the dot is halfway between the centre (320, 175) and its place (312, 179),
  // which is (316, 177): byte 39 and bit 0x08 of that row.
  EXPECT_EQ(graphics.memory[177 * 80 + 39], 0x08);
  // One byte of 65536 is set, so the dot has been wiped from where it was before.
  EXPECT_EQ(std::ranges::count(graphics.memory, 0), 0xFFFF);

  std::vector<image_byte> full;
  // 1001 bytes with all bits set would make 8008 dots, nine more than the limit.
  for (std::uint16_t offset = 0; offset < 1001; ++offset) full.push_back({offset, 0xFF});
  const flying_dots in_blocks(full, 7);
  EXPECT_EQ(in_blocks.dots().size(), 7999);
  // The hundredth dot starts nine rows of 80 bytes below the first.
  EXPECT_EQ(in_blocks.dots()[99].pos, in_blocks.dots()[0].pos + 9 * 80);
}

using title = rig;

TEST_F(title, flies_for_two_seconds_or_until_a_key_then_waits_for_one_and_fades) {
  console->has_graphics = true;
  start_program();
  EXPECT_EQ(text_at(23, 25, 34), "Press any key to abort title page.");
  let_pass(1000ms);
  const std::string in_flight = whole_picture();
  // Makes 2.1 seconds in all, just past the end of the flight.
  let_pass(1100ms);
  const std::string settled = whole_picture();
  EXPECT_NE(in_flight, settled);

  reset();
  console->has_graphics = true;
  start_program();
  // The first key cuts the flight short and must leave the same picture as waiting does; the
  // second starts the fade.
  press(space);
  EXPECT_EQ(whole_picture(), settled);
  EXPECT_EQ(console->shown.palette[15], (rgb{0, 42, 63}));
  press(space);
  let_pass(200ms);
  EXPECT_LT(console->shown.palette[15].blue, 40);
  // Entry 14 keeps its colour while entry 15 fades.
  EXPECT_EQ(console->shown.palette[14], (rgb{63, 63, 21}));

  std::string title_page;
  // Takes the picture while the program is searching, as the page may be gone when let_pass
  // returns. The hook refers to a local variable, so it is removed before the test ends.
  line->on_send = [&](instant) { title_page = picture_of({1, 2, 80, 14}); };
  let_pass(1000ms);
  line->on_send = {};
  EXPECT_THAT(title_page, testing::StartsWith("\n" + std::string(22, ' ') + "P350/T350/R350 Series Configurator\n\n"));
  EXPECT_THAT(title_page, testing::EndsWith("\n" + std::string(34, ' ') + "Searching"));
}

TEST_F(title, is_skipped_on_a_console_without_graphics) {
  start_program();
  EXPECT_TRUE(shows("No Instrument connected to PC"));
}

}  // namespace
}  // namespace confr350
