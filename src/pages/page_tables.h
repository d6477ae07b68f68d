// What stands on each page: fields with their labels, headings, the legend and the titles, in the order of drawing.
#pragma once

#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "pages/field_records.h"
#include "pages/page_order.h"

namespace confr350 {

// Labels and headings stand on `general_bg`.
struct scrnfield_entry {
  page_id page;
  const scrinfo& field;
  colour_setting fg_colour;
  phrase label;

  bool stands_on(page_id shown) const { return page == shown || page == every_page; }
};

struct c_text_entry {
  page_id page;
  position place;
  colour_setting fg_colour;
  bool (*is_shown)();
  phrase words;
};

// What a key or an element of the page asks the shell to do.
enum class command { load, save, print, receive, send, settings, page_up, page_down, exit };

struct c_function_entry {
  command runs;
  per_language<const scrinfo*> field;
  colour_setting fg_colour;
  colour_setting bg_colour;
  phrase caption;
};

namespace page_tables {

inline constexpr colour_setting general_fg = &settings_record::general_fg;
inline constexpr colour_setting config_fg = &settings_record::config_fg;
inline constexpr colour_setting page_title_fg = &settings_record::page_title_fg;
inline constexpr colour_setting program_title_fg = &settings_record::program_title_fg;
inline constexpr colour_setting program_title_bg = &settings_record::program_title_bg;
inline constexpr colour_setting screen_bg = &settings_record::screen_bg;

inline bool always() { return true; }
inline bool is_fixed_range() { return !is_dc_range(); }
inline bool unless_indicator() { return !family_is(R355); }
inline bool has_output_settings() { return !family_is(R355) || has_recorder_output(); }

// clang-format off
inline constexpr scrnfield_entry scrnfield[] = {
    {every_page, pcode_scrinfo,       config_fg,  {"Product Code:  N", "Code Produit:  N", "Produkt Code:  N"}},
    {every_page, recipe_type_scrinfo, general_fg, {"Recipe Type:",     "Type de Recette:", "Datei Typ:"}},
    {every_page, zcode_scrinfo,       config_fg,  {"Z"}},
    {every_page, tnum_scrinfo,        general_fg, {" "}},
    {every_page, recipe_name_scrinfo, general_fg, {"Recipe Name:",     "Nom de Recette:",  "Datei Name:"}},
    {every_page, comments_scrinfo,    general_fg, {"Comments:",        "Commentaires:",    "Hinweis:"}},

    {io_page, range_scrinfo,        config_fg,  {"Range:",             "Echelle:",           "Eingangs Bereich:"}},
    {io_page, ctrl_action_scrinfo,  config_fg,  {"Control Action:",    "Action Réglage:",    "Wirkrichtung:"}},
    {io_page, limit_action_scrinfo, config_fg,  {"Limit Action:"}},
    {io_page, range_max_scrinfo,    general_fg, {"Range Max:",         "Echelle Max:",       "Bereich Max:"}},
    {io_page, range_min_scrinfo,    general_fg, {"Range Min:",         "Echelle Min:",       "Bereich Min:"}},
    {io_page, pntpos_scrinfo,       config_fg,  {"Point Position:",    "Position du point:", "Dezimalpunkt:"}},
    {io_page, hbty_scrinfo,         config_fg,  {"Heater Break Type:", "Heater Break Type:", "Heizstromueberwachung:"}},
    {io_page, hbst_scrinfo,         config_fg,  {"Strategy:",          "Strategy:",          "Wert als:"}},
    {io_page, op1type_scrinfo,      config_fg,  {"O/P 1  Type:",       "Sortie 1 type:",     "Ausgang 1 Typ:"}},
    {io_page, op1use_scrinfo,       config_fg,  {"O/P 1  Use:",        "Sortie 1 sens:",     "Ausgang 1 als:"}},
    {io_page, op2type_scrinfo,      config_fg,  {"O/P 2  Type:",       "Sortie 2 type:",     "Ausgang 2 Typ:"}},
    {io_page, op2use_scrinfo,       config_fg,  {"O/P 2  Use:",        "Sortie 2 sens:",     "Ausgang 2 als:"}},
    {io_page, op3type_scrinfo,      config_fg,  {"O/P 3  Type:",       "Sortie 3 type:",     "Ausgang 3 Typ:"}},
    {io_page, op3use_scrinfo,       config_fg,  {"O/P 3  Use:",        "Sortie 3 sens:",     "Ausgang 3 als:"}},
    {io_page, op4use_scrinfo,       config_fg,  {"O/P 4  Use:",        "Sortie 4 sens:",     "Ausgang 4 als:"}},
    {io_page, hw_option_scrinfo,    config_fg,  {"Hardware Option:",   "H/W Option:",        "Hardware Option:"}},
    {io_page, protocol_scrinfo,     config_fg,  {"Protocol:",          "Protocol:",          "Protokoll:"}},
    {io_page, baud_rate_scrinfo,    config_fg,  {"Baud Rate:"}},
    {io_page, zone_address_scrinfo, config_fg,  {"Zone Address:",      "Zone Address:",      "Regler-Adresse:"}},

    {alarm_page, alm1type_scrinfo,         general_fg, {"Alarm 1:",             "Alarme 1:",            "Alarm 1:"}},
    {alarm_page, alm1val_scrinfo,          general_fg, {" "}},
    {alarm_page, alm2type_scrinfo,         general_fg, {"Alarm 2:",             "Alarme 2:",            "Alarm 2:"}},
    {alarm_page, alm2val_scrinfo,          general_fg, {" "}},
    {alarm_page, alm3type_scrinfo,         general_fg, {"Alarm 3:",             "Alarme 3:",            "Alarm 3:"}},
    {alarm_page, alm3val_scrinfo,          general_fg, {" "}},
    {alarm_page, alm1hyst_scrinfo,         general_fg, {"Hysteresis",           "Hystérésis",           "Hys"}},
    {alarm_page, alm2hyst_scrinfo,         general_fg, {"Hysteresis",           "Hystérésis",           "Hys"}},
    {alarm_page, alm3hyst_scrinfo,         general_fg, {"Hysteresis",           "Hystérésis",           "Hys"}},
    {alarm_page, almi_scrinfo,             config_fg,  {"Inhibit Alarm(s):",    "Masquage alarmes:",    "Alarme-Sperre:"}},
    {alarm_page, laen_scrinfo,             general_fg, {"Loop Alarm:",          "Alarme de Boucle:",    "Regelkreis-Alarm:"}},
    {alarm_page, sp_scrinfo,               general_fg, {"SP:",                  "Consigne:",            "Sollwert:"}},
    {alarm_page, sp1_scrinfo,              general_fg, {"SP1:",                 "Consigne 1:",          "Sollw.1:"}},
    {alarm_page, sp2_scrinfo,              general_fg, {"SP2:",                 "Consigne 2:",          "Sollw.2:"}},
    {alarm_page, spmax_scrinfo,            general_fg, {"SP Max:",              "Consigne Max:",        "Sollw. max:"}},
    {alarm_page, spmin_scrinfo,            general_fg, {"SP Min:",              "Consigne Min:",        "Sollw. min:"}},
    {alarm_page, sp_strategy_scrinfo,      general_fg, {"SP Strategy:",         "Statégie SP:",         "Sollwerteinstellung:"}},
    {alarm_page, display_strategy_scrinfo, general_fg, {"Display Strategy:",    "Display Statégie:",    "Anzeige Strategie:"}},
    {alarm_page, rpen_scrinfo,             general_fg, {"Operator SP Ramping:", "Rampe de Cons.:",      "Sollwertrampe:"}},
    {alarm_page, display_enable_scrinfo,   general_fg, {"Display Enable:",      "Display Enable:",      "Anzeige freigegeben:"}},
    {alarm_page, spramp_scrinfo,           general_fg, {"SP Ramp Rate (/hr):",  "Taux Rampe Consigne:", "Sollwert Rampe (/Std):"}},

    {setup_page, tunetype_scrinfo,       general_fg, {"Tuning Type:",          "Type Réglage:",           "Abgleich Art:"}},
    {setup_page, pb_scrinfo,             general_fg, {"PB:",                   "BP:",                     "Pb:"}},
    {setup_page, pb1_scrinfo,            general_fg, {"PB1:",                  "BP1:",                    "Pb1:"}},
    {setup_page, pb2_scrinfo,            general_fg, {"PB2:",                  "BP2:",                    "Pb2:"}},
    {setup_page, reset_scrinfo,          general_fg, {"Reset:",                "Intégrale:",              "Tn:"}},
    {setup_page, rate_scrinfo,           general_fg, {"Rate:",                 "Dérivee:",                "Tv:"}},
    {setup_page, latime_scrinfo,         general_fg, {"Loop Alarm Time:",      "Temps Alarme de Boucle:", "Regelkreis Alarmzeit:"}},
    {setup_page, manreset_scrinfo,       general_fg, {"Bias:",                 "Décalage de Bande:",      "Xo:"}},
    {setup_page, mttime_scrinfo,         general_fg, {"MTtime:"}},
    {setup_page, overlap_scrinfo,        general_fg, {"Overlap:",              "Chev:",                   "OL:"}},
    {setup_page, minontime_scrinfo,      general_fg, {"Min On Time:"}},
    {setup_page, hysteresis_scrinfo,     general_fg, {"Hysteresis:",           "Hystérésis:",             "Hys:"}},
    {setup_page, hysteresisT460_scrinfo, general_fg, {"Hysteresis:",           "Hystérésis:",             "Hys:"}},
    {setup_page, pvoffset_scrinfo,       general_fg, {"PV Offset:",            "Décalage mesure:",        "X-offset:"}},
    {setup_page, pvfilterT460_scrinfo,   general_fg, {"Filter Time Constant:", "Filtre C/T:",             "X-filter tc:"}},
    {setup_page, pvfilter_scrinfo,       general_fg, {"Filter Time Constant:", "Filtre C/T:",             "X-filter tc:"}},
    {setup_page, op1max_scrinfo,         general_fg, {"Out 1 Max:",            "Sortie 1 max:",           "Y1-max:"}},
    {setup_page, rec_max_scrinfo,        general_fg, {"Recorder Max:",         "Recopie Max:",            "Istw. Ausgang-max:"}},
    {setup_page, rec_min_scrinfo,        general_fg, {"Recorder Min:",         "Recopie Min:",            "Istw. Ausgang-min:"}},
    {setup_page, op1ct_scrinfo,          general_fg, {"Out 1 Cycle Time:",     "Sortie 1 Cad/Mod:",       "Y1-Schaltzyklus:"}},
    {setup_page, op2ct_scrinfo,          general_fg, {"Out 2 Cycle Time:",     "Sortie 2 Cad/Mod:",       "Y2-Schaltzyklus:"}},

    {operator_page, maen_scrinfo,     general_fg, {"Operator Options:", "Options Mode Operateur:", "Bedienoptionen:"}},
    {operator_page, manmode_scrinfo,  general_fg, {"Control Mode:",     "Mode de Controle:",       "Betriebsart:"}},
    {operator_page, manpower_scrinfo, general_fg, {"Manual Power:",     "Puissance Mode Manu:",    "Y MANUELL:"}},

    {rsp_page, rsp_range_scrinfo,  config_fg,  {"RSP Range:"}},
    {rsp_page, rsp_max_scrinfo,    general_fg, {"RSP Max:",    "RSP Max:",    "Wext max:"}},
    {rsp_page, rsp_min_scrinfo,    general_fg, {"RSP Min:",    "RSP Min:",    "Wext min:"}},
    {rsp_page, rsp_offset_scrinfo, general_fg, {"RSP Offset:", "RSP Offset:", "Wext offset:"}},

    {heater_page, hb_rmax_scrinfo,    general_fg, {"Range Max:",       "Range Max:",           "Bereich max:"}},
    {heater_page, hb_nominal_scrinfo, general_fg, {"Nominal:"}},
    {heater_page, hb_sc_scrinfo,      general_fg, {"Short Circuit:",   "Short Circuit:",       "Kurzschluss:"}},
    {heater_page, hb_high_scrinfo,    general_fg, {"Alarm high:"}},
    {heater_page, hb_low_scrinfo,     general_fg, {"Alarm low:"}},
    {heater_page, ss_sp_scrinfo,      general_fg, {"Soft Start SP:",   "Soft Start SP:",       "Soft Start Sollw.:"}},
    {heater_page, ss_time_scrinfo,    general_fg, {"Soft Start Time:", "Soft Start Time:",     "Soft Start Zeit:"}},
    {heater_page, am_key_scrinfo,     general_fg, {"A/M key use:",     "A/M key use:",         "A/M Taste als:"}},
    {heater_page, manmodeK9_scrinfo,  general_fg, {"Control Mode:",    "Mode de Controle:",    "Betriebsart:"}},
    {heater_page, manpowerK9_scrinfo, general_fg, {"Manual Power:",    "Puissance Mode Manu:", "Y MANUELL:"}},
};

inline constexpr c_text_entry c_text[] = {
    {io_page,       {32,  9}, page_title_fg, is_fixed_range,      {"∞ CONFIGURATION ∞", "∞ CONFIGURATION ∞", "∞ KONFIGURATION ∞"}},
    {io_page,       {25,  9}, page_title_fg, is_dc_range,         {"   ∞ CONFIGURATION & SETUP ∞", "∞ CONFIGURATION / PARAMETRAGE ∞", "∞ KONFIGURATION & EINSTELLEN ∞"}},
    {io_page,       { 5, 10}, page_title_fg, always,              {"INPUT / CONTROL", "ENTREES / REGLAGE", "EINGANG / WIRKRICHTUNG"}},
    {io_page,       { 5, 15}, page_title_fg, always,              {"OUTPUTS", "SORTIES", "AUSGAENGE"}},
    {io_page,       { 5, 20}, page_title_fg, has_option_board,    {"GENERAL", "GENERAL", "ALLGEMEIN"}},
    {alarm_page,    {25,  9}, page_title_fg, always,              {"   ∞ CONFIGURATION & SETUP ∞", "∞ CONFIGURATION / PARAMETRAGE ∞", "∞ KONFIGURATION & EINSTELLEN ∞"}},
    {alarm_page,    { 5, 10}, page_title_fg, always,              {"ALARMS", "ALARMES", "ALARME"}},
    {alarm_page,    {20, 11}, config_fg,     always,              {"Type", "Type", "Art"}},
    {alarm_page,    {35, 11}, general_fg,    always,              {"Value", "Valeur", "Wert"}},
    {alarm_page,    { 5, 17}, page_title_fg, unless_indicator,    {"SETPOINT(S)", "CONSIGNE(S)", "SOLLWERT"}},
    {setup_page,    {33,  9}, page_title_fg, always,              {"   ∞ SETUP ∞", "∞ PARAMETRAGE ∞", "∞ EINSTELLEN ∞"}},
    {setup_page,    { 5, 10}, page_title_fg, always,              {"INPUTS", "ENTREES", "EINGAENGE"}},
    {setup_page,    { 5, 13}, page_title_fg, has_output_settings, {"OUTPUTS", "SORTIES", "AUSGAENGE"}},
    {setup_page,    { 5, 18}, page_title_fg, unless_indicator,    {"TUNING", "REGLAGE", "ABGLEICH"}},
    {operator_page, {24,  9}, page_title_fg, always,              {"      ∞ SETUP & OPERATOR ∞", "∞ PARAMETRAGE ET MODE OPERATEUR ∞", "    ∞ EINSTELLEN & BEDIENEN ∞"}},
    {operator_page, { 5, 10}, page_title_fg, always,              {"AUTO/MANUAL", "AUTO/MANUEL", "AUTO/MANUELL"}},
    {rsp_page,      {25,  9}, page_title_fg, always,              {"   ∞ CONFIGURATION & SETUP ∞", "∞ CONFIGURATION / PARAMETRAGE ∞", "∞ KONFIGURATION & EINSTELLEN ∞"}},
    {rsp_page,      { 5, 10}, page_title_fg, always,              {"REMOTE SP", "REMOTE SP", "EXT. SOLLW."}},
    {heater_page,   {33,  9}, page_title_fg, always,              {"   ∞ SETUP ∞", "∞ PARAMETRAGE ∞", "∞ EINSTELLEN ∞"}},
    {heater_page,   { 5, 10}, page_title_fg, always,              {"HEATER BREAK", "HEATER BREAK", "HEIZSTROM-BRUCH"}},
    {heater_page,   { 5, 14}, page_title_fg, always,              {"SOFT START"}},
    {heater_page,   { 5, 18}, page_title_fg, always,              {"AUTO/MANUAL", "AUTO/MANUEL", "AUTO/MANUELL"}},
};

inline constexpr c_function_entry c_functions[] = {
    {command::exit,      {&eng_altx_scrinfo, &fre_altx_scrinfo, &ger_altx_scrinfo}, screen_bg,        program_title_bg, {" Alt-X Exit ",   " Alt-X Quitter ", " Alt-X Ende"}},
    {command::page_up,   {&pageup_scrinfo},                                         program_title_fg, screen_bg,        {"↑"}},
    {command::load,      {&eng_f1_scrinfo, &fre_f1_scrinfo, &ger_f1_scrinfo},       screen_bg,        program_title_bg, {" F1 Load Rec │", " F1 Charger│",    "F1 Laden │"}},
    {command::save,      {&eng_f2_scrinfo, &fre_f2_scrinfo, &ger_f2_scrinfo},       screen_bg,        program_title_bg, {" F2 Save Rec │", "F2 Sauver│",      " F2 Speichern │"}},
    {command::print,     {&eng_f3_scrinfo, &fre_f3_scrinfo, &ger_f3_scrinfo},       screen_bg,        program_title_bg, {" F3 Print │",    "F3 Imprimer│",    " F3 Drucken │"}},
    {command::receive,   {&eng_f4_scrinfo, &fre_f4_scrinfo, &ger_f4_scrinfo},       screen_bg,        program_title_bg, {" F4 Receive │",  "F4 Réception│",   " F4 Empfang │"}},
    {command::send,      {&eng_f5_scrinfo, &fre_f5_scrinfo, &ger_f5_scrinfo},       screen_bg,        program_title_bg, {" F5 Send │ ",    "F5 Emission│",    " F5 Senden │ "}},
    {command::page_down, {&pagedown_scrinfo},                                       program_title_fg, screen_bg,        {"↓"}},
};

// By family.
inline constexpr phrase product_titles[] = {
    {" Velk P240/R240/T240 Configurator ", " Configurateur Velk P240/R240/T240 ", " VELK P240/R240/T240 Konfigurator "},
    {" Velk R350 Configurator ",           " Configurateur Velk R350 ",           " Velk R350 Konfigurator "},
    {" Velk P275/R275/T275 Configurator ", " Configurateur Velk P275/R275/T275 ", " VELK P275/R275/T275 Konfigurator "},
    {" Velk R380/T380 Configurator ",      " Configurateur Velk R380/T380 ",      " VELK R380/T380 Konfigurator "},
    {" Velk P460/T460 Configurator ",      " Configurateur Velk P460/T460 ",      " VELK P460/T460 Konfigurator "},
    {" Velk R355 Configurator ",           " Configurateur Velk R355 ",           " VELK R355 Konfigurator "},
    {" Velk P520/R520 Configurator ",      " Configurateur Velk P520/R520 ",      " VELK P520/R520 Konfigurator "},
};
// clang-format on

}  // namespace page_tables

using page_tables::c_functions, page_tables::c_text, page_tables::product_titles, page_tables::scrnfield;

}  // namespace confr350
