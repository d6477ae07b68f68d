/*
 * Sorts console events into a key queue, the latest mouse state and two flags, and shows the
 * current picture whenever a caller waits or keeps up; an end request is remembered by take_event
 * but thrown only by wait.
 */
#include "platform/input.h"

#include "platform/display.h"

namespace confr350 {

bool input_state::take_event(std::optional<instant> deadline) {
  const std::optional<input_event> event = ended_ ? std::nullopt : host.console->next_event(deadline);
  if (!event) return false;
  if (const auto* pressed = std::get_if<key>(&*event)) keys_.push_back(*pressed);
  if (const auto* moved = std::get_if<mouse_state>(&*event)) mouse_ = *moved;
  if (*event == input_event{console_request::user_break}) ctrl_c = true;
  if (*event == input_event{console_request::end}) ended_ = true;
  return true;
}

void input_state::wait(std::optional<instant> deadline) {
  host.console->show(current_picture(mouse_.place));
  take_event(deadline);
  if (ended_) throw program_ended{};
}

void input_state::keep_up() {
  // One fixed instant serves as the deadline for the whole loop.
  const instant now = host.clock->now();
  while (take_event(now)) continue;
  host.console->show(current_picture(mouse_.place));
}

std::optional<key> input_state::read_key() {
  if (keys_.empty()) return std::nullopt;
  const key first = keys_.front();
  keys_.pop_front();
  return first;
}

key input_state::wait_for_key() {
  for (;; wait()) {
    if (const std::optional<key> pressed = read_key()) return *pressed;
  }
}

std::optional<key> input_state::wait_for_key(instant deadline) {
  // A mouse event or a break also ends a wait, so this goes on until a key or the deadline comes.
  while (keys_.empty()) {
    wait(deadline);
    if (host.clock->now() >= deadline) break;
  }
  return read_key();
}

}  // namespace confr350
