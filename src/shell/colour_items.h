// The colours that the settings dialog goes through, each with the pair in which its sample is shown.
#pragma once

#include "settings/language.h"

namespace confr350 {

// One entry of the dialog's list. The two colours are pointers to members of settings_record, not
// colours, so the table works on whichever record they are applied to. The dialog applies them to
// its edited copy, and a change therefore shows in the sample before it is in force.
struct colour_item {
  // Sometimes only a partner for the colour being set: general_fg is the text in the samples for
  // the mouse, the shadow and the screen background, so those samples change too when the general
  // foreground does.
  colour_setting sample_fg;
  // Shared in the same way: the config and page title foregrounds have no background of their own
  // here and are shown on general_bg.
  colour_setting sample_bg;
  // Tells which half of the pair the left and right arrows alter; the other half is only shown.
  // Two entries may thus hold the same pair and differ just here, as the two general ones do.
  enum { foreground, background } changes;
  // Given in English, French and German, in that order.
  phrase label;

  // Gives the member and not its value, so that the caller can write through it. For the shadow
  // entry, which pairs general_fg with shadow_colour and changes the background, the result is
  // shadow_colour.
  colour_setting changed() const { return changes == foreground ? sample_fg : sample_bg; }
};

namespace colour_table {

using S = settings_record;
// The enumeration has no name of its own, so auto supplies the type.
inline constexpr auto foreground = colour_item::foreground;
// The dialog reaches the rows below by index and takes their number from the array, so the order
// here is the order on the screen.
inline constexpr auto background = colour_item::background;

// clang-format off
inline constexpr colour_item colour_items[] = {
    {&S::general_fg,       &S::general_bg,         foreground, {"General Foreground",   "Premier Plan Général",         "Bildschirm Vordergrund"}},
    {&S::general_fg,       &S::general_bg,         background, {"General Background",   "Arricre Plan Général",         "Bildschirm Hintergrund"}},
    {&S::field_fg,         &S::field_bg,           foreground, {"Field Foreground",     "Premier Plan Champ",           "Feld Vordergrund"}},
    {&S::field_fg,         &S::field_bg,           background, {"Field Background",     "Arricre Plan Champ",           "Feld Hintergrund"}},
    {&S::menu_fg,          &S::menu_bg,            foreground, {"Menu Foreground",      "Premier Plan Menu",            "Menu Vordergrund"}},
    {&S::menu_fg,          &S::menu_bg,            background, {"Menu Background",      "Arricre Plan Menu",            "Menu Hintergrund"}},
    {&S::config_fg,        &S::general_bg,         foreground, {"Config Foreground",    "Premier Plan Config",          "Konfig Vordergrund"}},
    {&S::general_fg,       &S::pointer_bg,         background, {"Mouse Background",     "Arricre Plan Souris",          "Maus Hintergrund"}},
    {&S::program_title_fg, &S::program_title_bg,   foreground, {"Program Title Fore",   "Premier Plan Titre Programme", "Programm Titel Vordergrund"}},
    {&S::program_title_fg, &S::program_title_bg,   background, {"Program Title Back",   "Arricre Plan Titre Programme", "Programm Titel Hintergrund"}},
    {&S::page_title_fg,    &S::general_bg,         foreground, {"Page Title Fore",      "Premier Plan Titre Page",      "Seite Titel Vordergrund"}},
    {&S::general_fg,       &S::shadow_colour,      background, {"Shadow",               "Marque",                       "Schatten"}},
    {&S::general_fg,       &S::screen_bg,          background, {"Screen Background",    "Arricre Plan Ecran",           "Schirm Hintergrund"}},
    {&S::warning_fg,       &S::warning_bg,         foreground, {"Warning Foreground",   "Premier Plan Pre-Alarme",      "Actung Vordergrund"}},
    {&S::warning_fg,       &S::warning_bg,         background, {"Warning Background",   "Arricre Plan Pre-Alarme",      "Actung Hintergrund"}},
    {&S::help_title_fg,    &S::help_title_bg,      foreground, {"Help Title Fore",      "Premier Plan Titre Aide",      "Hilfe Titel Vordergrund"}},
    {&S::help_title_fg,    &S::help_title_bg,      background, {"Help Title Back",      "Arricre Plan Titre Aide",      "Hilfe Titel Hintergrund"}},
    {&S::help_text_fg,     &S::help_text_bg,       foreground, {"Help Text Fore",       "Premier Plan Texte Aide",      "Hilfe Text Vordergrund"}},
    {&S::help_text_fg,     &S::help_text_bg,       background, {"Help Text Back",       "Arricre Plan Texte Aide",      "Hilfe Text Hintergrund"}},
    {&S::button_fg,        &S::active_button_bg,   background, {"Active (OK/Cancel)",   "Active (OK/Ammuler)",          "Active (OK/Abbrechen)"}},
    {&S::button_fg,        &S::inactive_button_bg, background, {"Inactive (OK/Cancel)", "Inactive (OK/Ammuler)",        "Inactive (OK/Abbrechen)"}},
    {&S::button_fg,        &S::inactive_button_bg, foreground, {"(OK/Cancel) Fore",     "Premier Plan (OK/Ammuler)",    "(OK/Abbrechen) Vordergrund"}},
};
// clang-format on

}  // namespace colour_table

using colour_table::colour_items;

}  // namespace confr350
