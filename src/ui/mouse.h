// The mouse as the input loops see it: presses that repeat while a button is held, and the pointer.
#pragma once

#include "platform/devices.h"

namespace confr350 {

// The last press event.
inline mouse_state mouse_press;

void init_mouse();
void set_mouse_color();
void show_mouse();
void hide_mouse();

struct mouse_poll {
  mouse_state now;
  bool press_due;      // A button has gone down, or has been held long enough to repeat.
  bool left_released;  // Since the poll before.
};

// Every loop polls through here, so a press that one of them has seen is not new to the next.
mouse_poll poll_mouse();

// True, with the press in `mouse_press`, when a press event is due.
bool mouse_pressed();

// For a pass that found nothing: sleeps until there is input or a held button repeats.
void wait_for_input();

// Returns as soon as no button is down.
void wait_for_button_release();

}  // namespace confr350
