#include "ui/mouse.h"

#include <utility>

#include "platform/display.h"
#include "platform/input.h"
#include "settings/settings_record.h"

namespace confr350 {
namespace {

constexpr auto first_repeat = 500ms;
constexpr auto next_repeat = 50ms;

int mouse_held = 0;  // The buttons that were down at the last poll.
instant goal;        // When they repeat.

}  // namespace

void init_mouse() {
  mouse_held = 0;
  pointer = {};
  set_mouse_color();
}

void set_mouse_color() { pointer.background = as_background(cs.pointer_bg); }
void show_mouse() { --pointer.hidden; }
void hide_mouse() { ++pointer.hidden; }

mouse_poll poll_mouse() {
  // After slow work the release may long have come, and only be waiting its turn.
  if (mouse_held != 0 && host.clock->now() >= goal) input.keep_up();

  const mouse_state mouse = input.mouse();
  const int held_before = std::exchange(mouse_held, mouse.buttons);
  const instant now = host.clock->now();
  const bool press_due = mouse.buttons != 0 && (held_before == 0 || now >= goal);
  if (press_due) goal = now + (held_before == 0 ? first_repeat : next_repeat);
  return {mouse, press_due, (held_before & ~mouse.buttons & left_button) != 0};
}

bool mouse_pressed() {
  const mouse_poll poll = poll_mouse();
  if (poll.press_due) mouse_press = poll.now;
  return poll.press_due;
}

void wait_for_input() { input.wait(mouse_held != 0 ? std::optional(goal) : std::nullopt); }

void wait_for_button_release() {
  while (poll_mouse().now.buttons != 0) input.wait();
}

}  // namespace confr350
