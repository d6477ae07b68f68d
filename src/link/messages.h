// What the link tells the user when it fails.
#pragma once

#include "ui/message_box.h"

namespace confr350 {

// clang-format off
// A transfer has broken down.
inline constexpr message_line eng_comms_err1[] = {
    {" ∞ Instrument failing to respond. ∞ "},
    {" "},
    button(" Retry "),
    button(" Abort "),
};
// The title carries its own padding: 9 spaces on either side of 18 characters make 36, as wide as
// the English and German titles. Count characters and not bytes, since ∞ takes three bytes in
// UTF-8.
inline constexpr message_line fre_comms_err1[] = {
    {"         ∞ Pas de Reponse ∞         "},
    {" "},
    button(" Re-Essaver "),
    button(" Abandonner "),
};
inline constexpr message_line ger_comms_err1[] = {
    {"    ∞ keine Antwort vom Regler ∞    "},
    {" "},
    button(" Wiederholen "),
    button(" Abbrechen "),
};
// Position decides the language: English, French, German. A button added to one text must be added
// to the others at the same place, since a choice is told by the button's number and not by its
// label.
inline constexpr message_table comms_err1{eng_comms_err1, fre_comms_err1, ger_comms_err1};

// The same, while the calibration is known to have changed.
inline constexpr message_line eng_calibration_err[] = {
    {"             ∞ Instrument failing to respond. ∞             "},
    {" "},
    button(" Retry "),
    button(" Abort "),
    {" "},
    {" Note: The calibration is not the one read before the send."},
    {"       If this is the same instrument, have it calibrated."},
};
// The notes are plain lines after the buttons, so they do not alter the numbering: Retry is still
// 0 and Abort 1, as in fre_comms_err1.
inline constexpr message_line fre_calibration_err[] = {
    {"                     ∞ Pas de Reponse ∞                     "},
    {" "},
    button(" Re-Essaver "),
    button(" Abandonner "),
    {" "},
    {" NOTE: L'étalonnage n'est pas celui lu avant l'envoi."},
    {"       S'il s'agit du même appareil, faites-le étalonner."},
};
// The first note, at 65 characters, is the longest line of the calibration messages, and the title
// is padded to 66 to span it. The English and French titles stop at 60.
inline constexpr message_line ger_calibration_err[] = {
    {"                   ∞ keine Antwort vom Regler ∞                   "},
    {" "},
    button(" Wiederholen "),
    button(" Abbrechen "),
    {" "},
    {" Hinweis: Die Kalibrierung ist nicht die vor dem Senden gelesene."},
    {"          Ist es derselbe Regler, lassen Sie ihn kalibrieren."},
};
// Title wording and buttons are those of comms_err1 in each language, with only the note added, so
// a change of wording there belongs here too.
inline constexpr message_table calibration_err{eng_calibration_err, fre_calibration_err, ger_calibration_err};

// Nothing answers. Retry searches.
inline constexpr message_line eng_comms_err2[] = {
    {"        ∞ Instrument failing to respond. ∞        "},
    {" "},
    button(" Retry "),
    button(" Abort "),
    {" "},
    {" Note: Retry will check ALL zones and baud rates."},
    {"       This may take upto 40 seconds."},
};
// Retry means more here than a repeat: offer_search() returns true for button 0, and the next
// attempt then goes through all zones and speeds. The note announces this, so it must change if
// that step does.
inline constexpr message_line fre_comms_err2[] = {
    {"                            ∞ Pas de Réponse ∞                            "},
    {" "},
    button(" Re-essaver "),
    button(" Abandonner "),
    {" "},
    {" NOTE: Un nouvel essai controlera toutes les zones et les vitesses"},
    {"       de communication. Cela peut prendre jusqu'à 40 secondes"},
};
inline constexpr message_line ger_comms_err2[] = {
    {"                ∞ keine Antwort vom Regler ∞                "},
    {" "},
    button(" Wiederholen "),
    button(" Abbrechen "),
    {" "},
    {" Hinweis: Beim Wiederholen werden alle Regleradressen und  "},
    {" Baudraten geprueft, dies kann einige Minuten dauern. "},
};
// Serves Receive and Send alike, through offer_search(). When family_is(R520) holds, the
// comms_err5 warning comes first, so that this question is the last thing the user sees before
// choosing.
inline constexpr message_table comms_err2{eng_comms_err2, fre_comms_err2, ger_comms_err2};

// The instrument is not of the recipe's family.
inline constexpr message_line eng_comms_err3[] = {
    {" ∞ SEND: Instrument does not match product code! ∞ "},
    {" "},
    button(" Retry "),
    button(" Abort "),
};
inline constexpr message_line fre_comms_err3[] = {
    {"  ∞ L'appareil ne correspond pas au code produit ∞  "},
    {" "},
    button(" Re-essaver "),
    button(" Abandonner "),
};
inline constexpr message_line ger_comms_err3[] = {
    {" ∞ SEND: Regler und Produktcode stimmen nicht ueberein! ∞ "},
    {" "},
    button(" Wiederholen "),
    button(" Abbrechen "),
};
// connect_for_send() shows this when link.iv differs from cparms.product_code. Retry keeps the
// kind of search in force, since an instrument did answer; Abort ends the Send before
// write_instrument_data() has run.
inline constexpr message_table comms_err3{eng_comms_err3, fre_comms_err3, ger_comms_err3};

// Nothing answers at the start. The buttons are `listed_families`, the Z17 and a search.
inline constexpr message_line eng_comms_err4[] = {
    {"           ∞ No Instrument connected to PC ∞           "},
    {" "},
    button("R350 Configurator "),
    button("P240/R240/T240 Configurator"),
    button("P275/R275/T275 Configurator"),
    button("R380/T380 Configurator"),
    button("P460/T460 Configurator "),
    button("R355 Configurator "),
    button("P520/R520 Configurator "),
    button("Z17 Configurator "),
    {" "},
    button("Search for Instrument "),
    {" "},
    {" Note: Search for Instrument will check ALL zones"},
    {"       and baud rates. This may take upto 40 seconds. "},
};
// Buttons count from 0 in the order they stand, and plain lines are skipped: the R350 is 0, the
// R520 6, the Z17 7, and the search 8 although a blank line precedes it.
// check_for_instrument_connected() uses 0 to 6 as an index into listed_families, so two buttons
// swapped here would load the defaults of the wrong family.
inline constexpr message_line fre_comms_err4[] = {
    {"                  ∞ Pas d'appareil connecté au PC ∞                  "},
    {" "},
    button("Configurateur R350"),
    button("Configurateur P240/R240/T240"),
    button("Configurateur P275/R275/T275"),
    button("Configurateur R380/T380"),
    button("Configurateur P460/T460"),
    button("Configurateur R355"),
    button("Configurateur P520/R520"),
    button("Configurateur Z17"),
    {" "},
    button("Recherche d'appareil"),
    {" "},
    {"  Recherche d'appareil. Verification de toutes les zones et vitesses"},
    {"  de communication. Celà peut prendre jusqu'à 40 secondes. "},
};
// A new family needs its button before the Z17's, because z17_button and search_button are counted
// from family_count. With eight families the Z17 would become 8 and the search 9.
inline constexpr message_line ger_comms_err4[] = {
    {"               ∞ Kein Regler angeschlossen ∞               "},
    {" "},
    button("R350 Konfigurator"),
    button("P240/R240/T240 Konfigurator"),
    button("P275/R275/T275 Konfigurator"),
    button("R380/T380 Konfigurator"),
    button("P460/T460 Konfigurator"),
    button("R355 Konfigurator"),
    button("P520/R520 Konfigurator"),
    button("Z17 Konfigurator"),
    {" "},
    button("Suche nach Regler"),
    {" "},
    {" Hinweis: Beim Suchen werden alle Regleradressen und "},
    {" Baudraten geprueft, dies kann einige Minuten dauern."},
};
// Also comes up when an instrument answered but its data could not be read, as
// check_for_instrument_connected() takes both cases to the same menu.
inline constexpr message_table comms_err4{eng_comms_err4, fre_comms_err4, ger_comms_err4};

// Why an R520 may not answer.
inline constexpr text eng_comms_err5[] = {
    "                         ∞ Warning ∞                        ",
    " ",
    "  The P520/R520 Configurator will only work correctly for ",
    "  fo instrument firmware versions of 307K/06 or later.     ",
    "  Hold down the function key at power-up to establish   ",
    "  the firmware revision.",
    " ",
    "  To use the configurator for revision 307K/04, the ",
    "  hardware option will need to be set to r485. To ",
    "  select this, enter configuration mode (hold down  ",
    "  the raise and function keys at power-up until range  ",
    "  code appears). Now, select the hardware definition  ",
    "  by pressing the function and down key together.  ",
    "  Press function to access the hardware option and  ",
    "  now select r485. Exit configuration mode and the  ",
    "  configurator should now work correctly. Changing  ",
    "  the hardware option via the configurator may disable  ",
    "  further communications  ",
    " ",
};
// Plain texts without buttons, as the warning asks nothing. The lines are broken by hand, so
// rewording means breaking them again to suit the French panel in show_r520_warning().
inline constexpr text fre_comms_err5[] = {
    "  Le configurateur P520 fonctionnera uniquement si la version ",
    "  logicielle de l'appareil est la version 307K/06 ou antérieure.",
    "  Appuyer sur la touche Fonction à la mise sous tension afin de ",
    "  visualiser la version logicielle.",
    " ",
    "  Pour utiliser le configurateur avec la version 307K/04, le code ",
    "  d'option Hardware doit être réglé avec l'option r485. Pour ",
    "  sélectionner celui-ci, entrer dans le menu de configuration ",
    "  (en appuyant sur les touches décrément et fonction à la mise ",
    "  sous tension jusqu'à ce que le code d'entrée apparaisse). ",
    "  Appuyer alors sur les touches décrément et fonction afin de ",
    "  visualiser le code de définition hardware. Appuyer sur fonction ",
    "  pour avoir accés au code d'option et sélectionner r485.",
    " ",
    "  Sortez du mode de configuration , le configurateur doit alors ",
    "  fonctionner correctement. Tout changement de l'option hardware ",
    "  via le configurateur pourrait entrainer des problèmes de ",
    "  communications.",
};
// At 34 lines this is the longest version, against 19 in English and 18 in French. The steps are
// numbered and indented by hand, so a step put in between means renumbering those after it.
inline constexpr text ger_comms_err5[] = {
    "  Das Konfiguratorprogramm arbeitet nur mit Reglern Velk P520 ",
    "  korrekt deren Firmware Version 307K/06 oder höher ist. Die ",
    "  Firmware Version kann am Regler ausgelesen werden indem man ",
    "  die Funktionstaste gedrückt hält und dann die ",
    "  Reglerbetriebsspannung einschaltet. ",
    " ",
    "  Wird das Konfiguratorprogramm für Regler mit der Firmware ",
    "  Version 307K / 04 benutzt dann muß der Regler in der Hardware  ",
    "  Option auf RS485 Schnittstelle konfiguriert sein  ",
    "  (Parameter: Anzeige unten Optn Anzeige oben r485)  ",
    "  Einstellen der Schnittstelle am Regler:",
    " ",
    "      1. Regler ist ausgeschaltet",
    "      2. Regler einschalten",
    "      3. Als erste Tastenbetätigung die Funktionstaste und die ",
    "         Peil nach oben Taste gleichzeitig drücken und gedrückt ",
    "         halten bis in der unteren Anzeige inpt erscheint",
    "      4. Tasten loslassen",
    "      5. Die Funktionstaste und die Peil nach unten Taste ",
    "         gleichzeitig drücken",
    "      6. Mit der Funktionstaste die untere Anzeige Optn anwählen und",
    "      7. mit den Pfeiltasten die obere Anzeige r485 auswählen,",
    "         die Anzeige blinkt",
    "      8. mit der A/M Taste die Auswahl bestätigen, die Anzeige ",
    "         blinkt nicht mehr",
    "      9. Die Funktionstaste und die Peil nach oben Taste ",
    "         gleichzeitig drücken, der ",
    " ",
    "  Regler schaltet sich selbständig AUS und wieder EIN. Jetzt ",
    "  kann mit der Konfigurationssoftware der Regler konfiguriert ",
    "  werden, wobei auch die Hardware Option wie gewünscht konfiguriert ",
    "  werden kann. Danach kann möglicherweise nicht mehr mit der ",
    "  Konfigurationssoftware auf den Regler zugegriffen werden. Bei ",
    "  Bedarf die Einstellungen wie oben beschrieben wiederholen.",
};
// Spans let one type hold three texts of different lengths. A span owns nothing; it can point at
// these arrays because they are constants that last as long as the program, and
// show_r520_warning() in turn passes on only views of them.
inline constexpr per_language<std::span<const text>> comms_err5{eng_comms_err5, fre_comms_err5, ger_comms_err5};
// clang-format on

}  // namespace confr350
