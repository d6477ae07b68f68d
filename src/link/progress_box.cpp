#include "link/progress_box.h"

#include "settings/language.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

struct progress_text {
  phrase title;
  phrase words;
};

constexpr phrase upload_title{"Instrument Upload", "Chargement", "Empfangen vom Regler"};
constexpr phrase download_title{"Instrument Download", "Déchargement", "Senden zum Regler"};

// clang-format off
constexpr progress_text help_string[] = {
    {upload_title,   {"Reading parameters from instrument:", "Lecture des parametres:     ",   "Empfange Parameter vom Regler"}},
    {download_title, {"Writing parameters to instrument:",   "Ecriture des parametres dans: ", "Sende Parameter zum Regler"}},
    {upload_title,   {"Preparing to read from instrument.",  "Prêt à lire.",                   "Empfangen vom Regler vorbereiten"}},
    {download_title, {"Preparing to write to instrument.",   "Prêt à écrire.",                 "Senden zum Regler vorbereiten"}},
};
// clang-format on

}  // namespace

void display_help(progress_kind kind) {
  const auto& [title, words] = help_string[static_cast<int>(kind)];
  draw_titled_panel({20, 11, 59, 17}, marked_title(title.current()));
  display_text({22, 13}, cs.help_text_bg, cs.help_text_fg, words.current());
}

void display_comms_dots(int byte_number) {
  constexpr rectangle trail{21, 15, 57, 16};
  const int rows_filled = byte_number / trail.width();
  const bool wiping = rows_filled / 2 % 2 != 0;
  display_text({trail.left + byte_number % trail.width(), trail.top + rows_filled % 2}, cs.help_text_bg,
               cs.help_text_fg, text(wiping ? " " : "∙"));
}

}  // namespace confr350
