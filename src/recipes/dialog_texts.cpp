#include "recipes/dialog_texts.h"

#include <array>

namespace confr350 {
namespace {

using message_group = std::array<text, 6>;

// clang-format off
constexpr phrase action_title[] = {
    {"Load Recipe",       "Chargement recette",       "Lade Datei"},              // DLG_LOAD
    {"Save Recipe",       "Sauvegarde recette",       "Speichere Datei"},         // DLG_SAVE
    {"Print Recipe",      "Impression recette",       "Drucke Datei"},            // DLG_PRINT
    {"Receive Recipe",    "Réception recette",        "Lade Datei vom Regler"},   // DLG_RECEIVE
    {"Send Recipe",       "Envoi recette",            "Sende Datei zum Regler"},  // DLG_SEND
    {"Send Recipe",       "Envoi recette",            "Sende Datei zum Regler"},  // DLG_SEND_DONE
    {"Receive Recipe",    "Réception recette",        "Lade Datei vom Regler"},   // DLG_RECEIVE_DONE
    {"Exit Configurator", "Quitter le configurateur", "Konfigurator beenden"},    // DLG_EXIT
    {"Save Recipe",       "Sauvegarde recette",       "Speichere Datei"},         // DLG_OVERWRITE
    {"Save Recipe",       "Sauvegarde recette",       "Speichere Datei"},         // DLG_SAVE_DONE
    {"Load Recipe",       "Chargement recette",       "Lade Datei"},              // DLG_LOAD_DONE
};

// The blanks that end the first line set the width of the box.
constexpr per_language<message_group> info_strings[] = {
    // DLG_LOAD
    {{"Read recipe from disk into Configurator. ",
      " ",
      "WARNING: Existing Configurator recipe↨",
      "         will be overwritten.",
      " ",
      " "},
     {"Chargement de la recette (disque)        ",
      " ",
      "La recette actuelle  ↨",
      "sera ecrasée.",
      " ",
      " "},
     {"Datei laden                              ",
      " ",
      "Achtung: Die bereits geladene Datei↨",
      "wird ueberschrieben!",
      " ",
      " "}},
    // DLG_SAVE
    {{"Write configurator recipe to disk.       ",
      " "},
     {"Sauvegarde de la recette sur le disque.    ",
      " "},
     {"Datei speichern                          ",
      " "}},
    // DLG_PRINT
    {{"Create hardcopy of the current recipe.    ",
      " "},
     {"Impression de la recette.                 ",
      " "},
     {"Mache Hardcopy der geladenen Datei          ",
      " "}},
    // DLG_RECEIVE
    {{"Read recipe from instrument into Configurator.",
      " ",
      "WARNING: Existing Configurator recipe will↨",
      "         be overwritten."},
     {"Lecture de la configuration de l'appareil ",
      " ",
      "La recette actuelle sera écrasée.↨"},
     {"Lade Datei vom Regler                  ",
      " ",
      "Achtung: Die bereits geladene Datei↨",
      "wird ueberschrieben!"}},
    // DLG_SEND
    {{"Write configurator recipe to instrument.     ",
      " ",
      "WARNING: Instrument will be re-configured.↨"},
     {"Ecrire recette dans l'appareil.    ",
      " ",
      "L'appareil sera re-configuré.↨"},
     {"Sende Konfigurations-Datei zum Regler     ",
      " ",
      "Achtung: Regler wird umkonfiguriert!↨"}},
    // DLG_SEND_DONE
    {{"Instrument configuration has been",
      "completed successfully.",
      " "},
     {"La configuration a été achivée",
      "avec succés",
      " "},
     {"Regler-Konfiguration wurde  ",
      "erfolgreich ausgefuert",
      " "}},
    // DLG_RECEIVE_DONE
    {{"Instrument configuration has been",
      "read successfully.",
      " "},
     {"La configuration a été lue",
      "avec succés",
      " "},
     {"Regler-Konfiguration wurde  ",
      "erfolgreich empfangen",
      " "}},
    // DLG_EXIT
    {{"Exit the R350 configurator. (Alt-X or F7) ",
      " ",
      "WARNING: Current recipe will be lost↨",
      "         if not already saved."},
     {"Quitter le configurateur R350. (Alt-X ou F7) ",
      " ",
      "La recette courante sera perdue si↨",
      "non sauvegardée."},
     {"Konfigurator beenden (Alt-X oder F7)         ",
      " ",
      "Achtung: Die geladene Datei geht verloren↨",
      "wenn sie nicht vorher abgespeichert wurde"}},
    // DLG_OVERWRITE
    {{"Recipe name already used by another recipe.     ",
      " ",
      "Current recipe will overwrite existing recipe.↨",
      " "},
     {"Nom de recette dejà utilisé.                         ",
      " ",
      "La recette courante écrasera la recette existante.↨",
      " "},
     {"Der Dateiname existiert bereits              ",
      " ",
      "Die geladene Datei ueberschreibt die ↨",
      "existierende Datei↨",
      " "}},
    // DLG_SAVE_DONE
    {{"Current recipe has been written",
      "to disk successfully.",
      " "},
     {"La recette courante a été écrite avec",
      "succés sur le disque.",
      " "},
     {"Die Datei wurde            ",
      "erfolgreich gespeichert",
      " "}},
    // DLG_LOAD_DONE
    {{"Recipe has been read from",
      "disk successfully.",
      " "},
     {"La recette a été chargée",
      "avec succés.",
      " "},
     {"Die Datei wurde         ",
      "erfolgreich geladen",
      " "}},
};
// clang-format on

}  // namespace

std::string_view dialog_title(dialog_type type) { return action_title[type].current(); }

std::vector<std::string_view> dialog_message(dialog_type type) {
  std::vector<std::string_view> lines;
  for (const text& line : info_strings[type].current()) {
    if (line.length() > 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace confr350
