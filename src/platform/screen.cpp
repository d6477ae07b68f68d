/*
 * Keeps the screen as one row-by-row array of cells, into which write and fill draw after clamping
 * places to the screen.
 */
#include "platform/screen.h"

#include <algorithm>

namespace confr350 {
namespace {

position nearest_on_screen(position place) {
  return {std::clamp(place.column, 1, screen_columns), std::clamp(place.row, 1, screen_rows)};
}

}  // namespace

// The last cell, column 80 of row 25, gives 24 * 80 + 79 = 1999.
int text_screen::index_of(position place) {
  const auto [column, row] = nearest_on_screen(place);
  return (row - 1) * screen_columns + column - 1;
}

void text_screen::move_to(position place) { cursor_ = nearest_on_screen(place); }

void text_screen::write(std::string_view line) {
  // From column 78 there is room for 81 - 78 = 3 characters. A full row leaves the cursor at
  // column 81, where the next write has room for none.
  line = line.substr(0, screen_columns + 1 - cursor_.column);
  std::ranges::transform(line, cells_.begin() + index_of(cursor_),
                         [pen = pen_](char character) { return cell{character, pen.foreground, pen.background}; });
  cursor_.column += static_cast<int>(line.size());
}

void text_screen::fill(rectangle area, cell with) {
  with = {with.character, as_foreground(with.foreground), as_background(with.background)};
  for (int row = area.top; row <= area.bottom; ++row) {
    std::fill(cells_.begin() + index_of({area.left, row}), cells_.begin() + index_of({area.right, row}) + 1, with);
  }
}

std::string text_screen::row(int number) const {
  std::string line;
  for (int column = 1; column <= screen_columns; ++column) line += at({column, number}).character;
  return line;
}

}  // namespace confr350
