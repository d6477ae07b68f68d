/*
 * Drives the recipe dialogs through keys and clicks and reads the result off the simulated screen.
 * The fixture starts offline, and its helper finds the focused item by background colour, so that
 * tests can name an item by its text. Layout, the order of the focus, editing in fields, the exit
 * question and the help form are covered in turn.
 */
#include "recipes/dialog.h"

#include "recipes/recipe_file.h"
#include "support/rig.h"

namespace confr350 {
namespace {

class dialogs : public rig {
 protected:
  void SetUp() override { start_offline(R240); }

  // The texts of whatever stands on the focused background.
  std::string focused() const {
    // Collects the characters of all cells in rows 9 to 22 that have the active button's
    // background, so nothing else in those rows may use that colour. An empty string means an
    // empty field or no focus at all.
    std::string words;
    for (int row = 9; row <= 22; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        if (colours_at(column, row).second == cs.active_button_bg) words += text_at(column, row, 1);
      }
    }
    return std::string(trimmed(words));
  }
};

TEST_F(dialogs, load_is_drawn_cell_for_cell_and_shows_the_end_of_a_long_directory) {
  // The field shows the last 38 characters, from "long/" on, and Ö counts as one.
  current_directory = "/a/very/long/way/down/to/Öfen/und/Kessel/Halle";
  press(f1);
  EXPECT_EQ(picture_of({13, 9, 68, 22}), R"(
                    ∞ Load Recipe ∞                    ▄

  Read recipe from disk into Configurator.

  WARNING: Existing Configurator recipe
           will be overwritten.               OK   ▄
                                            ▀▀▀▀▀▀▀▀
                                            Cancel ▄
                                            ▀▀▀▀▀▀▀▀
  Recipe Name: recipe   ▄                   List.. ▄
                ▀▀▀▀▀▀▀▀▀                   ▀▀▀▀▀▀▀▀
  Directory: long/way/down/to/Öfen/und/Kessel/Halle▄
              ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀
 ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀)");
  EXPECT_EQ(colours_at(15, 11), colour_pair(15, 3));
  EXPECT_EQ(colours_at(24, 14), colour_pair(14, 3));
  // The name starts in column 28 and has six letters, so the cursor stands just behind it.
  EXPECT_EQ(console->shown.cursor, (position{34, 18}));
}

TEST_F(dialogs, are_as_wide_as_their_texts_in_every_language) {
  // One row per language, one column per dialog type from DLG_LOAD to DLG_LOAD_DONE. A new type
  // between these two needs a column here.
  const std::vector<int> widths[] = {{55, 55, 56, 60, 59, 47, 47, 56, 62, 45, 39},
                                     {55, 57, 56, 56, 49, 44, 40, 59, 67, 51, 38},
                                     {55, 55, 58, 53, 56, 42, 42, 59, 59, 41, 38}};
  for (int language = 0; language < language_count; ++language) {
    cs.language = language_id{language};
    for (int type = DLG_LOAD; type <= DLG_LOAD_DONE; ++type) {
      EXPECT_EQ(lay_out_dialog(8, static_cast<dialog_type>(type), dialog_form::info).box.width(),
                widths[language][type]);
    }
  }
  EXPECT_EQ(lay_out_dialog(8, DLG_OVERWRITE, dialog_form::normal).items.front().place, (position{56, 16}));
}

TEST_F(dialogs, pass_the_focus_round_their_items) {
  current_directory = "/dir";
  // The first key opens a dialog and the second moves the focus. A list ends with the item it
  // began with, to show that the focus comes round.
  const std::tuple<key, key, std::vector<std::string>> cycles[] = {
      {f1, tab, {"recipe", "/dir", "OK", "Cancel", "List..", "recipe"}},
      {f2, up, {"recipe", "Cancel", "OK", "/dir", "recipe"}},
      {f3, down, {"", "OK", "Cancel", ""}},
      {f5, ctrl_o, {"OK", "Cancel", "OK"}},
  };
  for (const auto& [opens, step, expected] : cycles) {
    press(opens);
    for (const std::string& item : expected) {
      EXPECT_EQ(focused(), item);
      press(step);
    }
    press(escape);
  }
}

TEST_F(dialogs, replace_a_fields_text_with_what_is_typed_and_keep_an_edited_directory) {
  press(f2, f1);
  // The first letter replaces the old name. The dot is refused and so is the 'i' after eight
  // letters, which leaves "abcdefgh" for Backspace to shorten.
  type("a.bcdefghi");
  press(backspace);
  EXPECT_EQ(focused(), "abcdefg");
  click(64, 17);  // The corner of the directory field's shadow.
  type("/été");
  click(28, 14);
  // As the first key in a field just entered, Backspace clears the whole text.
  press(backspace);
  EXPECT_EQ(focused(), "");
  // A click outside leaves this dialog open. The one at (56, 14) closes it: the directory stays
  // changed, the record's name does not.
  click(2, 2);
  EXPECT_TRUE(shows("Save Recipe"));
  click(56, 14);
  EXPECT_FALSE(shows("Save Recipe"));
  EXPECT_EQ(current_directory, "/été");
  EXPECT_EQ(cparms.recipe_name.view(), "recipe.cfg");
}

TEST_F(dialogs, the_exit_question_starts_on_cancel_once_there_is_something_to_lose) {
  set(range_scrinfo, "t/c J 0 to 761 °C");
  set(sp_scrinfo, "9999");
  set(comments_scrinfo, "header texts do not count");
  press(alt_x);
  EXPECT_EQ(focused(), "OK");
  press(escape);

  set(sp_scrinfo, "5");
  send(console_request::user_break);
  EXPECT_EQ(focused(), "Cancel");
  // Enter takes Cancel, F2 and three Enters save the recipe and dismiss the message, and F7 then
  // starts on OK again, so that one Enter ends the program.
  press(enter, f2, enter, enter, enter, f7, enter);
  EXPECT_TRUE(finished());
}

TEST_F(dialogs, a_right_click_on_the_legend_explains_the_command) {
  click(35, 25, right_button);
  EXPECT_TRUE(shows("∞ HELP: Print Recipe ∞"));
  // The help form has the command's text and buttons but no input field.
  EXPECT_FALSE(text_at(15, 14, 9) == "Comments:");
  EXPECT_EQ(focused(), "Cancel");
  click(57, 12);  // The row above the button counts too.
  // The right button does nothing on this part of the legend, while the left one turns the page.
  click(80, 25, right_button);
  EXPECT_FALSE(shows("HELP"));
  EXPECT_EQ(printer->printed, "");
  EXPECT_TRUE(shows("Page 1"));
  click(80, 25);
  EXPECT_TRUE(shows("Page 2"));
}

}  // namespace
}  // namespace confr350
