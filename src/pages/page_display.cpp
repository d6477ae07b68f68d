/*
 * Paints a configuration page in layers, each over the one before: border, panels, headings,
 * fields, function captions and title. The border step clears the whole screen, so it has to come
 * first. What appears is decided by the tables, whose entries are tested against the page, while
 * colours come from the shared scheme `cs`. A single field can also be redrawn alone.
 */
#include "pages/page_display.h"

#include "pages/navigation.h"
#include "pages/page_tables.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

void tile(rectangle area, colour background, colour foreground, char32_t character) {
  screen.fill(area, {glyph(character), foreground, background});
}

// Row 1 is left open from column 29 to 51, between the two pieces of the top line; the centred
// title is written there later.
void draw_border() {
  const auto line = [](rectangle area, char32_t character) {
    tile(area, cs.screen_bg, cs.program_title_bg, character);
  };
  screen.clear(whole_screen, cs.screen_bg);
  line({2, 2, 2, 24}, U'│');
  line({79, 2, 79, 24}, U'│');
  line({2, 1, 2, 1}, U'┌');
  line({3, 1, 28, 1}, U'─');
  line({52, 1, 78, 1}, U'─');
  line({79, 1, 79, 1}, U'┐');
  line({2, 25, 2, 25}, U'└');
  line({3, 25, 78, 25}, U'─');
  line({79, 25, 79, 25}, U'┘');
}

// The header panel and the field panel. Without shadows they run into one.
void draw_panels() {
  screen.clear({4, 2, 76, 24}, cs.general_bg);
  tile({77, 2, 77, 24}, cs.screen_bg, cs.shadow_colour, U'█');
  if (cs.shadow_colour == cs.screen_bg) return;

  tile({4, 2, 76, 2}, cs.screen_bg, cs.general_bg, U'▄');
  tile({77, 2, 77, 2}, cs.screen_bg, cs.general_bg, U' ');
  tile({4, 7, 4, 7}, cs.screen_bg, cs.general_bg, U'▀');
  tile({5, 7, 76, 7}, cs.general_bg, cs.shadow_colour, U'▄');
  tile({77, 7, 77, 7}, cs.general_bg, cs.shadow_colour, U'█');
  tile({4, 8, 76, 8}, cs.general_bg, cs.screen_bg, U'▀');
  tile({77, 8, 77, 8}, cs.general_bg, cs.screen_bg, U'█');
  tile({4, 24, 4, 24}, cs.screen_bg, cs.shadow_colour, U' ');
  tile({5, 24, 77, 24}, cs.screen_bg, cs.shadow_colour, U'▀');
}

void draw_headings(page_id page) {
  static constexpr phrase page_word{" Page ", " Page ", "Seite "};
  display_text({70, 23}, cs.general_bg, cs.general_fg,
               page_word.current().str() + std::to_string(shown_page_number(page)));
  for (const c_text_entry& heading : c_text) {
    if (heading.page != page || !heading.is_shown()) continue;
    display_text(heading.place, cs.general_bg, cs.*heading.fg_colour, heading.words.current());
  }
}

void draw_fields(page_id page) {
  for (const scrnfield_entry& entry : scrnfield) {
    // The test itself draws the value: `display_parameter` runs only for fields on this page, and
    // its result then decides whether a label follows. An absent field gets none.
    if (!entry.stands_on(page) || display_parameter(entry.field) == FIELD_ABSENT) continue;
    display_text(entry.field.label_place(), cs.general_bg, cs.*entry.fg_colour, entry.label.current());
  }
}

}  // namespace

field_result display_parameter(const scrinfo& field) {
  // The editor is handed only the request, so the place and the colours have to be set on the
  // screen before it is called.
  screen.move_to(field.value_place());
  screen.set_background(&field == active_parameter ? cs.field_bg : cs.general_bg);
  screen.set_text_colour(cs.field_fg);
  return field.editor({DO_SHOW});
}

void display_page(page_id page) {
  draw_border();
  draw_panels();
  draw_headings(page);
  draw_fields(page);
  for (const c_function_entry& element : c_functions) {
    display_text(element.field.current()->label_place(), cs.*element.bg_colour, cs.*element.fg_colour,
                 element.caption.current());
  }
  // The title's length varies with product and language, so its column is worked out afresh on
  // each call.
  const text& title = product_titles[cparms.product_code].current();
  display_text({centred_column(title.length()), 1}, cs.program_title_bg, cs.program_title_fg, title);
  screen.cursor_shown = false;
}

}  // namespace confr350
