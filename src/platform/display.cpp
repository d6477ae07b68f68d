#include "platform/display.h"

#include <algorithm>

#include "platform/code_page.h"

namespace confr350 {
namespace {

const graphics_screen* graphics_on_show = nullptr;

// A cell has 2x4 braille dots. A dot is raised when any of the pixels that it stands for is set.
char16_t braille_at(const graphics_screen& graphics, position place) {
  constexpr int pixel_rows = graphics_screen::height / screen_rows;
  constexpr char16_t left_dots[] = {0x01, 0x02, 0x04, 0x40};
  constexpr char16_t right_dots[] = {0x08, 0x10, 0x20, 0x80};
  char16_t dots = 0;
  for (int y = 0; y < pixel_rows; ++y) {
    const int pixel_row = (place.row - 1) * pixel_rows + y;
    const std::uint8_t pixels = graphics.memory[pixel_row * graphics_screen::bytes_per_row + place.column - 1];
    const int dot_row = y * 4 / pixel_rows;
    if (pixels & 0xF0) dots |= left_dots[dot_row];
    if (pixels & 0x0F) dots |= right_dots[dot_row];
  }
  return dots == 0 ? u' ' : u'\u2800' | dots;
}

void add_graphics(picture& shown, const graphics_screen& graphics) {
  shown.palette = graphics.palette;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      picture_cell& target = shown.at({column, row});
      if (target.character == u' ') target = {braille_at(graphics, {column, row}), colours::white, colours::black};
    }
  }
}

}  // namespace

graphics_mode::graphics_mode() {
  screen = {};
  graphics_on_show = this;
}

graphics_mode::~graphics_mode() {
  screen = {};
  graphics_on_show = nullptr;
}

picture current_picture(position mouse) {
  picture shown;
  std::ranges::transform(screen.cells(), shown.cells.begin(), [](const cell& source) {
    return picture_cell{to_unicode(source.character), source.foreground, source.background};
  });
  if (graphics_on_show) add_graphics(shown, *graphics_on_show);
  if (pointer.hidden == 0 && whole_screen.contains(mouse)) shown.at(mouse).background = pointer.background;
  if (screen.cursor_shown && whole_screen.contains(screen.cursor())) shown.cursor = screen.cursor();
  return shown;
}

}  // namespace confr350
