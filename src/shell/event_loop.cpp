/*
 * Waits for one user action at a time and carries it out. Arrow keys move the highlight and redraw
 * two fields; other actions go through a key table or the place of a mouse press, and the whole
 * page is repainted after them. Keyboard and mouse meet in the same functions, so a command
 * behaves alike from either. The active field is shared with the page code through
 * active_parameter.
 */
#include "shell/event_loop.h"

#include "link/instrument_commands.h"
#include "pages/field_editing.h"
#include "pages/navigation.h"
#include "pages/page_display.h"
#include "recipes/dialog.h"
#include "recipes/printout.h"
#include "recipes/recipe_commands.h"
#include "shell/settings_dialog.h"
#include "ui/mouse.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

// A key belongs in one row only: the search does not stop at a match, so a second row would run a
// second command.
constexpr std::pair<key, command> command_keys[] = {
    {key::f1, command::load},         {key::f2, command::save},
    {key::f3, command::print},        {key::f4, command::receive},
    {key::f5, command::send},         {key::f10, command::settings},
    {key::page_up, command::page_up}, {key::page_down, command::page_down},
};

// An empty result means that the action is not a move and goes to answer() instead.
std::optional<direction> direction_of(action_code action) {
  switch (action) {
    case key::up: return direction::up;
    case key::down: return direction::down;
    case key::left: return direction::left;
    case key::right: return direction::right;
    default: return std::nullopt;
  }
}

void run(command chosen, connection& link) {
  switch (chosen) {
    case command::load: return restore_recipe();
    case command::save: return save_recipe();
    case command::print: return print_recipe();
    case command::receive: return instrument_to_configurator(link);
    case command::send: return write_recipe(link);
    case command::settings: return change_colors();
    case command::page_up: return pageup_func();
    case command::page_down: return pagedown_func();
    case command::exit: return;  // A press that means it arrives as ACTION_EXIT.
  }
}

// Fields are looked up before screen elements, so a field wins where both cover a place. Either
// button makes a field active, but only the left one opens it for editing.
void answer_press(mouse_state press, connection& link) {
  const bool left = (press.buttons & left_button) != 0;
  const bool right = (press.buttons & right_button) != 0;
  if (const scrnfield_entry* entry = field_at(press.place)) {
    active_parameter = &entry->field;
    // Shows the highlight on its new field before editing begins.
    repaint_page();
    if (left) edit_field(*entry);
  } else if (const c_function_entry* element = element_at(press.place)) {
    // With both buttons down, help wins within the legend. To the right of it the right button has
    // no effect and the left one still runs the command.
    if (right && press.place.column <= last_legend_column) {
      display_function_help(element->runs);
    } else if (left) {
      run(element->runs, link);
    }
  }
}

void answer(action_code action, connection& link) {
  if (action == ACTION_MOUSE) return answer_press(mouse_press, link);
  // Enter and Space become a left press on the active field's value, so editing has a single path.
  if (action == key::enter || action == key::space) {
    return answer_press({active_parameter->value_place(), left_button}, link);
  }
  for (const auto& [shortcut, chosen] : command_keys) {
    if (action == shortcut) run(chosen, link);
  }
}

// The commonest event draws only the two fields that it changes.
void walk(direction way) {
  // Refers to the field itself, not to the pointer, so it still means the old field after the
  // highlight has moved.
  const scrinfo& previous = *active_parameter;
  move_highlight(way);
  display_parameter(previous);
  display_parameter(*active_parameter);
}

}  // namespace

void run_event_loop(connection& link) {
  repaint_page();
  for (;;) {
    const action_code current_action = wait_for_user_action();
    // If the exit is not confirmed, the action goes on to answer(), which finds nothing to do, and
    // the repaint then removes the question.
    if (current_action == ACTION_EXIT && confirm_exit() == DLG_OK) return;
    if (const std::optional<direction> way = direction_of(current_action)) {
      walk(*way);
    } else {
      answer(current_action, link);
      repaint_page();
    }
  }
}

}  // namespace confr350
