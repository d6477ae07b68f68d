/*
 * Lets the user change colours, COM port, language and title screen on a copy of the settings.
 * Each round repaints the page, draws the panel over it and gives one action to the panel, which
 * alters only the copy. Enter, Esc or a press outside ends the dialog and makes the copy the
 * settings in force. Only Enter goes on to save them.
 */
#include "shell/settings_dialog.h"

#include <algorithm>

#include "model/defaults.h"
#include "shell/colour_items.h"
#include "ui/mouse.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

// The panel is centred by this width. In English the title line fills all 24 columns: 6 for its
// key and 18 for its text.
constexpr per_language<int> header_width{24, 32, 31};

// clang-format off
constexpr phrase header[] = {
    {"Set Colours",         "Réglage des couleurs",           "Farben einstellen"},
    {""},
    {"↑ ↓   Select Field",  "↑ ↓   Sélection du Champ",       "↑ ↓   Feld -Auswahl"},
    {"← →   Select Colour", "← →   Sélection de la couleur",  "← →   Farbe-Auswahl"},
    {"1 2   Select Com",    "1 2   Sélection du port de COM", "1 2   Schnittstellen-Auswahl"},
    {"I"},
    {"L"},
    {"D     Load Defaults", "D     Charger les défauts",      "D     Lade Standardeinstellung"},
};

constexpr phrase hints[] = {
    {"Enter Save & Exit",   "Enter Sauvegarder & Quitter",    "Enter Speichern und Ende"},
    {"Esc   Exit",          "Esc   Quitter",                  "Esc   Ende"},
};
// clang-format on

constexpr phrase language_str{"English", "Français", "Deutsch"};
// Padded with spaces to the length of the other form: 18 characters in English, 23 in French and
// German.
constexpr phrase intro_on_str{"Title Screen (On) ", "Présentation (Active)  ", "Schirm Titel (Active)  "};
constexpr phrase intro_off_str{"Title Screen (Off)", "Présentation (Inactive)", "Schirm Titel (Inactive)"};

// Edits a copy of the settings. It speaks the copy's language, but is drawn in the colours in force.
class settings_panel {
 public:
  settings_record edited = cs;

  // Row 20, between the panel and the hints, belongs to neither, so a press there closes the
  // dialog.
  bool covers(position place) const { return area().contains(place) || hint_strip().contains(place); }

  void draw() const {
    draw_box(area());
    draw_shadow(area());
    int row = area().top + 1;
    // The eight lines take rows 10 to 17. The fixed rows below depend on this order: the COM port
    // stands at 14, the title at 15, the language at 16, and the colour sample follows at 18.
    for (const phrase& line : header) write({margin(), row++}, line);
    write({margin() + 6, 15}, edited.title_screen != 0 ? intro_on_str : intro_off_str);
    write({margin() + 6, 16}, language_str);
    // The port is stored from 0 and shown from 1.
    display_text({78 - margin(), 14}, cs.screen_bg, colours::white, std::to_string(edited.com_port + 1));

    const colour_item& item = colour_items[item_];
    // The sample uses the colours of the copy, whereas the rest of the panel uses those in force.
    display_text({margin(), 18}, edited.*item.sample_bg, edited.*item.sample_fg,
                 padded(item.label.in(edited.language), screen_columns - 2 * margin()));
    draw_hints();
  }

  void answer(action_code action) {
    // Bound to the entry that was selected on arrival; an action either moves the selection or
    // changes a colour, so the two do not mix.
    colour& changed = edited.*colour_items[item_].changed();
    // Up goes towards the end of the table and Down towards its start. Both stop there and do not
    // wrap round.
    if (action == key::up) item_ = std::min<int>(item_ + 1, std::size(colour_items) - 1);
    if (action == key::down) item_ = std::max(item_ - 1, 0);
    if (action == key::right) changed = as_foreground(changed + 1);
    if (action == key::left) changed = as_foreground(changed - 1);

    const char typed = character_of(action);
    if (is_one_of(typed, "1234")) edited.com_port = static_cast<std::uint8_t>(typed - '1');
    if (is_one_of(typed, "Dd")) load_defaults(edited);
    if (is_one_of(typed, "Ii")) edited.title_screen = edited.title_screen == 0 ? 1 : 0;
    // Goes round the languages: the remainder brings the last one back to the first.
    if (is_one_of(typed, "Ll")) edited.language = language_id{(static_cast<int>(edited.language) + 1) % language_count};
  }

 private:
  // Follows the language of the copy, so the panel changes its width as soon as L is pressed.
  int margin() const { return centred_column(header_width.in(edited.language)); }
  rectangle area() const { return {margin() - 2, 9, screen_columns + 1 - margin(), 19}; }

  // The panel has no room for the hints, so they stand below it.
  rectangle hint_strip() const { return {area().left, area().bottom + 2, area().right, area().bottom + 3}; }

  void write(position place, const phrase& line) const {
    display_text(place, cs.menu_bg, colours::white, line.in(edited.language));
  }

  void draw_hints() const {
    // Two rows high, one for each hint; another hint needs a taller strip.
    const rectangle strip = hint_strip();
    screen.clear(strip, cs.menu_bg);
    draw_shadow(strip);
    int row = strip.top;
    for (const phrase& line : hints) write({margin(), row++}, line);
  }

  int item_ = 0;
};

void put_in_force(settings_record settings) {
  // A comment that is still the default is replaced by the default in the new language; one that
  // the user has written stays. This comes before `cs` changes, while the old language is still
  // the current one.
  if (cparms.comments.view() == default_comments.current()) {
    cparms.comments.assign(default_comments.in(settings.language));
  }
  // Works on this function's own copy, before it is put in force.
  reduce_colours(settings);
  cs = settings;
  set_mouse_color();
}

}  // namespace

void change_colors() {
  for (settings_panel panel;;) {
    // Clears away the previous panel, which may have been wider in another language.
    repaint_page();
    panel.draw();
    const action_code action = wait_for_user_action();
    const bool pressed_outside = action == ACTION_MOUSE && !panel.covers(mouse_press.place);
    if (action == key::enter || action == key::escape || pressed_outside) {
      put_in_force(panel.edited);
      // Saving comes after the settings are in force, so if it fails the bell rings but they still
      // apply to this run.
      if (action == key::enter && !save_settings()) ring_bell();
      return;
    }
    panel.answer(action);
  }
}

}  // namespace confr350
