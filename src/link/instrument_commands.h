// The user's side of the link: the detection at the start, Receive and Send.
#pragma once

#include "link/connection.h"

namespace confr350 {

// Fills the recipe from the instrument, or with the defaults of a family that the user picks.
void check_for_instrument_connected(connection& link);

void instrument_to_configurator(connection& link);
void write_recipe(connection& link);

}  // namespace confr350
