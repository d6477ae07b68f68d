/*
 * Drives the widgets with keys, mouse events and passing time, and compares the text, colours and
 * answers they leave. A test starts a small program around a widget and then feeds it events;
 * answers come back through captured variables. Places are given as column, then row, and
 * rectangles as left, top, right, bottom.
 */
#include "link/messages.h"
#include "platform/input.h"
#include "support/rig.h"
#include "ui/line_entry.h"
#include "ui/list_box.h"
#include "ui/mouse.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

using primitives = rig;

TEST_F(primitives, draw_a_box_whose_shadow_keeps_the_background_it_falls_on) {
  const auto draw = [] {
    screen.clear(whole_screen, colours::green);
    please_wait();
  };
  start(draw);
  EXPECT_EQ(picture_of({21, 11, 60, 14}), R"(
 ┌──────────────────────────────────┐ ▄
 │ Searching - Any key to abort ... │
 └──────────────────────────────────┘
 ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀)");
  EXPECT_EQ(colours_at(22, 11), colour_pair(1, 3));
  EXPECT_EQ(colours_at(59, 11), colour_pair(0, 2));
  EXPECT_EQ(colours_at(59, 12).second, 0);
  EXPECT_EQ(colours_at(22, 14), colour_pair(0, 2));

  // A shadow in the colour of the screen is not drawn at all, so the green, 2, stays.
  cs.shadow_colour = cs.screen_bg;
  start(draw);
  EXPECT_FALSE(shows("▀"));
  EXPECT_EQ(colours_at(59, 12).second, 2);
}

using user_action = rig;

TEST_F(user_action, repeats_a_held_button_after_500_ms_and_then_every_50) {
  std::vector<long> presses;
  start([&] {
    show_mouse();
    while (wait_for_user_action() == ACTION_MOUSE) presses.push_back(clock.time.time_since_epoch() / 1ms);
  });
  mouse(10, 5, left_button);
  EXPECT_EQ(colours_at(10, 5).second, colours::red);
  let_pass(620ms);
  mouse(10, 5, 0);
  let_pass(1000ms);
  // The press counts at 0, repeats come at 500, 550 and 600, and the release at 620 forestalls the
  // one due at 650.
  EXPECT_EQ(presses, (std::vector<long>{0, 500, 550, 600}));
}

TEST_F(user_action, does_not_repeat_a_click_whose_release_came_during_slow_work) {
  int presses = 0;
  start([&] {
    for (; wait_for_user_action() == ACTION_MOUSE; ++presses) {
      // The work outlasts the 500 ms before a repeat, but the release already waits as an
      // interruption. A repeat would bring a second press and end the program, which finished()
      // would show.
      clock.time += 800ms;
      console->interruptions = {mouse_state{{10, 5}, 0}};
      if (presses > 0) return;
    }
  });
  mouse(10, 5, left_button);
  EXPECT_FALSE(finished());
  // The program still waits and refers to the local count, so it must end before that goes away.
  reset();
}

TEST_F(user_action, is_an_exit_for_alt_x_f7_a_break_and_a_left_press_on_the_exit_legend) {
  std::string actions;
  exit_legend_column = [] { return 66; };
  start([&] {
    for (;;) actions += wait_for_user_action() == ACTION_EXIT ? 'X' : '.';
  });
  press(alt_x, f7, key_of('-'));
  send(console_request::user_break);
  click(65, 25);
  click(66, 25);
  click(77, 25);
  click(78, 25);
  click(70, 25, right_button);
  // The legend covers columns 66 to 77: the clicks at 65 and 78 and the right button give dots, as
  // does the minus key.
  EXPECT_EQ(actions, "XX.X.XX..");
  reset();
}

class list : public rig {
 protected:
  void open(int first, int bottom = 8) {
    reset();
    // -2 stands for a list still open, -1 for one closed without a choice.
    chosen = -2;
    start([=, this] { chosen = display_menu({10, 5, 15, bottom}, first, items, [](int) {}).value_or(-1); });
  }

  std::vector<std::string_view> items{"zero", "one", "two", "three and more", "four"};
  int chosen = 0;
};

TEST_F(list, opens_on_its_first_item_scrolls_and_stops_at_the_ends) {
  open(3);
  EXPECT_EQ(picture_of({8, 4, 18, 9}), R"(
 ┌──────┐ ▄
 │three │↕
 │four  │
 │      │
 └──────┘
 ▀▀▀▀▀▀▀▀▀▀)");
  EXPECT_EQ(colours_at(15, 5), colour_pair(15, 5));
  press(down, down, key_of('H'));
  EXPECT_EQ(text_at(10, 6, 8), "four  │↑");
  // One more than the way to the first item needs. Three rows fit, so going down to item 3
  // afterwards scrolls the list by one.
  press(up, up, up, up, up);
  EXPECT_EQ(text_at(10, 5, 8), "zero  │↓");
  press(down, down, down);
  EXPECT_EQ(text_at(10, 7, 5), "three");
  press(enter);
  EXPECT_EQ(chosen, 3);
}

TEST_F(list, shrinks_to_its_items_and_opens_on_the_first_when_given_none_of_them) {
  // Both lie just outside the items 0 to 4. Five items fill rows 5 to 9, so the frame closes at
  // row 10, not 20.
  for (const int first : {-1, 5}) {
    open(first, 20);
    EXPECT_EQ(text_at(9, 10, 8), "└──────┘");
    press(enter);
    EXPECT_EQ(chosen, 0);
  }
}

TEST_F(list, without_a_callback_keeps_its_size_and_may_be_only_drawn) {
  start([this] { display_menu({10, 5, 15, 20}, 0, items, {}, menu_mode::draw_only); });
  EXPECT_TRUE(finished());
  EXPECT_EQ(text_at(9, 20, 8), "└──────┘");
  EXPECT_EQ(colours_at(10, 5), colour_pair(15, 3));
  EXPECT_FALSE(shows("▀"));
}

