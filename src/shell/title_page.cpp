/*
 * Clears the screen and writes the title lines centred in the current language, on every second
 * row from 2 to 14. The phrases of one space draw nothing visible but keep their rows, which sets
 * the last line apart from the title.
 */
#include "shell/title_page.h"

#include "settings/language.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

// clang-format off
constexpr phrase title_str[] = {
    {"P350/T350/R350 Series Configurator", "Configurator Series P350/T350/R350", "P350/T350/R350 Serie Konfigurator"},
    {"Version 5.00"},
    {"Recipes for temperature controllers", "Recettes pour régulateurs de température", "Rezepte für Temperaturregler"},
    {" "},
    {" "},
    {" "},
    {"Searching", "Recherche", "Suche"},
};
// clang-format on

}  // namespace

void draw_title_page() {
  screen.clear(whole_screen, cs.general_bg);
  int row = 0;
  for (const phrase& line : title_str) {
    row += 2;
    display_text({centred_column(line.current().length()), row}, cs.general_bg, colours::white, line.current());
  }
}

}  // namespace confr350
