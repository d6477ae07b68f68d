#include "settings/settings_record.h"

#include "platform/files.h"

namespace confr350 {
namespace {

constexpr auto settings_file = "confR350.cnf";

enum class use { foreground, background, port };

struct stored_byte {
  std::uint8_t settings_record::* field;
  use kind;
};

// The file holds these bytes, then `language` and `title_screen` as little-endian words.
constexpr stored_byte stored_bytes[] = {
    {&settings_record::general_fg, use::foreground},
    {&settings_record::general_bg, use::background},
    {&settings_record::field_fg, use::foreground},
    {&settings_record::field_bg, use::background},
    {&settings_record::menu_fg, use::foreground},
    {&settings_record::menu_bg, use::background},
    {&settings_record::config_fg, use::foreground},
    {&settings_record::pointer_bg, use::background},
    {&settings_record::com_port, use::port},
    {&settings_record::program_title_fg, use::foreground},
    {&settings_record::program_title_bg, use::background},
    {&settings_record::page_title_fg, use::foreground},
    {&settings_record::shadow_colour, use::background},
    {&settings_record::screen_bg, use::background},
    {&settings_record::warning_bg, use::background},
    {&settings_record::warning_fg, use::foreground},
    {&settings_record::help_title_bg, use::background},
    {&settings_record::help_title_fg, use::foreground},
    {&settings_record::help_text_bg, use::background},
    {&settings_record::help_text_fg, use::foreground},
    {&settings_record::active_button_bg, use::background},
    {&settings_record::inactive_button_bg, use::background},
    {&settings_record::button_fg, use::foreground},
};
constexpr std::size_t language_offset = std::size(stored_bytes);
constexpr std::size_t title_screen_offset = language_offset + 2;
constexpr std::size_t file_size = title_screen_offset + 2;

// Bytes that the file lacks read as 0.
std::int16_t word_at(std::string_view bytes, std::size_t offset) {
  const auto byte = [bytes](std::size_t at) { return at < bytes.size() ? bytes[at] & 0xFF : 0; };
  return static_cast<std::int16_t>(byte(offset) | byte(offset + 1) << 8);
}

}  // namespace

void reduce_colours(settings_record& record) {
  for (const auto& [field, kind] : stored_bytes) {
    if (kind == use::foreground) record.*field = as_foreground(record.*field);
    if (kind == use::background) record.*field = as_background(record.*field);
  }
}

std::string to_bytes(const settings_record& record) {
  std::string bytes;
  for (const stored_byte& stored : stored_bytes) bytes += static_cast<char>(record.*stored.field);
  for (const int word : {static_cast<int>(record.language), static_cast<int>(record.title_screen)}) {
    bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
  }
  return bytes;
}

settings_record settings_from_bytes(std::string_view bytes) {
  settings_record record;
  for (std::size_t i = 0; i < std::size(stored_bytes) && i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (stored_bytes[i].kind != use::port || byte < com_port_count) record.*stored_bytes[i].field = byte;
  }
  reduce_colours(record);
  const int language = word_at(bytes, language_offset);
  if (language >= 0 && language < language_count) record.language = language_id{language};
  record.title_screen = word_at(bytes, title_screen_offset);
  return record;
}

void load_settings() {
  load_defaults(cs);
  if (const auto bytes = read_file(settings_file, file_size)) {
    cs = settings_from_bytes(*bytes);
  } else if (presence_of(settings_file) == presence::absent) {
    save_settings();  // Without the file the defaults serve just as well.
  }
}

bool save_settings() { return replace_file(settings_file, to_bytes(cs)); }

}  // namespace confr350
