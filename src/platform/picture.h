// What a console is asked to show: the screen in Unicode, with the colours behind its colour numbers.
#pragma once

#include <array>
#include <optional>

#include "platform/screen.h"

namespace confr350 {

// Each component runs from 0 to 63.
struct rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const rgb&) const = default;
};

// One of the 64 colours of an EGA display, whose bits are r g b R G B: a third and two thirds of each component.
constexpr rgb ega_colour(int value) {
  const auto component = [value](int bit) { return (value >> bit & 1) * 42 + (value >> (bit + 3) & 1) * 21; };
  return {component(2), component(1), component(0)};
}

using colour_palette = std::array<rgb, 16>;

inline constexpr colour_palette pc_palette = {
    ega_colour(0),  ega_colour(1),  ega_colour(2),  ega_colour(3),  ega_colour(4),  ega_colour(5),
    ega_colour(20), ega_colour(7),  ega_colour(56), ega_colour(57), ega_colour(58), ega_colour(59),
    ega_colour(60), ega_colour(61), ega_colour(62), ega_colour(63),
};

// Four bytes without padding, so that whole rows can be compared at once.
struct picture_cell {
  char16_t character = u' ';
  colour foreground = colours::light_grey;
  colour background = colours::black;

  bool operator==(const picture_cell&) const = default;
};

struct picture {
  std::array<picture_cell, screen_columns * screen_rows> cells{};
  colour_palette palette = pc_palette;
  std::optional<position> cursor;

  picture_cell& at(position place) { return cells[(place.row - 1) * screen_columns + place.column - 1]; }
  const picture_cell& at(position place) const { return cells[(place.row - 1) * screen_columns + place.column - 1]; }
};

}  // namespace confr350
