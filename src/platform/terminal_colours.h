// The terminal's nearest colour to one of ours.
#pragma once

#include "platform/picture.h"

namespace confr350 {

// The number, on a terminal with that many colours, of an entry of the palette. With fewer than 256 colours it is
// the ANSI colour of the same name; above 7 that is a bright one, which an 8-colour terminal shows as bold.
int terminal_colour(colour entry, const colour_palette& palette, int terminal_colours);

// White and yellow cannot be read there, and give way to black and blue.
colour legible_on_white(colour ink);

}  // namespace confr350
