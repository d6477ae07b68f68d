/*
 * Lays out a titled message with buttons in the middle of the screen, lets the user choose one,
 * and then repaints the page. The layout step returns the place of each button, and the choosing
 * loop uses these places both to draw the buttons and to match mouse presses. The searching box
 * takes no part in this: it is drawn and left standing.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <vector>

#include "ui/mouse.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

constexpr phrase searching_pw{" Searching - Any key to abort ... ", "Recherche-Une touche pour abandonner",
                              "Suche..,Abbruch mit beliebiger Taste"};

struct placed_button {
  position place;
  std::string_view label;
};

// Draws all but the buttons, and tells where they go. Each has a row below it for its shadow.
std::vector<placed_button> draw_message(std::span<const message_line> lines, int row_offset) {
  const int width = lines.front().words.length();
  // Buttons count twice, for their shadow rows. A title, one line of text and two buttons make 4 +
  // 2 = 6, and the area runs from `row` to `row + 6`, which leaves a blank row at the bottom.
  const auto height = static_cast<int>(std::ssize(lines) + std::ranges::count(lines, true, &message_line::is_button));
  const int left = centred_column(width);
  int row = (screen_rows - height) / 2 + row_offset;

  const rectangle area{left, row, left + width - 1, row + height};
  screen.clear(area, cs.help_text_bg);
  draw_shadow(area);
  display_text({left, row++}, cs.warning_bg, cs.warning_fg, lines.front().words);

  std::vector<placed_button> buttons;
  for (const auto& [words, is_button] : lines.subspan(1)) {
    if (is_button) {
      buttons.push_back({{left + (width - 1 - words.length()) / 2, row}, words});
      row += 2;
    } else {
      display_text({left, row++}, cs.help_text_bg, cs.help_text_fg, words);
    }
  }
  return buttons;
}

std::optional<int> button_at(position place, const std::vector<placed_button>& buttons) {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    if (button_area(buttons[i].place, length_of(buttons[i].label)).contains(place)) return i;
  }
  return std::nullopt;
}

int choose_button(const std::vector<placed_button>& buttons) {
  const int last = static_cast<int>(buttons.size()) - 1;
  for (int selected = 0;;) {
    for (int i = 0; i <= last; ++i) display_string(buttons[i].place, i == selected, buttons[i].label);

    const action_code action = wait_for_key_or_press();
    if (action == key::enter) return selected;
    // With three or more buttons Esc does nothing, as it would not be clear which one it stands
    // for.
    if (action == key::escape && last == 1) return last;
    // Wraps round: with three buttons, Tab on button 2 goes to button 0.
    if (action == key::tab || action == key::down) selected = selected == last ? 0 : selected + 1;
    if (action == key::shift_tab || action == key::up) selected = selected == 0 ? last : selected - 1;
    // `mouse_press` keeps the last press even when a key has come, so the place counts only if
    // this action is a press.
    if (const auto pressed = button_at(mouse_press.place, buttons); pressed && action == ACTION_MOUSE) return *pressed;
  }
}

}  // namespace

int display_error_mesg(const message_table& table, int row_offset) {
  const int choice = choose_button(draw_message(table.current(), row_offset));
  repaint_page();
  return choice;
}

void please_wait() {
  // The right edge is inclusive, so 30 characters give 33 and a box of 34 columns: the text, and a
  // frame line and a margin on each side.
  const int width = searching_pw.current().length() + 3;
  draw_line_box(centred_column(width), 11, centred_column(width) + width, searching_pw.current());
}

}  // namespace confr350
