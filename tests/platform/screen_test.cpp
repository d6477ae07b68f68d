/*
 * Checks the three steps from a PC text screen to a modern terminal: code page bytes to Unicode
 * and back, the grid of 80 by 25 cells, and the choice of terminal colours for the 16 PC ones.
 */
#include <gmock/gmock.h>

#include "platform/terminal_colours.h"
#include "platform/text.h"

namespace confr350 {
namespace {

TEST(code_page, has_the_pc_bytes_and_never_gives_a_control_code) {
  EXPECT_EQ(std::string_view(text("éÜß∞°│↑↓↨∙▄▀")), "\x82\x9A\xE1\xEC\xF8\xB3\x18\x19\x17\xF9\xDC\xDF");
  for (int number = 1; number < 256; ++number) {
    const std::string byte{static_cast<char>(number)};
    const char32_t character = to_unicode(byte[0]);
    // Leaves out 0x00 to 0x1F and 0x7F to 0x9F, which a terminal would obey instead of showing.
    EXPECT_TRUE((character >= 0x20 && character < 0x7F) || character >= 0xA0) << number;
    EXPECT_EQ(from_utf8(to_utf8(byte)), byte);
  }
}

TEST(text_screen, drops_what_passes_the_edge_and_takes_places_beyond_it_as_the_last) {
  text_screen grid;
  // Background 9 comes back as 1, as there are 8 backgrounds. Row 30 becomes 25, and from column
  // 78 there is room for "abc".
  grid.set_background(9);
  grid.move_to({78, 30});
  grid.write("abcdef");
  EXPECT_EQ(grid.row(25), std::string(77, ' ') + "abc");
  EXPECT_EQ(grid.at({80, 25}).background, 1);
}

TEST(terminal_colours, are_the_pcs_own_with_256_and_the_ansi_namesakes_with_fewer) {
  std::vector<int> of_256;
  std::vector<int> of_16;
  for (colour entry = 0; entry < 16; ++entry) {
    of_256.push_back(terminal_colour(entry, pc_palette, 256));
    of_16.push_back(terminal_colour(entry, pc_palette, 16));
  }
  // Cube colours are 16 + 36 * red + 6 * green + blue: entry 6 gives 130, which is red 3, green 1,
  // blue 0.
  EXPECT_EQ(of_256, (std::vector{16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231}));
  EXPECT_EQ(of_16, (std::vector{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15}));
}

}  // namespace
}  // namespace confr350
