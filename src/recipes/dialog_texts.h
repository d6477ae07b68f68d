// The command dialogs and what each of them says.
#pragma once

#include <string_view>
#include <vector>

#include "settings/language.h"

namespace confr350 {

enum dialog_type {
  DLG_LOAD,
  DLG_SAVE,
  DLG_PRINT,
  DLG_RECEIVE,
  DLG_SEND,
  DLG_SEND_DONE,
  DLG_RECEIVE_DONE,
  DLG_EXIT,
  DLG_OVERWRITE,
  DLG_SAVE_DONE,
  DLG_LOAD_DONE,
};

constexpr bool is_completion(dialog_type type) {
  return type == DLG_SEND_DONE || type == DLG_RECEIVE_DONE || type == DLG_SAVE_DONE || type == DLG_LOAD_DONE;
}

// Ends the line from which on a message is drawn as a warning.
inline constexpr char WARNING_MARK = glyph(U'↨');

std::string_view dialog_title(dialog_type type);
std::vector<std::string_view> dialog_message(dialog_type type);

inline constexpr phrase help_only_str{"HELP: ", "AIDE: ", "Hilfe: "};
inline constexpr phrase ok_str{"   OK   ", "    OK   ", "    OK    "};
inline constexpr phrase cancel_str{" Cancel ", " Annuler ", " Abbrechen "};
inline constexpr phrase list_str{" List.. ", "  Liste  ", " Auflisten "};
inline constexpr phrase recipe_filename{"Recipe Name:", "Nom de recette:", "Dateiname:"};
inline constexpr phrase recipe_dir{"Directory:", "Répertoire:", "Verzeichnis:"};
inline constexpr phrase comments_str{"Comments:", "Commentaires:", "Kommentar:"};

}  // namespace confr350
