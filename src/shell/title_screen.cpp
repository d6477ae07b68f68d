/*
 * Plays the animated title in graphics mode. The picture's dots fly in at a pace set by the clock,
 * a key can cut the flight short, and a further wait for a key comes before the fade to black. The
 * dots are prepared before graphics mode begins.
 */
#include "shell/title_screen.h"

#include <algorithm>

#include "platform/input.h"
#include "shell/flying_dots.h"
#include "shell/start_patterns.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

constexpr colour sky = 0;
constexpr colour ink = 15;

constexpr int flight_frames = 50;
constexpr auto flight_frame = 40ms;
constexpr int fade_steps_per_frame = 7;
constexpr auto fade_frame = 50ms;

// Leaves only the hint.
void clrscr(graphics_screen& graphics) {
  constexpr std::string_view hint = "Press any key to abort title page.";
  std::ranges::fill(graphics.memory, 0);
  display_text({centred_column(length_of(hint)), screen_rows}, sky, colours::yellow, hint);
}

// False if a key cut it short.
bool play_flight(flying_dots flight, graphics_screen& graphics) {
  // The longest flight is spread over 50 frames of 40 ms, or two seconds.
  const int passes = std::max(flight.longest_flight(), 1);
  const instant start = host.clock->now();
  for (int frame = 1, pass = 0; !flight.dots().empty(); ++frame) {
    // With 600 passes, frame 1 makes 12 and frame 50 reaches 600. Later frames go on for dots
    // still waiting for their pixel.
    for (; pass < passes * frame / flight_frames; ++pass) flight.advance(graphics);
    // Counted from the start and not from the last frame, so delays do not add up.
    if (input.wait_for_key(start + frame * flight_frame)) return false;
  }
  return true;
}

void fade(colour_palette& palette) {
  while (palette[ink] != rgb{} || palette[sky] != rgb{}) {
    for (rgb* shade : {&palette[ink], &palette[sky]}) {
      // Stops at 0, since a negative component would never equal the black that ends the loop.
      for (int* component : {&shade->red, &shade->green, &shade->blue}) {
        *component = std::max(0, *component - fade_steps_per_frame);
      }
    }
    // A wait may end early, so the loop checks the clock again.
    const instant next_frame = host.clock->now() + fade_frame;
    while (host.clock->now() < next_frame) input.wait(next_frame);
  }
}

}  // namespace

void draw_title_screen() {
  if (!host.console->can_show_graphics()) return;
  const auto pattern = static_cast<int>(host.clock->since_1970().count() % start_chooser::pattern_count);
  const flying_dots flight(title_picture(), pattern);

  graphics_mode graphics;
  graphics.palette[sky] = ega_colour(0x01);
  graphics.palette[ink] = ega_colour(0x0B);
  clrscr(graphics);
  // The flight is passed as a copy, so this one still has all its dots for drawing the finished
  // picture.
  if (!play_flight(flight, graphics)) {
    clrscr(graphics);
    flight.draw_screen(graphics);
  }
  input.wait_for_key();
  fade(graphics.palette);
}

}  // namespace confr350
