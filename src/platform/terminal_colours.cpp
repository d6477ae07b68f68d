#include "platform/terminal_colours.h"

#include <algorithm>
#include <cstdlib>

namespace confr350 {
namespace {

constexpr int cube_levels[] = {0, 95, 135, 175, 215, 255};

int to_byte(int component) { return component * 255 / 63; }

int nearest_cube_level(int component) {
  const auto distance = [component](int level) { return std::abs(level - to_byte(component)); };
  return static_cast<int>(std::ranges::min_element(cube_levels, {}, distance) - cube_levels);
}

// Colours 0 to 15 follow the user's theme. The 6x6x6 cube from 16 and the greys from 232 do not.
int nearest_of_256(rgb wanted) {
  const int brightness = to_byte(wanted.red);
  const bool grey = wanted.red == wanted.green && wanted.red == wanted.blue;
  if (grey && brightness > 3 && brightness < 243) return 232 + (brightness - 3) / 10;
  return 16 + 36 * nearest_cube_level(wanted.red) + 6 * nearest_cube_level(wanted.green) +
         nearest_cube_level(wanted.blue);
}

}  // namespace

int terminal_colour(colour entry, const colour_palette& palette, int terminal_colours) {
  const rgb wanted = palette[entry];
  if (terminal_colours >= 1 << 24) return to_byte(wanted.red) << 16 | to_byte(wanted.green) << 8 | to_byte(wanted.blue);
  if (terminal_colours >= 256) return nearest_of_256(wanted);
  // The PC has blue in bit 0 and red in bit 2; ANSI has them the other way round.
  return (entry & 0b1010) | (entry & 1) << 2 | (entry >> 2 & 1);
}

colour legible_on_white(colour ink) {
  switch (ink) {
    case colours::white: return colours::black;
    case colours::yellow: return colours::blue;
    default: return ink;
  }
}

}  // namespace confr350
