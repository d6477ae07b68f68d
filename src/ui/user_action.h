// Keys, mouse presses and the break, merged into one stream of actions.
#pragma once

#include <functional>

#include "platform/events.h"

namespace confr350 {

// A key, or one of the two below.
using action_code = key;

inline constexpr action_code ACTION_EXIT = key::alt_x;
inline constexpr action_code ACTION_MOUSE{0xFFFF};  // The press is in `mouse_press`.

// The column of the bottom row at which the exit legend starts. The shell sets it.
inline std::function<int()> exit_legend_column = [] { return screen_columns; };

// The legend ends here; the page arrow lies beyond.
inline constexpr int last_legend_column = 77;

// For entries and boxes: a break is left pending until they have closed.
action_code wait_for_key_or_press();

// For the pages: a break, F7 and a left press on the exit legend all come as ACTION_EXIT.
action_code wait_for_user_action();

}  // namespace confr350
