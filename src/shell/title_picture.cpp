#include "shell/title_picture.h"

#include <string_view>

#include "platform/display.h"

namespace confr350 {
namespace {

// Each '#' is a square of 8x7 pixels, and the screen has room for 80x48 of them. All rows are of one length.
// clang-format off
constexpr std::string_view drawing[] = {
    "                             ####  #######    ######   ########   ###### ",
    "                            #####  ########  ########  ########  ########",
    "                            ##     ##    ##  ##    ##  ##        ##    ##",
    " #####    #####   ## ###   #####   ##    ##        ##  ##        ##    ##",
    "#######  #######  #######  #####   ##    ##    #####   #######   ##    ##",
    "##   ##  ##   ##  ###  ##   ##     ########    #####   ########  ##    ##",
    "##       ##   ##  ##   ##   ##     #######         ##        ##  ##    ##",
    "##       ##   ##  ##   ##   ##     ##  ##          ##        ##  ##    ##",
    "##   ##  ##   ##  ##   ##   ##     ##  ###   ##    ##  ##    ##  ##    ##",
    "#######  #######  ##   ##   ##     ##   ###  ########  ########  ########",
    " #####    #####   ##   ##   ##     ##    ##   ######    ######    ###### ",
};
// clang-format on

// A square is four spots, one for each braille dot that it covers. That keeps the picture within `most_dots`.
constexpr std::uint8_t square[] = {0x00, 0x66, 0x66, 0x00, 0x66, 0x66, 0x00};

}  // namespace

std::vector<image_byte> title_picture() {
  constexpr int square_height = std::size(square);
  constexpr int top = (graphics_screen::height / square_height - std::size(drawing)) / 2 - 1;
  constexpr std::size_t left = (graphics_screen::bytes_per_row - drawing[0].size()) / 2;

  std::vector<image_byte> ti;
  int y = top * square_height;
  for (const std::string_view row : drawing) {
    for (const std::uint8_t bits : square) {
      for (std::size_t x = 0; x < row.size() && bits != 0; ++x) {
        if (row[x] == '#')
          ti.push_back({static_cast<std::uint16_t>(y * graphics_screen::bytes_per_row + left + x), bits});
      }
      ++y;
    }
  }
  return ti;
}

}  // namespace confr350
