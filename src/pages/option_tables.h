// The rows of every list, in English, French and German. A table named after a family is that family's own.
#pragma once

#include "pages/field_protocol.h"

namespace confr350 {

// clang-format off
// In the order of `listed_families`.
inline constexpr option_item pcode_str[] = {
    {"R350     "},
    {"P240/R240/T240"},
    {"P275/R275/T275"},
    {"R380/T380"},
    {"P460/T460"},
    {"R355     "},
    {"P520/R520"},
};

inline constexpr option_item recipe_types[] = {
    {"Config", "Config", "nur Konfig."},
    {"All",    "Tout",   "Alle Param."},
};

// In the order of `range`.
inline constexpr option_item range_str[] = {
    {"t/c R 0 to 1650 °C"},
    {"t/c R 32 to 3001 °F"},
    {"t/c S 0 to 1649 °C"},
    {"t/c S 32 to 3000 °F"},
    {"t/c J 0.0 to 205.4 °C"},
    {"t/c J 32.0 to 401.7 °F"},
    {"t/c J 0 to 450 °C"},
    {"t/c J 32 to 841 °F"},
    {"t/c J 0 to 761 °C"},
    {"t/c J 32 to 1401 °F"},
    {"t/c T -200 to 262 °C"},
    {"t/c T -328 to 503 °F"},
    {"t/c T 0.0 to 260.6 °C"},
    {"t/c T 32.0 to 501.0 °F"},
    {"t/c K -200 to 760 °C"},
    {"t/c K -328 to 1399 °F"},
    {"t/c K -200 to 1373 °C"},
    {"t/c K -328 to 2503 °F"},
    {"t/c L 0.0 to 205.7 °C"},
    {"t/c L 32.0 to 402.2 °F"},
    {"t/c L 0 to 450 °C"},
    {"t/c L 32 to 841 °F"},
    {"t/c L 0 to 762 °C"},
    {"t/c L 32 to 1403 °F"},
    {"t/c B 100 to 1824 °C"},
    {"t/c B 211 to 3315 °F"},
    {"t/c N 0 to 1399 °C"},
    {"t/c N 32 to 2550 °F"},
    {"RTD 0 to 300 °C"},
    {"RTD 32 to 571 °F"},
    {"RTD 0 to 800 °C"},
    {"RTD 32 to 1471 °F"},
    {"RTD 0.0 to 100.9 °C"},
    {"RTD 32.0 to 213.6 °F"},
    {"RTD -200 to 206 °C"},
    {"RTD -328 to 402 °F"},
    {"RTD -100.9 to 100.0 °C"},
    {"RTD -149.7 to 211.9 °F"},
    {"RTD -100.9 to 537.3 °C"},
    {"RTD -149.7 to 999.1 °F"},
    {"DC 0 to 50mV",  "CC 0 to 50mV",  "DC 0 to 50mV"},
    {"DC 10 to 50mV", "CC 10 to 50mV", "DC 10-50mV"},
    {"DC 0 to 20mA",  "CC 0 to 20mA",  "DC 0 to 20mA"},
    {"DC 4 to 20mA",  "CC 4 to 20mA",  "DC 4 to 20mA"},
    {"DC 0 to 5V",    "CC 0 to 5V",    "DC 0 to 5V"},
    {"DC 1 to 5V",    "CC 1 to 5V",    "DC 1 to 5V"},
    {"DC 0 to 10V",   "CC 0 to 10V",   "DC 0 to 10V"},
    {"DC 2 to 10V",   "CC 2 to 10V",   "DC 2 to 10V"},
    {"DC 0 to 100mV", "CC 0 to 100mV", "DC 0 to 100mV"},
};

// The row number is the count of digits after the point: row 0 has none and row 3, X.XXX, has
// three.
inline constexpr option_item point_positions[] = {
    {" XXXX"},
    {"XXX.X"},
    {"XX.XX"},
    {"X.XXX"},
};

inline constexpr option_item ctrl_actions[] = {
    {"Reverse", "INVERSE", "Reverse"},
    {"Direct",  "DIRECTE", "Direct"},
};

inline constexpr option_item limit_actions[] = {
    {"High"},
    {"Low"},
};

// "Not Fitted" must stay the first row, because `output1_types` is cut from this table by leaving
// row 0 out.
inline constexpr option_item output23_types[] = {
    {"Not Fitted", "Non Installée", "Nicht da !"},
    {"Relay",      "RELAIS",        "Relais"},
    {"SSR"},
    {"DC 0-10V",   "CC 0-10V",      "DC 0-10V"},
    {"DC 0-20mA",  "CC 0-20mA",     "DC 0-20mA"},
    {"DC 0-5V",    "CC 0-5V",       "DC 0-5V"},
    {"DC 4-20mA",  "CC 4-20mA",     "DC 4-20mA"},
};

// Output 1 has no "Not Fitted" row, so each row sits one lower than in `output23_types`: Relay is
// 0 here and 1 there, DC 4-20mA 5 instead of 6. A row added to that table turns up here as well.
inline constexpr option_table output1_types = option_table(output23_types).subspan(1);

// There is no SSR row, so the linear outputs begin at row 2, one sooner than in `output23_types`:
// DC 0-5V is 4 here and 5 there.
inline constexpr option_item r355_output2_types[] = {
    {"Not Fitted", "Non Installée", "Nicht da !"},
    {"Relay",      "RELAIS",        "Relais"},
    {"DC 0-10V",   "CC 0-10V",      "DC 0-10V"},
    {"DC 0-20mA",  "CC 0-20mA",     "DC 0-20mA"},
    {"DC 0-5V",    "CC 0-5V",       "DC 0-5V"},
    {"DC 4-20mA",  "CC 4-20mA",     "DC 4-20mA"},
};

// Shares its rows with output 2 of the R355, so an edit to that table changes both lists.
inline constexpr option_table r520_output3_types = r355_output2_types;

// Row 2 is TPS, where `output23_types` has SSR and `r355_output2_types` has DC 0-10V.
inline constexpr option_item r355_output3_types[] = {
    {"Not Fitted", "Non Installée", "Nicht da !"},
    {"Relay",      "RELAIS",        "Relais"},
    {"TPS"},
};

// Rows 0 to 2 agree with `output23_types`, but row 3 is the dual relay and not DC 0-10V.
inline constexpr option_item r520_output2_types[] = {
    {"Not Fitted", "Non Installée", "Nicht da !"},
    {"Relay",      "RELAIS",        "Relais"},
    {"SSR"},
    {"Dual Relay", "Double RELAIS", "Relais *2"},
};

// Uses that the family fixes, and which no list offers.
inline constexpr option_item output1_caption{"Output 1", "Sortie 1", "Y1"};
inline constexpr option_item valve_open_caption{"VMD CW"};
inline constexpr option_item valve_close_caption{"VMD ACW"};
inline constexpr option_item limit_output_caption{"Limit Output"};
inline constexpr option_item retransmit_pv_caption{"Re-Transmit PV", "IMAGE MES.", "Linear  Istwert"};
inline constexpr option_item transmitter_supply_caption{"TPSU", "TSPU", "TPS"};

// Each use is a pair, Dir on the even row and Rev on the odd one after it, so row 3 is the
// latching alarm 1 reversed.
inline constexpr option_item output1_uses[] = {
    {"Alm 1 non-latch Dir", "Al.1 non-latch Directe", "Alm 1 non-latch Dir"},
    {"Alm 1 non-latch Rev", "Al.1 non-latch Inverse", "Alm 1 non-latch Rev"},
    {"Alm 1 latch Dir",     "Al.1 latch Directe",     "Alm 1 latch Dir"},
    {"Alm 1 latch Rev",     "Al.1 latch Inverse",     "Alm 1 latch Rev"},
    {"OR Alms 1-2 Dir",     "OU Al.1-2 Driecte",      "Alm 1 ODER 2 Dir"},
    {"OR Alms 1-2 Rev",     "OU Al.1-2 Inverses",     "Alm 1 ODER 2 Rev"},
};

// Row 0 is the plain output, which puts Direct on the odd rows and Reverse on the even ones from 2
// on: Loop Alarm Direct is row 7. The hysteresis pair has to stay last, since `r350_output2_uses`
// keeps the first nine rows.
inline constexpr option_item output2_uses[] = {
    {"Output 2",            "Sortie 2",           "Y2"},
    {"Alarm 2 Direct",      "Al.2 Directe",       "Alarm 2 Dir"},
    {"Alarm 2 Reverse",     "Al.2 Inverse",       "Alarm 2 Rev"},
    {"OR Alarms Direct",    "OU Al. Directes",    "Alarm 1 ODER 2 Dir"},
    {"OR Alarms Reverse",   "OU Al. Inverses",    "Alarm 1 ODER 2 Rev"},
    {"AND Alarms Direct",   "ET Al. Directes",    "Alarms 1 UND 2 Dir"},
    {"AND Alarms Reverse",  "ET Al. Inverses",    "Alarms 1 UND 2 Rev"},
    {"Loop Alarm Direct",   "Al. Boucle Directe", "Regelkreis-Alarm Dir"},
    {"Loop Alarm Reverse",  "Al. Boucle Inverse", "Regelkreis-Alarm Rev"},
    {"Alarm Hyst. Direct",  "Hyst. Directe",      "Alarm Hyst. Dir"},
    {"Alarm Hyst. Reverse", "Hyst. Inverse",      "Alarm Hyst. Rev"},
};

// Rows 0 to 8 end with Loop Alarm Reverse. A row inserted further up would push that one out of
// this list.
inline constexpr option_table r350_output2_uses = option_table(output2_uses).first(9);

// No row stands for the plain output, so Direct is on the even rows, unlike in `output2_uses`:
// Alarm 2 Direct is row 2 here and row 1 there.
inline constexpr option_item t460_relay_uses[] = {
    {"Alarm 1 Direct",     "Al.1 Directe",    "Alarm 1 Dir"},
    {"Alarm 1 Reverse",    "Al.1 Inverse",    "Alarm 1 Rev"},
    {"Alarm 2 Direct",     "Al.2 Directe",    "Alarm 2 Dir"},
    {"Alarm 2 Reverse",    "Al.2 Inverse",    "Alarm 2 Rev"},
    {"OR Alarms Direct",   "OU Al. Directes", "Alarm 1 ODER 2 Dir"},
    {"OR Alarms Reverse",  "OU Al. Inverses", "Alarm 1 ODER 2 Rev"},
    {"AND Alarms Direct",  "ET Al. Directes", "Alarms 1 UND 2 Dir"},
    {"AND Alarms Reverse", "ET Al. Inverses", "Alarms 1 UND 2 Rev"},
    {"Annunciator Direct"},
    {"Annunciator Reverse"},
};

// The single alarms come first, then the OR pairs. "1-3" means 1 or 3, as the German text shows,
// and not a run of three. Alarm 1 appears only in combination.
inline constexpr option_item r355_relay_uses[] = {
    {"Alm 2 Direct",    "Al.2 Directe",       "Alm 2 Dir"},
    {"Alm 2 Reverse",   "Al.2 Inverse",       "Alm 2 Rev"},
    {"Alm 3 Direct",    "Al.3 Directe",       "Alm 3 Dir"},
    {"Alm 3 Reverse",   "Al.3 Inverse",       "Alm 3 Rev"},
    {"OR Alms 1-2 Dir", "OU Al.1-2 Directes", "Alm 1 ODER 2 Dir"},
    {"OR Alms 1-2 Rev", "OU Al.1-2 Inverses", "Alm 1 ODER 2 Rev"},
    {"OR Alms 1-3 Dir", "OU Al.1-3 Directes", "Alm 1 ODER 3 Dir"},
    {"OR Alms 1-3 Rev", "OU Al.1-3 Inverses", "Alm 1 ODER 3 Rev"},
    {"OR Alms 2-3 Dir", "OU Al.2-3 Directes", "Alm 2 ODER 3 Dir"},
    {"OR Alms 2-3 Rev", "OU Al.2-3 Inverses", "Alm 2 ODER 3 Rev"},
};

// Rows 0 to 6 match `output2_uses`, but rows 7 and 8 are Heater Break instead of Loop Alarm, so a
// row number from one table must not be looked up in the other.
inline constexpr option_item r520_output2_uses[] = {
    {"Output 2",             "Sortie 2",              "Y2"},
    {"Alarm 2 Direct",       "Al.2 Directe",          "Alarm 2 Dir"},
    {"Alarm 2 Reverse",      "Al.2 Inverse",          "Alarm 2 Rev"},
    {"OR Alarms Direct",     "OU Al. Directes",       "Alarm 1 ODER 2 Dir"},
    {"OR Alarms Reverse",    "OU Al. Inverses",       "Alarm 1 ODER 2 Rev"},
    {"AND Alarms Direct",    "ET Al. Directes",       "Alarms 1 UND 2 Dir"},
    {"AND Alarms Reverse",   "ET Al. Inverses",       "Alarms 1 UND 2 Rev"},
    {"Heater Break Direct",  "Heater Break Directes", "Heizstrom-Bruch Dir"},
    {"Heater Break Reverse", "Heater Break Inverses", "Heizstrom-Bruch Rev"},
};

// Without a plain output row, each use shared with `output2_uses` is one row lower: OR Alarms
// Direct is 2 here and 3 there. The hysteresis pair has to stay last for the cut in
// `r350_output3_uses`.
inline constexpr option_item output3_relay_uses[] = {
    {"Alarm 1 Direct",      "Al.1 Directe",       "Alarm 1 Dir"},
    {"Alarm 1 Reverse",     "Al.1 Inverse",       "Alarm 1 Rev"},
    {"OR Alarms Direct",    "OU Al. Directes",    "Alarm 1 ODER 2 Dir"},
    {"OR Alarms Reverse",   "OU Al. Inverses",    "Alarm 1 ODER 2 Rev"},
    {"AND Alarms Direct",   "ET Al. Directes",    "Alarms 1 UND 2 Dir"},
    {"AND Alarms Reverse",  "ET Al. Inverses",    "Alarms 1 UND 2 Rev"},
    {"Loop Alarm Direct",   "Al. Boucle Directe", "Regelkreis-Alarm Dir"},
    {"Loop Alarm Reverse",  "Al. Boucle Inverse", "Regelkreis-Alarm Rev"},
    {"Alarm Hyst. Direct",  "Hyst. Directe",      "Alarm Hyst. Dir"},
    {"Alarm Hyst. Reverse", "Hyst. Inverse",      "Alarm Hyst. Rev"},
};

// Eight rows and not nine as for output 2, because there is no plain output row; both lists end
// with Loop Alarm Reverse.
inline constexpr option_table r350_output3_uses = option_table(output3_relay_uses).first(8);

// The first six rows are those of `output3_relay_uses`; Heater Break then takes rows 6 and 7,
// where that table has Loop Alarm.
inline constexpr option_item r520_output3_uses[] = {
    {"Alarm 1 Direct",       "Al.1 Directe",          "Alarm 1 Dir"},
    {"Alarm 1 Reverse",      "Al.1 Inverse",          "Alarm 1 Rev"},
    {"OR Alarms Direct",     "OU Al. Directes",       "Alarm 1 ODER 2 Dir"},
    {"OR Alarms Reverse",    "OU Al. Inverses",       "Alarm 1 ODER 2 Rev"},
    {"AND Alarms Direct",    "ET Al. Directes",       "Alarms 1 UND 2 Dir"},
    {"AND Alarms Reverse",   "ET Al. Inverses",       "Alarms 1 UND 2 Rev"},
    {"Heater Break Direct",  "Heater Break Directes", "Heizstrom-Bruch Dir"},
    {"Heater Break Reverse", "Heater Break Inverses", "Heizstrom-Bruch Rev"},
};

inline constexpr option_item output3_linear_uses[] = {
    {"Re-Transmit SP", "IMAGE CONS.", "Linear Sollwert"},
    {"Re-Transmit PV", "IMAGE MES.",  "Linear  Istwert"},
};

// Heater Break leads, so the alarm pairs are two rows further on than in `t460_relay_uses`: Alarm
// 1 Direct is 2 instead of 0, AND Alarms Reverse 9 instead of 7.
inline constexpr option_item output4_uses[] = {
    {"Heater Break Direct",  "Heater Break Directes", "Heizstrom-Bruch Dir"},
    {"Heater Break Reverse", "Heater Break Inverses", "Heizstrom-Bruch Rev"},
    {"Alarm 1 Direct",       "Al.1 Directe",          "Alarm 1 Dir"},
    {"Alarm 1 Reverse",      "Al.1 Inverse",          "Alarm 1 Rev"},
    {"Alarm 2 Direct",       "Al.2 Directe",          "Alarm 2 Dir"},
    {"Alarm 2 Reverse",      "Al.2 Inverse",          "Alarm 2 Rev"},
    {"OR Alarms Direct",     "OU Al. Directes",       "Alarm 1 ODER 2 Dir"},
    {"OR Alarms Reverse",    "OU Al. Inverses",       "Alarm 1 ODER 2 Rev"},
    {"AND Alarms Direct",    "ET Al. Directes",       "Alarms 1 UND 2 Dir"},
    {"AND Alarms Reverse",   "ET Al. Inverses",       "Alarms 1 UND 2 Rev"},
};

inline constexpr option_item hw_options[] = {
    {"None",          "Non utilisée",    "Ohne"},
    {"RS485 Comms",   "Com RS485",       "RS485"},
    {"Dual Setpoint", "Double consigne", "Wechsel-Sollwert"},
};

inline constexpr option_item t460_hw_options[] = {
    {"None",         "Non utilisée", "Ohne"},
    {"RS485 Comms",  "Com RS485",    "RS485"},
    {"Remote Reset", "Remote Reset", "Ext. Reset"},
};

// Some options are part of several rows: RS485 of 1, 4 and 6, the dual setpoint of 2, 5 and 6, the
// remote setpoint of 3 and 4. A test for one of them has to cover all its rows.
inline constexpr option_item r380_hw_options[] = {
    {"None",                          "Non utilisée",                  "Ohne"},
    {"RS485 Comms",                   "Com RS485",                     "RS485"},
    {"Dual SP (Use terminals 16/17)", "Dual SP (Use terminals 16/17)", "Wechsel-Sollwert (Klemmen 16/17)"},
    {"Remote SP",                     "Remote SP",                     "Ext. Sollwert"},
    {"RS485 Comms + RSP",             "RS485 Comms + RSP",             "RS485 + ext. Sollwert"},
    {"Dual SP (Use terminals 8/9)",   "Dual SP (Use terminals 8/9)",   "Wechsel-Sollwert (Klemmen 8/9)"},
    {"RS485 Comms + Dual SP",         "RS485 Comms + Dual SP",         "RS485 + Wechsel-Sollwert"},
};

inline constexpr option_item r355_hw_options[] = {
    {"None",               "Non utilisée",       "Ohne"},
    {"RS485 Comms",        "Com RS485",          "RS485"},
    {"Remote Latch Reset", "Remote Latch Reset", "ext. Latch Reset"},
};

// Dual Setpoint is row 1 and RS485 row 3, while `hw_options` has them as rows 2 and 1.
inline constexpr option_item r520_hw_options[] = {
    {"None",             "Non utilisée",     "Ohne"},
    {"Dual Setpoint",    "Double consigne",  "Wechsel-Sollwert"},
    {"Current Transfer", "Current Transfer", "Strom-Übernahme"},
    {"RS485 Comms",      "Com RS485",        "RS485"},
    {"Ext485 Comms",     "Com Ext485",       "RS485 erweitert"},
};

// ASCII has to stay first, because `z17_protocol_options` drops row 0. The other rows are MODBUS
// by parity.
inline constexpr option_item protocol_options[] = {
    {"Velk ASCII", "Velk ASCII", "ASCII"},
    {"MODBUS None"},
    {"MODBUS Odd"},
    {"MODBUS Even"},
};

// Without the ASCII row the MODBUS rows move down by one: MODBUS Even is 2 here and 3 in
// `protocol_options`.
inline constexpr option_table z17_protocol_options = option_table(protocol_options).subspan(1);

// ASCII is last here, so the MODBUS rows have the same numbers as in `z17_protocol_options`, not
// those of `protocol_options`.
inline constexpr option_item r520_protocol_options[] = {
    {"MODBUS None"},
    {"MODBUS Odd"},
    {"MODBUS Even"},
    {"Velk ASCII", "Velk ASCII", "ASCII"},
};

inline constexpr option_item baud_rate_options[] = {
    {"1200"},
    {"2400"},
    {"4800"},
    {"9600"},
};

// The order differs from the DC rows of `range_str`: 0 - 100mV is row 2 here but comes last there.
inline constexpr option_item rsp_ranges[] = {
    {"0 - 50mV"},
    {"10 - 50mV"},
    {"0 - 100mV"},
    {"0 - 20mA"},
    {"4 - 20mA"},
    {"0 - 5V"},
    {"1 - 5V"},
    {"0 - 10V"},
    {"2 - 10V"},
    {"Potentiometer"},
};

// Trailing blanks pad the words to one width, 12 characters in English and 13 in French and
// German; keep to it when editing. The two process alarms must lead, because `r355_alm1_types`
// takes the first two rows.
inline constexpr option_item alm_types[] = {
    {"Process High", "Procédé haute", "Prozess High "},
    {"Process Low ", "Procédé basse", "Prozess Low  "},
    {"Deviation   ", "Déviation    ", "Abweichung   "},
    {"Band        ", "Bande        ", "Band         "},
    {"None        ", "Non Utilisé  ", "nicht benutzt"},
};

// Only Process High and Process Low are left, so this list offers no "None".
inline constexpr option_table r355_alm1_types = option_table(alm_types).first(2);

// "None" is row 0 here and row 4 in `alm_types`, which makes Process High row 1 instead of 0.
inline constexpr option_item r355_alm_types[] = {
    {"None        ", "Non Utilisé  ", "nicht benutzt"},
    {"Process High", "Procédé haute", "Prozess High "},
    {"Process Low ", "Procédé basse", "Prozess Low  "},
};

// The row numbers add up like bits, 1 for alarm 1 and 2 for alarm 2, so "Both" is 1 + 2 = 3.
inline constexpr option_item alarms[] = {
    {"None",    "Non utilisé", "nicht benutzt"},
    {"Alarm 1", "Alarme 1",    "Alarm 1"},
    {"Alarm 2", "Alarme 2",    "Alarm 2"},
    {"Both",    "Al1 et Al2",  "Alarm 1 & 2"},
};

inline constexpr option_item status[] = {
    {"Disabled", "Non Autorisé", "gesperrt"},
    {"Enabled",  "Autorise",     "erlaubt"},
};

// The part after the slash is the lower display, as rows 3 and 4 spell out. Rows 0 and 1 show the
// same values and differ in whether they can be adjusted.
inline constexpr option_item sp_strategies[] = {
    {"PV / SP (Read Only)",        "PV / SP (Lecture Uniquement)",    "Istwert / Sollwert (nicht einstellbar)"},
    {"PV / SP (Adjustable)",       "PV / SP (Ajustable)",             "Istwert / Sollwert (einstellbar)"},
    {"PV / Ramping SP",            "PV / Rampe SP",                   "Istwert / Rampen-Sollwert"},
    {"PV / Blanked Lower Display", "PV / Afficheur Inferieur Eteint", "Istwert / untere Anzeige aus"},
    {"SP / Blanked Lower Display", "SP / Afficheur Inferieur Eteint", "Sollwert / untere Anzeige aus"},
};

// The row number is a sum: 1 for Self Tune, 2 for Auto Pretune and 4 for NiMBL. Row 6 is 2 + 4,
// Auto Pretune + NiMBL, and row 7 has all three. A row put in between would break that and also
// change what `tune_types` keeps.
inline constexpr option_item r380_tune_types[] = {
    {"None",                    "Non utilisé",                "Ohne"},
    {"Self Tune",               "Pre-réglage",                "Selbstabgleich"},
    {"Auto Pretune",            "Auto-réglage",               "Auto Vorabgleich"},
    {"Auto Pre + Self",         "Pre + auto réglage",         "Auto Vor+Selbstabgl."},
    {"NiMBL"},
    {"NiMBL + Self Tune",       "NiMBL + Pre-réglage",        "NiMBL + Selbstabgleich"},
    {"Auto Pretune + NiMBL",    "Auto-réglage + NiMBL",       "Auto Vorabgleich + NiMBL"},
    {"Auto Pre + NiMBL + Self", "Pre + NiMBL + auto réglage", "Auto Vor+NiMBL+Selbstabgl."},
};

inline constexpr option_table tune_types = option_table(r380_tune_types).first(4);

// Auto Pretune is row 1 here but row 2 in `tune_types`, since no Self Tune row comes before it.
inline constexpr option_item r350_tune_types[] = {
    {"None",         "Non utilisé",  "Ohne"},
    {"Auto Pretune", "Auto-réglage", "Auto Vorabgleich"},
};

// Each row doubles the time, so row n is 0.5 x 2 to the power n seconds: row 4 gives 0.5 x 16 = 8.
inline constexpr option_item cycle_times[] = {
    {"0.5 sec"},
    {"1 sec"},
    {"2 secs",   "2 secs",   "2 sec"},
    {"4 secs",   "4 secs",   "4 sec"},
    {"8 secs",   "8 secs",   "8 sec"},
    {"16 secs",  "16 secs",  "16 sec"},
    {"32 secs",  "32 secs",  "32 sec"},
    {"64 secs",  "64 secs",  "64 sec"},
    {"128 secs", "128 secs", "128 sec"},
    {"256 secs", "256 secs", "256 sec"},
    {"512 secs", "512 secs", "512 sec"},
};

inline constexpr option_item maen_status[] = {
    {"Auto Only",     "Auto Uniquement", "nur AUTO"},
    {"Auto / Manual", "Auto / Manuel",   "AUTO/MANUELL"},
};

inline constexpr option_item auto_manual[] = {
    {"Auto",   "Auto",   "AUTO"},
    {"Manual", "Manuel", "MANUELL"},
};

inline constexpr option_item am_key_str[] = {
    {"Output Off",     "Output Off",     "Ausg. AUS"},
    {"Manual key",     "Manual key",     "HAND/AUTO"},
    {"Heater Current", "Heater Current", "Heizstrom"},
};

inline constexpr option_item hbty_str[] = {
    {"Standard"},
    {"SCR unit", "SCR unit", "Thyr.-Einheit"},
};

inline constexpr option_item hbst_str[] = {
    {"Percent of Nominal", "Percent of Nominal", "% vom Normalstrom"},
    {"Absolute Current",   "Absolute Current",   "Stromvert"},
};

// A single item and not a table, so it is used by itself and not picked by row.
inline constexpr option_item off_str{"Off", "OFF", "AUS"};
inline constexpr option_item seconds{"secs", "secs", "sec"};
// clang-format on

}  // namespace confr350
