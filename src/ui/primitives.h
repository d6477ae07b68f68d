// The strokes from which every box, button and dialog is drawn, in the colours in force.
#pragma once

#include <functional>
#include <string_view>

#include "platform/screen.h"
#include "platform/text.h"

namespace confr350 {

// Draws the current page afresh, which removes whatever box stood on it. The shell sets it.
inline std::function<void()> repaint_page = [] {};

// The column at which a line of that width starts when it is centred.
constexpr int centred_column(int width) { return (screen_columns - width) / 2; }

// A title between its two marks.
std::string marked_title(std::string_view title);

void display_text(position place, colour background, colour foreground, std::string_view line);

// A button or a dialog's field, with its shadow.
void display_string(position place, bool active, std::string_view line);

// The cells in which a press hits a button: its own, and the shadow's at its end.
constexpr rectangle button_area(position place, int width) {
  return {place.column, place.row, place.column + width, place.row};
}

// A filled box whose frame stands one column inside its left and right edges.
void draw_box(rectangle area);
void draw_shadow(rectangle area);

// A framed box of three rows around one line, with its shadow.
void draw_line_box(int left, int top, int right, std::string_view line);

// An unframed box with a title row and a shadow, as the dialogs and the progress box have.
void draw_titled_panel(rectangle area, std::string_view title);

// The screen as it is, to be put back when a box has gone.
inline text_screen getimage() { return screen; }
inline void putimage(const text_screen& image) { screen = image; }

}  // namespace confr350
