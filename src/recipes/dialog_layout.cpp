/*
 * Works out where a dialog's box, fields and buttons lie, and draws them. lay_out_dialog() only
 * computes, from the message and the current language; the caller keeps the result for drawing,
 * for finding what the mouse hit and for moving the focus. The order of the items therefore
 * matters: the first has the focus at the start, and Tab follows the list.
 */
#include "recipes/dialog_layout.h"

#include "ui/primitives.h"

namespace confr350 {
namespace {

// Counted back from the column after the box's right edge to a button's first, so that the buttons
// line up on their left.
constexpr per_language<int> button_inset{12, 13, 14};
constexpr per_language<int> name_offset{13, 16, 13};

dialog_item field_beside_label(focus_id id, const phrase& label, position label_place, int offset, int width) {
  return {id, {label_place.column + offset, label_place.row}, width, label.current(), label_place};
}

}  // namespace

dialog_layout lay_out_dialog(int box_row, dialog_type type, dialog_form form) {
  const std::vector<std::string_view> message = dialog_message(type);
  // The first line alone sets the width, 30 characters making a box of 44, so the message must
  // have at least one line.
  const int width = length_of(message.front()) + 14;
  const int left = centred_column(width) + 1;
  const int margin = left + 2;
  // With box_row 8 and two lines, the box starts at row 9, the message fills 11 and 12, and this
  // is 13.
  const int below = box_row + 3 + static_cast<int>(message.size());  // The first row after the message.

  const auto box_down_to = [&](int bottom) { return rectangle{left, box_row + 1, left + width - 1, bottom}; };
  const auto button = [&](focus_id id, const phrase& label, int row) {
    return dialog_item{id, {left + width - button_inset.current(), row}, label.current().length(), label.current()};
  };
  if (form == dialog_form::info) {
    return {box_down_to(below + 1), {button(FOCUS_CANCEL, is_completion(type) ? ok_str : cancel_str, below)}};
  }

  const auto ok = [&](int row) { return button(FOCUS_OK, ok_str, row); };
  const auto cancel = [&](int row) { return button(FOCUS_CANCEL, cancel_str, row); };
  const dialog_item name =
      field_beside_label(FOCUS_NAME, recipe_filename, {margin, below + 1}, name_offset.current(), 9);
  const dialog_item directory =
      field_beside_label(FOCUS_DIRECTORY, recipe_dir, {margin, below + 3}, recipe_dir.current().length() + 1, 38);
  // The comment shares FOCUS_NAME with the file name, so what is typed in it lands in user_text as
  // well.
  const dialog_item comment{FOCUS_NAME, {margin, below + 2}, 39, comments_str.current(), {margin, below + 1}};
  switch (type) {
    case DLG_LOAD:
      // Three buttons two rows apart have to start beside the message, so that the last is level
      // with the name field.
      return {box_down_to(below + 4),
              {name, directory, ok(below - 3), cancel(below - 1), button(FOCUS_LIST, list_str, below + 1)}};
    case DLG_SAVE: return {box_down_to(below + 4), {name, directory, ok(below - 1), cancel(below + 1)}};
    case DLG_PRINT: return {box_down_to(below + 3), {comment, ok(below), cancel(below + 2)}};
    default: return {box_down_to(below + 3), {ok(below), cancel(below + 2)}};
  }
}

void draw_dialog_box(rectangle box, dialog_type type, dialog_form form) {
  const bool is_help = form == dialog_form::info && !is_completion(type);
  draw_titled_panel(box, marked_title((is_help ? help_only_str.current().str() : "").append(dialog_title(type))));

  colour foreground = cs.help_text_fg;
  position place{box.left + 2, box.top + 2};
  for (const std::string_view line : dialog_message(type)) {
    // The warning colour stays on for the lines that follow the marked one; the mark itself is cut
    // off.
    if (line.ends_with(WARNING_MARK)) foreground = cs.warning_fg;
    display_text(place, cs.help_text_bg, foreground, before(WARNING_MARK, line));
    ++place.row;
  }
}

void draw_button(const dialog_item& button, bool focused) { display_string(button.place, focused, button.caption); }

void draw_field(const dialog_item& field, bool focused, std::string_view contents) {
  // A text too long for the field shows its end: of 40 characters in a width of 38, the first two
  // are hidden.
  const std::string_view shown = tail(contents, field.width);
  display_text(field.label_place, cs.help_text_bg, cs.help_text_fg, field.caption);
  display_string(field.place, focused, padded(shown, field.width));
  screen.move_to({field.place.column + length_of(shown), field.place.row});
  screen.cursor_shown = focused;
}

}  // namespace confr350
