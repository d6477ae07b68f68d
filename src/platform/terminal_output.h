// The terminal's screen and modes, taken from the user and given back. This is where ncurses is used.
#pragma once

#include <optional>

#include "platform/picture.h"

namespace confr350 {

class terminal_output {
 public:
  // Throws std::runtime_error if there is no terminal that will do.
  terminal_output();
  terminal_output(const terminal_output&) = delete;
  terminal_output& operator=(const terminal_output&) = delete;
  ~terminal_output();

  // Takes the terminal, or takes it anew, at its present size, and paints the last picture whole.
  void take();
  void give_back();
  bool is_taken() const { return taken_; }

  bool is_large_enough() const;
  void ask_to_grow() const;
  void say_size_needed() const;

  // Sends what differs from the last picture.
  void draw(const picture& next);
  void ring_bell() const;
  bool can_show_graphics() const;

  // Where a cell of the terminal lies on our screen, which is centred in it.
  position to_screen(position on_terminal) const;

 private:
  // `painted` is what the terminal already shows, in the same palette; without it everything is painted.
  void paint(const picture& next, const picture* painted);
  void paint_cell(position place, const picture& next) const;
  position margin() const;

  std::optional<picture> shown_;
  int columns_ = 0;
  int rows_ = 0;
  int colours_ = 0;
  std::array<int, 16> inks_{};  // The terminal's colour for each entry of the palette.
  bool grey_is_pale_ = false;   // A terminal's own light grey is all but white.
  bool taken_ = false;
};

}  // namespace confr350
