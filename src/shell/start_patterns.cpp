/*
 * Chooses where each dot of the title begins, by one pattern for the chooser's whole life. Some
 * patterns are fixed points, some draw random places, and two of them count the dots already
 * started. Collapse and explosion also rewrite the caller's end of flight.
 */
#include "shell/start_patterns.h"

#include <utility>

#include "platform/display.h"

namespace confr350 {
namespace {

// The order gives the pattern numbers, 0 to 9. The two scatters have no case of their own and
// share the default.
enum pattern_name { scatter, two_corners, burst, collapse, scatter_again, quarters, rain, blocks, corners, explosion };

constexpr int width = graphics_screen::width;
constexpr int height = graphics_screen::height - 50;  // Random places keep clear of the hint.
constexpr pixel centre{width / 2, graphics_screen::height / 2};
constexpr pixel corner_pixels[] = {{1, 1}, {width - 1, 1}, {1, height}, {width - 1, height}};

}  // namespace

pixel start_chooser::set_start_position(pixel& flight_end) {
  // Draws again until a number suits, so some number below the limit must do so or the loop would
  // not end.
  const auto draw_until = [this](int limit, const auto& will_do) {
    for (;;) {
      if (const int number = random_below(limit); will_do(number)) return number;
    }
  };
  const auto in_half_of = [&](int limit, int end) {
    // With a limit of 100 and an end of 70, numbers below 50 are refused.
    return draw_until(limit, [=](int number) { return (number < limit / 2) == (end < limit / 2); });
  };
  const auto other_than = [&](int limit, int end) {
    return draw_until(limit, [=](int number) { return number != end; });
  };

  switch (pattern_) {
    case two_corners: return dots_started_++ % 2 == 0 ? pixel{width - 1, 1} : pixel{1, graphics_screen::height - 1};
    case burst: return centre;
    case collapse: flight_end = centre; return random_pixel();
    case quarters: return {in_half_of(width, flight_end.x), in_half_of(height, flight_end.y)};
    case rain: return {flight_end.x, 1};
    case blocks: return next_in_block();
    case corners: return corner_pixels[random_below(4)];
    // The dot starts at its place in the picture and flies off to a random one.
    case explosion: return std::exchange(flight_end, random_pixel());
    default: return {other_than(width, flight_end.x), other_than(height, flight_end.y)};
  }
}

// The generator keeps its default seed, so a pattern repeats the same numbers in each run.
int start_chooser::random_below(int limit) { return static_cast<int>(random_() % 32768) % limit; }

pixel start_chooser::random_pixel() { return {random_below(width), random_below(height)}; }

pixel start_chooser::next_in_block() {
  constexpr int across = 11;
  constexpr int down = 10;
  // A block holds 110 dots, and the next one gets a new random corner. Dot 23 stands 1 to the
  // right and 2 down, as 23 % 11 = 1 and 23 / 11 = 2.
  const int place = dots_started_++ % (across * down);
  if (place == 0) block_ = random_pixel();
  return {block_.x + place % across, block_.y + place / across};
}

}  // namespace confr350
