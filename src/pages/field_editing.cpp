/*
 * Finds what lies under a press, and changes a field by the means its record names: a list, a
 * typed value or a typed line. The editor does the testing and storing; the code here gathers the
 * input and passes it on as a DO_APPLY request. Lists travel through the shared menu_options and
 * menu_index, which a DO_QUERY must fill first.
 */
#include "pages/field_editing.h"

#include <vector>

#include "pages/navigation.h"
#include "ui/line_entry.h"
#include "ui/list_box.h"
#include "ui/mouse.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

void mark_label(const scrnfield_entry& entry) {
  const colour mark = cs.general_bg == colours::red ? colours::yellow : colours::red;
  display_text(entry.field.label_place(), cs.general_bg, mark, entry.label.current());
}

void apply_noting_change(const scrinfo& field, typed_value entered) {
  // Comparing whole records also catches terms that an editor changes along with its own, while a
  // refused or repeated value leaves the flag alone.
  const config_record before_edit = cparms;
  field.editor({DO_APPLY, entered.value, entered.decimals});
  if (cparms != before_edit) save_before_exit = true;
}

void menu_select(const scrnfield_entry& entry, const menu_box& box) {
  const scrinfo& field = entry.field;
  field.editor({DO_QUERY});
  std::vector<std::string_view> rows;
  for (const option_item& option : menu_options) rows.push_back(option.current());

  wait_for_button_release();
  mark_label(entry);
  const int left = field.value_place().column;
  display_menu({left, box.top, left + box.width.current(), box.bottom}, menu_index, rows,
               [&field](int row) { apply_noting_change(field, {row}); });
}

void type_value(const scrnfield_entry& entry, entry_mode mode) {
  mark_label(entry);
  if (const auto typed = get_value(entry.field.value_place(), mode)) apply_noting_change(entry.field, *typed);
}

void type_line(const scrinfo& field) {
  if (const auto line = enter_string(field.value_place(), field.line_width(cs.language))) {
    field.editor({.action = DO_APPLY, .line = *line});
  }
}

}  // namespace

const scrnfield_entry* field_at(position place) {
  for (const scrnfield_entry& entry : scrnfield) {
    // is_selectable comes last, so it is asked only about a field of this page that was hit.
    if (entry.stands_on(current_page) && entry.field.value_area().contains(place) && is_selectable(entry.field)) {
      return &entry;
    }
  }
  return nullptr;
}

const c_function_entry* element_at(position place) {
  for (const c_function_entry& element : c_functions) {
    // A page arrow's area runs one column past its own, so the screen test comes first.
    if (whole_screen.contains(place) && element.field.current()->value_area().contains(place)) return &element;
  }
  return nullptr;
}

void edit_field(const scrnfield_entry& entry) {
  if (const auto* box = std::get_if<const menu_box*>(&entry.field.entry)) return menu_select(entry, **box);
  if (const auto* mode = std::get_if<entry_mode>(&entry.field.entry)) return type_value(entry, *mode);
  type_line(entry.field);
}

}  // namespace confr350
