// The program's own settings: its colours, COM port, language and title, and the file that keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace confr350 {

enum class language_id { english, french, german };

inline constexpr int language_count = 3;
inline constexpr int com_port_count = 4;

struct settings_record {
  colour general_fg = colours::dark_grey;
  colour general_bg = colours::light_grey;
  colour field_fg = colours::white;
  colour field_bg = colours::magenta;
  colour menu_fg = colours::white;
  colour menu_bg = colours::cyan;
  colour config_fg = colours::yellow;
  colour pointer_bg = colours::red;
  std::uint8_t com_port = 1;  // 0 is COM1
  colour program_title_fg = colours::white;
  colour program_title_bg = colours::cyan;
  colour page_title_fg = colours::black;
  colour shadow_colour = colours::black;
  colour screen_bg = colours::blue;
  colour warning_bg = colours::red;
  colour warning_fg = colours::yellow;
  colour help_title_bg = colours::blue;
  colour help_title_fg = colours::white;
  colour help_text_bg = colours::cyan;
  colour help_text_fg = colours::white;
  colour active_button_bg = colours::magenta;
  colour inactive_button_bg = colours::blue;
  colour button_fg = colours::white;
  language_id language = language_id::english;
  std::int16_t title_screen = -1;  // The animated title plays unless this is 0.

  bool operator==(const settings_record&) const = default;
};

// Names one of the colours, for tables that follow whatever colours are in force.
using colour_setting = colour settings_record::*;

inline settings_record cs;

inline void load_defaults(settings_record& record) { record = {}; }

// Brings every colour into the range of its use.
void reduce_colours(settings_record& record);

// The 27 bytes of the file. Whatever bytes are read, the record is one that can be used.
std::string to_bytes(const settings_record& record);
settings_record settings_from_bytes(std::string_view bytes);

// Fills `cs` from the file in the current directory, or with the defaults, which it then writes there.
void load_settings();
bool save_settings();

}  // namespace confr350
