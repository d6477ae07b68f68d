// The 80x25 text screen into which everything draws. Columns and rows count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace confr350 {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;

// One of the PC's 16 text colours. A background is one of the first 8.
using colour = std::uint8_t;

namespace colours {
inline constexpr colour black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, light_grey = 7,
                        dark_grey = 8, yellow = 14, white = 15;
}

constexpr colour as_foreground(int number) { return static_cast<colour>(number & 15); }
constexpr colour as_background(int number) { return static_cast<colour>(number & 7); }

struct position {
  int column = 1;
  int row = 1;

  bool operator==(const position&) const = default;
};

// All four edges belong to it.
struct rectangle {
  int left;
  int top;
  int right;
  int bottom;

  constexpr int width() const { return right - left + 1; }
  constexpr bool contains(position place) const {
    return place.column >= left && place.column <= right && place.row >= top && place.row <= bottom;
  }
};

inline constexpr rectangle whole_screen{1, 1, screen_columns, screen_rows};

struct alignas(4) cell {
  char character = ' ';
  colour foreground = colours::light_grey;
  colour background = colours::black;
};

class text_screen {
 public:
  // A place beyond the screen is taken as the nearest on it.
  void move_to(position place);
  void set_text_colour(colour foreground) { pen_.foreground = as_foreground(foreground); }
  void set_background(colour background) { pen_.background = as_background(background); }

  // Writes at the cursor and advances it. What passes the last column is dropped.
  void write(std::string_view line);
  void fill(rectangle area, cell with);
  void clear(rectangle area, colour background) { fill(area, {.background = background}); }

  const cell& at(position place) const { return cells_[index_of(place)]; }
  std::string row(int number) const;
  const auto& cells() const { return cells_; }
  position cursor() const { return cursor_; }

  bool cursor_shown = false;

 private:
  static int index_of(position place);

  std::array<cell, screen_columns * screen_rows> cells_{};
  position cursor_;
  cell pen_;
};

inline text_screen screen;

}  // namespace confr350
