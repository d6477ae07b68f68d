/*
 * Paints text, boxes and shadows onto the shared `screen`, in colours that are read from the
 * settings at each call. The larger shapes are put together from display_text, and the later
 * stroke covers the earlier. A shadow falls outside its area and takes on the background it finds
 * there, so what lies behind a box must be drawn first.
 */
#include "ui/primitives.h"

#include "settings/settings_record.h"

namespace confr350 {
namespace {

colour getbkcolor(position place) { return screen.at(place).background; }

}  // namespace

std::string marked_title(std::string_view title) {
  constexpr char mark = glyph(U'∞');
  return std::string{mark, ' '}.append(title).append({' ', mark});
}

void display_text(position place, colour background, colour foreground, std::string_view line) {
  screen.move_to(place);
  screen.set_background(background);
  screen.set_text_colour(foreground);
  screen.write(line);
}

void display_string(position place, bool active, std::string_view line) {
  display_text(place, active ? cs.active_button_bg : cs.inactive_button_bg, cs.button_fg, line);
  draw_shadow({place.column, place.row, place.column + length_of(line) - 1, place.row});
}

void draw_box(rectangle area) {
  const auto draw_row = [&area](int row, char left, char between, char right) {
    // A margin and a frame line on each side take four cells, so a width of 10 leaves 6 between
    // them; the width must be at least 4.
    display_text({area.left, row}, cs.menu_bg, cs.screen_bg,
                 std::string{' ', left}.append(area.width() - 4, between).append({right, ' '}));
  };
  draw_row(area.top, glyph(U'┌'), glyph(U'─'), glyph(U'┐'));
  for (int row = area.top + 1; row < area.bottom; ++row) draw_row(row, glyph(U'│'), ' ', glyph(U'│'));
  draw_row(area.bottom, glyph(U'└'), glyph(U'─'), glyph(U'┘'));
}

void draw_shadow(rectangle area) {
  // A shadow in the screen's own background colour is left out altogether.
  if (cs.shadow_colour == cs.screen_bg) return;
  const int beside = area.right + 1;
  const int below = area.bottom + 1;
  // The half blocks keep the background already there, so drawing the same shadow again, as
  // buttons do at each key, changes nothing.
  display_text({beside, area.top}, getbkcolor({beside, area.top}), cs.shadow_colour, text("▄"));
  for (int row = area.top + 1; row < below; ++row) display_text({beside, row}, cs.shadow_colour, cs.shadow_colour, " ");
  // Shifted by one: under columns 5 to 14 it covers 6 to 15. The background of the corner cell
  // serves for the whole row.
  display_text({area.left + 1, below}, getbkcolor({beside, below}), cs.shadow_colour,
               std::string(area.width(), glyph(U'▀')));
}

void draw_line_box(int left, int top, int right, std::string_view line) {
  const rectangle area{left, top, right, top + 2};
  draw_box(area);
  display_text({left + 2, top + 1}, cs.help_text_bg, cs.help_text_fg, line);
  draw_shadow(area);
}

void draw_titled_panel(rectangle area, std::string_view title) {
  screen.clear(area, cs.help_text_bg);
  display_text({area.left, area.top}, cs.help_title_bg, cs.help_title_fg, centred(title, area.width()));
  draw_shadow(area);
}

}  // namespace confr350
