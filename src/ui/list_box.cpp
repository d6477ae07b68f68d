/*
 * Shows a list in a framed box and, unless it is only to be drawn, lets the user move a highlight
 * until a row is chosen or the box is dismissed. The top visible item and the highlighted item are
 * the whole position: drawing works out each row from them, and keys and mouse both change them.
 * The mouse is turned into keys where it chooses or dismisses, so one loop serves both. Two flags
 * carry a press from one poll to the next.
 */
#include "ui/list_box.h"

#include <algorithm>

#include "platform/input.h"
#include "settings/settings_record.h"
#include "ui/mouse.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

class list_box {
 public:
  // A `first` outside the list becomes 0. The order of the members matters here: exists() needs
  // items_, and highlighted_ copies first_.
  list_box(rectangle area, int first, std::span<const std::string_view> items)
      : area_(area), items_(items), first_(exists(first) ? first : 0), highlighted_(first_) {}

  // For an area of columns 10 to 30 and rows 5 to 9 the frame takes columns 8 to 32 and rows 4 to
  // 9, which leaves rows 5 to 8 for items.
  rectangle frame() const { return {area_.left - 2, area_.top - 1, area_.right + 2, area_.bottom}; }

  void draw_rows(bool with_highlight) const {
    for (int row = area_.top; row < area_.bottom; ++row) {
      const int item = item_on(row);
      const bool lit = with_highlight && item == highlighted_;
      const std::string_view line = exists(item) ? items_[item].substr(0, area_.width() - 1) : "";
      display_text({area_.left, row}, lit ? cs.field_bg : cs.menu_bg, lit ? cs.field_fg : cs.menu_fg,
                   padded(line, area_.width()));
      // The mark stands in the margin outside the frame's line. Rows without the highlight write a
      // blank there, which wipes the mark from the row it has left.
      display_text({area_.right + 2, row}, cs.menu_bg, cs.screen_bg, lit ? scroll_mark() : " ");
    }
  }

  std::optional<int> choose() {
    screen.cursor_shown = false;
    for (;;) {
      const std::optional<key> pressed = poll();
      if (pressed == key::enter) return highlighted_;
      if (pressed == key::escape) return std::nullopt;
      if (pressed == key::up) move_highlight(-1);
      if (pressed == key::down) move_highlight(+1);
      // Drawn even without a key, because a drag moves the highlight inside poll() and returns
      // nothing.
      draw_rows(true);
      if (!pressed) wait_for_input();
    }
  }

 private:
  bool exists(int item) const { return item >= 0 && item < std::ssize(items_); }
  int item_on(int row) const { return first_ + row - area_.top; }

  // Tells where the highlight can still go, not whether items are out of sight.
  text scroll_mark() const {
    if (exists(highlighted_ - 1)) return exists(highlighted_ + 1) ? "↕" : "↑";
    return exists(highlighted_ + 1) ? "↓" : " ";
  }

  void move_highlight(int step) {
    if (!exists(highlighted_ + step)) return;
    highlighted_ += step;
    // Scrolls just far enough to keep the highlight in view. With four rows, `first_` 0 and the
    // highlight moved to 4, the clamp to 1..4 gives 1.
    first_ = std::clamp(first_, highlighted_ - (area_.bottom - area_.top - 1), highlighted_);
  }

  // The key that was typed, or the one that the mouse stands for.
  std::optional<key> poll() {
    const mouse_poll mouse = poll_mouse();
    if (mouse.left_released) dragging_ = false;
    if (mouse.now.buttons != 0) return follow_press(mouse);
    return choice_on_release_ ? key::enter : input.read_key();
  }

  std::optional<key> follow_press(const mouse_poll& mouse) {
    const int row = mouse.now.place.row;
    rectangle with_shadow = frame();
    // The shadow's column counts as inside, so a press on it does not close the box.
    ++with_shadow.right;
    choice_on_release_ = false;
    if (!dragging_ && !with_shadow.contains(mouse.now.place)) return key::escape;

    if (row < area_.top || row >= area_.bottom) {
      dragging_ = true;
      // Beyond the rows the highlight moves only when a press is due, so a held button scrolls at
      // the pace of its repeats.
      if (mouse.press_due) move_highlight(row < area_.top ? -1 : +1);
    } else if (item_on(row) == highlighted_) {
      // A press on another row only highlights it; a second press, released there, chooses it.
      choice_on_release_ = !dragging_;
    } else if (exists(item_on(row))) {
      dragging_ = true;
      highlighted_ = item_on(row);
    }
    return std::nullopt;
  }

  rectangle area_;
  std::span<const std::string_view> items_;
  int first_;
  int highlighted_;
  bool dragging_ = false;           // This press has moved the highlight, so it neither chooses nor closes.
  bool choice_on_release_ = false;  // The press is on the row that was highlighted already.
};

}  // namespace

std::optional<int> display_menu(rectangle area, int first, std::span<const std::string_view> items,
                                const std::function<void(int)>& callback, menu_mode mode) {
  if (items.empty()) return std::nullopt;
  // Three items from row 5 give a bottom of 8, so the frame closes right below the last one.
  if (callback) area.bottom = std::min(area.bottom, area.top + static_cast<int>(items.size()));

  list_box box(area, first, items);
  draw_box(box.frame());
  if (callback) draw_shadow(box.frame());
  box.draw_rows(mode == menu_mode::interactive);
  if (mode == menu_mode::draw_only) return std::nullopt;

  const std::optional<int> choice = box.choose();
  if (choice && callback) callback(*choice);
  return choice;
}

}  // namespace confr350
