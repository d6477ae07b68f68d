// The pixels of a picture, each flying along a straight line to its place.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display.h"
#include "shell/title_picture.h"

namespace confr350 {

enum class heading : std::uint8_t { left, right, up, down };

// A step is one pixel along the major axis, and now and then one along the minor.
struct step_routine {
  heading major;
  heading minor;
};

struct dot {
  std::uint16_t pos = 0;
  std::uint16_t err = 0x7FFF;
  std::uint16_t slope = 0xFFFF;  // Added to `err` at each step; a carry is a move along the minor axis.
  std::uint16_t steps = 1;
  step_routine step_fn{};
  std::uint16_t last_pos = 0;
  std::uint8_t pixel_mask = 0;
  std::uint8_t drawn_bits = 0;  // What it lit at `last_pos`. It never clears a pixel that it did not light.
  std::uint16_t target_pos = 0;
  std::uint8_t target_mask = 0;
};

class flying_dots {
 public:
  static constexpr std::size_t most_dots = 7999;

  flying_dots(std::span<const image_byte> ti, int pattern);

  // Those that have not settled yet.
  const std::vector<dot>& dots() const { return dots_; }
  int longest_flight() const;

  // One pass: every dot takes a step, or settles if it has arrived and its pixel is free.
  void advance(graphics_screen& graphics);

  // Puts every dot in its place at once.
  void draw_screen(graphics_screen& graphics) const;

 private:
  std::vector<dot> dots_;
};

}  // namespace confr350
