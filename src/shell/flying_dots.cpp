/*
 * Animates a picture pixel by pixel in one-bit graphics memory. The constructor makes a dot for
 * each lit pixel, with a start, a line to follow and a target. Each pass of advance() erases a
 * dot, draws it one step further, or settles it and drops it from the list. Settled pixels stay in
 * memory, and passing dots leave them alone.
 */
#include "shell/flying_dots.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "shell/start_patterns.h"

namespace confr350 {
namespace {

constexpr int bytes_per_row = graphics_screen::bytes_per_row;
// The highest bit of a byte is its leftmost pixel.
constexpr std::uint8_t leftmost = 0x80;
constexpr std::uint8_t rightmost = 0x01;

dot dot_between(pixel start, pixel end) {
  const int dx = std::abs(start.x - end.x);
  const int dy = std::abs(start.y - end.y);
  const heading across = end.x > start.x ? heading::right : heading::left;
  const heading along = end.y > start.y ? heading::down : heading::up;

  dot flyer;
  flyer.pos = static_cast<std::uint16_t>(start.y * bytes_per_row + start.x / 8);
  // For x = 13 the byte is 1 within its row and the mask is 0x80 >> 5, or 0x04.
  flyer.pixel_mask = leftmost >> start.x % 8;
  flyer.step_fn = dy < dx ? step_routine{across, along} : step_routine{along, across};
  // If start and end coincide there is no division by zero: the default of one step stays, and the
  // dot tries to settle on its first pass.
  if (const auto [minor, major] = std::minmax(dx, dy); major > 0) {
    // The share of minor to major steps, scaled to 16 bits. For 100 across and 25 down it is 25 *
    // 65535 / 100 = 16383.
    flyer.slope = static_cast<std::uint16_t>(minor * 0xFFFF / major);
    flyer.steps = static_cast<std::uint16_t>(major);
  }
  return flyer;
}

void move(dot& flyer, heading way) {
  switch (way) {
    case heading::left:
      // The byte changes only when the bit is about to wrap round to its other end.
      if (flyer.pixel_mask == leftmost) --flyer.pos;
      flyer.pixel_mask = std::rotl(flyer.pixel_mask, 1);
      break;
    case heading::right:
      if (flyer.pixel_mask == rightmost) ++flyer.pos;
      flyer.pixel_mask = std::rotr(flyer.pixel_mask, 1);
      break;
    case heading::up: flyer.pos -= bytes_per_row; break;
    case heading::down: flyer.pos += bytes_per_row; break;
  }
}

void step(dot& flyer) {
  move(flyer, flyer.step_fn.major);
  flyer.err += flyer.slope;
  // The 16-bit sum has wrapped if it is less than what was added. With a slope of 16383, `err`
  // goes 32767, 49150, 65533, 16380, so the third step is the first to move along the minor axis.
  if (flyer.err < flyer.slope) move(flyer, flyer.step_fn.minor);
}

// True once the dot has settled.
bool fly(dot& flyer, std::vector<std::uint8_t>& memory) {
  if (flyer.steps > 0) {
    // Erases first, so that the dot does not take its own old pixel for one lit by another.
    memory[flyer.last_pos] ^= flyer.drawn_bits;
    if (--flyer.steps > 0) {
      flyer.last_pos = flyer.pos;
      flyer.drawn_bits = flyer.pixel_mask & ~memory[flyer.pos];
      memory[flyer.pos] |= flyer.pixel_mask;
      step(flyer);
      return false;
    }
  }
  // A dot in passing has lit the pixel, and will clear it again.
  if ((memory[flyer.target_pos] & flyer.target_mask) != 0) return false;
  memory[flyer.target_pos] |= flyer.target_mask;
  return true;
}

}  // namespace

flying_dots::flying_dots(std::span<const image_byte> ti, int pattern) {
  start_chooser chooser(pattern);
  for (const auto [offset, bits] : ti) {
    // An end that the pattern moves stays moved for the rest of the byte.
    pixel flight_end{offset % bytes_per_row * 8, offset / bytes_per_row};
    for (std::uint8_t mask = leftmost; mask != 0 && dots_.size() < most_dots; mask >>= 1, ++flight_end.x) {
      if ((bits & mask) == 0) continue;
      // Must come before the dot is made, since the call may also move flight_end.
      const pixel start = chooser.set_start_position(flight_end);
      dot& flyer = dots_.emplace_back(dot_between(start, flight_end));
      // Taken from the picture and not from flight_end, so the dot settles in its proper place
      // even if its flight ended elsewhere.
      flyer.target_pos = offset;
      flyer.target_mask = mask;
    }
  }
}

int flying_dots::longest_flight() const { return dots_.empty() ? 0 : std::ranges::max(dots_, {}, &dot::steps).steps; }

void flying_dots::advance(graphics_screen& graphics) {
  auto still_flying = dots_.begin();
  for (dot& flyer : dots_) {
    // Dots still flying are moved forward over settled ones in the same vector, in their old
    // order; the leftover tail is then cut off.
    if (!fly(flyer, graphics.memory)) *still_flying++ = flyer;
  }
  dots_.erase(still_flying, dots_.end());
}

void flying_dots::draw_screen(graphics_screen& graphics) const {
  for (const dot& flyer : dots_) graphics.memory[flyer.target_pos] |= flyer.target_mask;
}

}  // namespace confr350