TEST_F(list, takes_a_click_to_highlight_a_second_to_choose_and_one_outside_to_close) {
  open(0);
  click(12, 7);
  EXPECT_FALSE(finished());
  // Column 18 holds the shadow and still belongs to the list, while a press at 19 falls outside.
  click(18, 7);
  EXPECT_EQ(chosen, 2);

  open(0);
  mouse(19, 6, left_button);
  EXPECT_EQ(chosen, -1);
}

TEST_F(list, follows_a_drag_beyond_its_edge_at_the_pace_of_the_repeat) {
  open(0);
  mouse(12, 6, left_button);
  mouse(40, 20, left_button);
  // The press takes item 1, and the repeats at 500 and 550 ms move on to 2 and 3.
  let_pass(560ms);
  mouse(40, 20, 0);
  press(enter);
  EXPECT_EQ(chosen, 3);
}

TEST_F(user_action, a_wait_for_release_ends_with_either_button) {
  start([] {
    wait_for_key_or_press();
    wait_for_button_release();
  });
  mouse(1, 1, right_button);
  EXPECT_FALSE(finished());
  mouse(1, 1, 0);
  EXPECT_TRUE(finished());
}

using value_entry = rig;

TEST_F(value_entry, limits_what_is_typed_and_gives_the_number) {
  // A result is a number and its count of decimals: -125 with 1 is -12.5. Times come in seconds,
  // so 1:99 gives 60 + 99 = 159.
  struct entry_case {
    entry_mode mode;
    const char* typed;
    const char* shown;
    typed_value result;
    int bells = 0;
  };
  using enum entry_mode;
  const entry_case cases[] = {
      {whole_number, "1-2.3x45", "  1234", {1234, 0}},
      {tenths, "-12.5.6", " -12.5", {-125, 1}},
      {tenths, "3.", "    3.", {3, 0}},
      {tenths, "1.2\b\b34", "   134", {134, 0}},
      {display_units, ".1234", "  0.12", {12, 2}},
      {display_units, "-12.345", "-12.34", {-1234, 2}, 1},
      {time, "-5", "     5", {300, 0}},
      {time, "1.3", "   1.3", {90, 0}},
      {time, ";456", "  0:45", {45, 0}},
      {time_with_colon, "1.99", "  1:99", {159, 0}},
      {time_with_colon, "9999", "  9999", {599940, 0}},
  };
  // Point position 2 allows two decimals in display units: .1234 stops silently at 0.12, while
  // -12.34 fills the six columns and the next digit rings.
  cparms = {.range_code = 43, .point_position = 2};
  for (const entry_case& expected : cases) {
    SCOPED_TRACE(expected.typed);
    std::optional<typed_value> result;
    start([&] { result = get_value({20, 10}, expected.mode); });
    press(left);
    for (const char character : std::string_view(expected.typed)) press(key_of(character));
    EXPECT_EQ(text_at(20, 10, 6), expected.shown);
    EXPECT_EQ(colours_at(25, 10), colour_pair(15, 5));
    EXPECT_EQ(colours_at(29, 10).second, 7);
    press(enter);
    EXPECT_EQ(result, expected.result);
    EXPECT_EQ(bells(), expected.bells);
  }
}

TEST_F(value_entry, is_cancelled_by_escape_a_press_and_an_empty_enter) {
  int cancelled = 0;
  start([&] {
    while (get_value({20, 10}, entry_mode::tenths) == VALUE_CANCELLED) ++cancelled;
  });
  press(enter, key_of('1'), escape, key_of('1'));
  click(1, 1, right_button);
  EXPECT_EQ(cancelled, 3);
  reset();
}

TEST_F(value_entry, of_a_line_pads_it_and_rings_when_it_is_full) {
  std::optional<std::string> result;
  start([&] { result = enter_string({20, 10}, 3); });
  press(backspace, up);
  type("aébc");
  // The letters a, é and b fill the three places, so c rings. Once b is deleted, a space pads its
  // place.
  EXPECT_EQ(bells(), 1);
  press(backspace, enter);
  EXPECT_EQ(result, "a\x82 ");
}

class message_box : public rig {
 protected:
  void open(const message_table& table, int row_offset) {
    start([=, this] { chosen = display_error_mesg(table, row_offset); });
  }

  int chosen = -1;
};

TEST_F(message_box, is_centred_and_answers_keys_and_presses) {
  open(comms_err1, 2);
  EXPECT_EQ(picture_of({22, 11, 58, 18}), R"(
 ∞ Instrument failing to respond. ∞ ▄

               Retry ▄
               ▀▀▀▀▀▀▀
               Abort ▄
               ▀▀▀▀▀▀▀

 ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀)");
  EXPECT_EQ(colours_at(22, 11), colour_pair(14, 4));
  EXPECT_EQ(colours_at(36, 13), colour_pair(15, 5));
  EXPECT_EQ(colours_at(36, 15), colour_pair(15, 1));
  // Row 14 is only the shadow of Retry, so this click does nothing and the next takes Abort,
  // answer 1.
  click(38, 14);
  click(43, 15);
  EXPECT_EQ(chosen, 1);

  open(comms_err1, 2);
  press(tab, tab, key_of('P'), enter);
  EXPECT_EQ(chosen, 0);
  open(comms_err1, 2);
  press(escape);
  EXPECT_EQ(chosen, 1);
  open(comms_err4, 1);
  press(escape, up, shift_tab, enter);
  EXPECT_EQ(chosen, 7);
}

}  // namespace
}  // namespace confr350
