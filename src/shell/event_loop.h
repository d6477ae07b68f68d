// Turns the user's keys and presses into edits and commands.
#pragma once

#include "link/connection.h"

namespace confr350 {

// Returns when the user has confirmed the exit.
void run_event_loop(connection& link);

}  // namespace confr350
