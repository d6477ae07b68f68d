// The one-line entry in which the header's texts are typed.
#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace confr350 {

// Starts blank. Enter gives the text, filled to `width` with blanks; Esc and a mouse press give nothing.
std::optional<std::string> enter_string(position place, int width);

}  // namespace confr350
