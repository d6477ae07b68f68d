/*
 * Asks one question in a box over the page and carries the answer into the recipe's name.
 * confirm_box() fills user_text, then a dialog draws its items and answers one key or press at a
 * time until result_ is set. Typing goes straight into the shared user_text or current_directory,
 * whatever the answer turns out to be. For a load or a save the name is checked afterwards, which
 * may run a second dialog before the name reaches cparms.
 */
#include "recipes/dialog.h"

#include <algorithm>
#include <optional>

#include "model/recipe_name.h"
#include "platform/files.h"
#include "recipes/file_list.h"
#include "recipes/recipe_file.h"
#include "ui/mouse.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

class dialog {
 public:
  dialog(int box_row, dialog_type type, dialog_form form)
      : type_(type), form_(form), layout_(lay_out_dialog(box_row, type, form)), focus_(layout_.items.begin()) {
    // Enter then cancels, unless the focus is moved first.
    if (type == DLG_EXIT && save_before_exit) focus_on(FOCUS_CANCEL);
  }

  dialog_result run() {
    draw_dialog_box(layout_.box, type_, form_);
    while (!result_) {
      draw_items();
      answer(wait_for_key_or_press());
    }
    return *result_;
  }

 private:
  using item_iterator = std::vector<dialog_item>::const_iterator;

  void draw_item(const dialog_item& item, bool focused) const {
    if (!item.is_field()) return draw_button(item, focused);
    // user_text is already in the screen's code page, while the directory is kept in UTF-8 and
    // converted both ways.
    draw_field(item, focused, item.id == FOCUS_NAME ? user_text : from_utf8(current_directory));
  }

  // The focused one comes last, so that the cursor stays in it.
  void draw_items() const {
    screen.cursor_shown = false;
    for (const dialog_item& item : layout_.items) draw_item(item, false);
    draw_item(*focus_, true);
  }

  void answer(action_code action) {
    if (action == ACTION_MOUSE) return answer_press();
    switch (action) {
      case key::escape: result_ = DLG_CANCEL; break;
      case key::enter: activate(); break;
      case key::tab:
      case key::down: step_focus(+1); break;
      case key::shift_tab:
      case key::ctrl_o:
      case key::up: step_focus(-1); break;
      default:
        if (focus_->is_field() && is_character(action)) type_into_field(action);
    }
  }

  void answer_press() {
    for (const dialog_item& item : layout_.items) {
      rectangle area = button_area(item.place, item.width);
      // A press one row below an item's area still counts as on it, and in the info form one row
      // above does too.
      ++area.bottom;
      if (form_ == dialog_form::info) --area.top;
      if (!area.contains(mouse_press.place)) continue;

      focus_on(item.id);
      if (form_ == dialog_form::info) {
        result_ = DLG_OK;
      } else if (!item.is_field()) {
        // A press on a field only moves the focus there; a button acts at once, as if Enter had
        // been pressed on it.
        activate();
      }
      return;
    }
  }

  void activate() {
    switch (focus_->id) {
      case FOCUS_OK: result_ = DLG_OK; break;
      case FOCUS_CANCEL: result_ = DLG_CANCEL; break;
      case FOCUS_LIST: choose_from_list(); break;
      // Enter in a field moves on to OK instead of closing the dialog, so it takes a second Enter
      // to confirm.
      default: focus_on(FOCUS_OK);
    }
  }

  void choose_from_list() {
    // run() draws only after answer() returns, so without this the list button would not show its
    // focus while the list is open.
    draw_items();
    wait_for_button_release();
    const std::optional<std::string> name = display_filelist(get_filelist());
    if (name) user_text = *name;
    focus_on(name ? FOCUS_OK : FOCUS_NAME);
  }

  void focus_on(focus_id id) {
    // The id must be in this layout: end() would be dereferenced at the next drawing.
    focus_ = std::ranges::find(layout_.items, id, &dialog_item::id);
    typed_.clear();
  }

  void step_focus(int step) {
    const auto count = std::ssize(layout_.items);
    // Adding count keeps the remainder from going negative: from item 0 of 5, a step of -1 gives
    // 4, the last.
    focus_on(layout_.items[(focus_ - layout_.items.begin() + step + count) % count].id);
  }

  // A name (8 in a field of 9) and a directory (32 in 38) leave a cell for the cursor after the
  // text; a comment may fill its field.
  int most_characters() const {
    if (focus_->id == FOCUS_DIRECTORY) return 32;
    return type_ == DLG_PRINT ? 39 : 8;
  }

  // The first key after the focus has come replaces the field's whole text.
  void type_into_field(key pressed) {
    if (pressed == key_of('.') && type_ != DLG_PRINT) return;
    if (pressed == key::backspace) {
      // As the first key, backspace finds typed_ empty, and copying that below clears the whole
      // field.
      if (!typed_.empty()) typed_.pop_back();
    } else if (length_of(typed_) < most_characters()) {
      typed_ += character_of(pressed);
    }
    if (focus_->id == FOCUS_DIRECTORY) {
      current_directory = to_utf8(typed_);
    } else {
      user_text = typed_;
    }
  }

  const dialog_type type_;
  const dialog_form form_;
  // focus_ points into layout_.items, so layout_ must stay declared before it, and being const it
  // keeps the iterator valid.
  const dialog_layout layout_;
  item_iterator focus_;
  std::string typed_;
  std::optional<dialog_result> result_;
};

// The name ends at the first blank, so "AB CD" gives "AB". The view is good only until user_text
// changes.
std::string_view confirmed_name() { return before(' ', user_text); }
std::string confirmed_file_name() { return std::string(confirmed_name()).append(recipe_extension); }

dialog_result refuse() {
  ring_bell();
  return DLG_CANCEL;
}

// What stands between OK and the file, in a load and in a save.
dialog_result check_file_name(dialog_type type) {
  if (!is_safe_recipe_name(confirmed_name())) return refuse();
  if (type != DLG_SAVE) return DLG_OK;
  const auto path = recipe_path(confirmed_file_name());
  switch (path ? presence_of(*path) : presence::unknown) {
    case presence::absent: return DLG_OK;
    // Run directly and not through confirm_box(), which would put the recipe's old name back into
    // user_text.
    case presence::present: return dialog(dialog_row, DLG_OVERWRITE, dialog_form::normal).run();
    default: return refuse();
  }
}

}  // namespace

dialog_result confirm_box(int box_row, dialog_type type, dialog_form form) {
  user_text = type == DLG_PRINT ? "" : recipe_name_without_extension();
  dialog_result result = dialog(box_row, type, form).run();
  const bool names_a_file = form == dialog_form::normal && (type == DLG_LOAD || type == DLG_SAVE);
  if (result == DLG_OK && names_a_file) result = check_file_name(type);
  // Tested again because the other dialogs and the info form never pass through check_file_name().
  if (result == DLG_OK && type != DLG_PRINT && is_safe_recipe_name(confirmed_name())) {
    cparms.recipe_name.assign(confirmed_file_name());
  }
  repaint_page();
  return result;
}

}  // namespace confr350
