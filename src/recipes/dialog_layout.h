// Where a command dialog and its buttons and fields stand, and how they are drawn.
#pragma once

#include <vector>

#include "recipes/dialog_texts.h"

namespace confr350 {

// The info form only tells: it has one button, which counts as Cancel, and nothing to edit.
enum class dialog_form { normal, info };

// In DLG_PRINT the name field is the comment field.
enum focus_id { FOCUS_NAME, FOCUS_DIRECTORY, FOCUS_OK, FOCUS_CANCEL, FOCUS_LIST };

struct dialog_item {
  focus_id id;
  position place;
  int width;
  std::string_view caption;  // What a button says, or a field's label.
  position label_place;

  bool is_field() const { return id == FOCUS_NAME || id == FOCUS_DIRECTORY; }
};

struct dialog_layout {
  rectangle box;
  std::vector<dialog_item> items;  // In the order in which the focus goes round.
};

// `box_row` is the row above the title.
dialog_layout lay_out_dialog(int box_row, dialog_type type, dialog_form form);

// All but the items.
void draw_dialog_box(rectangle box, dialog_type type, dialog_form form);

void draw_button(const dialog_item& button, bool focused);

// A field too short for its text shows the end. A focused one has the cursor after it.
void draw_field(const dialog_item& field, bool focused, std::string_view contents);

}  // namespace confr350
