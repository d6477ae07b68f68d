/*
 * Waits for the next key or mouse press and gives either as one action code. Both waits share one
 * poll, which asks the mouse first, and they sleep only after it has found nothing.
 */
#include "ui/user_action.h"

#include <utility>

#include "platform/input.h"
#include "ui/mouse.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

std::optional<action_code> poll_action() { return mouse_pressed() ? ACTION_MOUSE : input.read_key(); }

bool asks_to_exit(action_code action) {
  if (action != ACTION_MOUSE) return action == key::f7;
  const rectangle exit_legend{exit_legend_column(), screen_rows, last_legend_column, screen_rows};
  return (mouse_press.buttons & left_button) != 0 && exit_legend.contains(mouse_press.place);
}

}  // namespace

action_code wait_for_key_or_press() {
  for (;; wait_for_input()) {
    if (const auto action = poll_action()) return *action;
  }
}

action_code wait_for_user_action() {
  for (;; wait_for_input()) {
    // Read and cleared in one step, so one break gives one exit, and it goes before any waiting
    // key.
    if (std::exchange(input.ctrl_c, false)) {
      repaint_page();
      return ACTION_EXIT;
    }
    if (const auto action = poll_action()) return asks_to_exit(*action) ? ACTION_EXIT : *action;
  }
}

}  // namespace confr350
