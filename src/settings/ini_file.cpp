#include "settings/ini_file.h"

#include <algorithm>
#include <charconv>

#include "platform/files.h"
#include "platform/text.h"

namespace confr350 {
namespace {

constexpr auto ini_file = "confR350.ini";
constexpr std::size_t largest_file = 1 << 16;
constexpr std::string_view white_space = " \t\r";

// A '#' in the middle of a word, as in a path, begins no comment.
std::string_view without_comment(std::string_view line) {
  if (line.starts_with('#')) return {};
  return line.substr(0, std::min(line.find(" #"), line.find("\t#")));
}

// The complaint does not repeat the value, which may be a secret.
std::uint16_t parse_number(std::string_view key, std::string_view value, unsigned largest) {
  const bool hexadecimal = value.starts_with("0x") || value.starts_with("0X");
  if (hexadecimal) value.remove_prefix(2);
  unsigned number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number, hexadecimal ? 16 : 10);
  if (error != std::errc{} || end != value.data() + value.size() || number > largest) {
    throw std::invalid_argument(std::string(key) +
                                formatted(" must be a number from 0 to %u (0x%X)", largest, largest));
  }
  return static_cast<std::uint16_t>(number);
}

std::string parse_path(std::string_view key, std::string_view value) {
  if (value.empty() || is_one_of('\0', value)) throw std::invalid_argument(std::string(key) + " needs a path");
  return std::string(value);
}

void parse_setting(ini_settings& settings, std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) throw std::invalid_argument("expected key = value");
  const std::string_view key = trimmed(line.substr(0, equals), white_space);
  const std::string_view value = trimmed(line.substr(equals + 1), white_space);

  if (key == "com1" || key == "com2" || key == "com3" || key == "com4") {
    settings.com[key.back() - '1'] = parse_path(key, value);
  } else if (key == "printer") {
    settings.printer = parse_path(key, value);
  } else if (key == "unlock_r355") {
    settings.unlock_r355 = parse_number(key, value, 0xFFFF);
  } else if (key == "unlock_r520") {
    settings.unlock_r520 = parse_number(key, value, 0xFFFF);
  } else if (key == "unlock_z17") {
    settings.unlock_z17 = parse_number(key, value, 0xFFFF);
  } else if (key == "access_value") {
    settings.access_value = parse_number(key, value, 0x3FFF);
  } else {
    throw std::invalid_argument("unknown key '" + std::string(key) + "'");
  }
}

}  // namespace

ini_settings parse_ini(std::string_view contents) {
  ini_settings settings;
  for (int number = 1; !contents.empty(); ++number) {
    const std::string_view line = before('\n', contents);
    contents.remove_prefix(std::min(line.size() + 1, contents.size()));
    try {
      const std::string_view setting = trimmed(without_comment(line), white_space);
      if (!setting.empty()) parse_setting(settings, setting);
    } catch (const std::invalid_argument& complaint) {
      throw ini_error(formatted("%s:%d: %s", ini_file, number, complaint.what()));
    }
  }
  return settings;
}

ini_settings load_ini() {
  if (presence_of(ini_file) == presence::absent) return {};
  const std::optional<std::string> contents = read_file(ini_file, largest_file + 1);
  if (!contents) throw ini_error(formatted("%s: cannot be read", ini_file));
  if (contents->size() > largest_file) throw ini_error(formatted("%s: is too large", ini_file));
  return parse_ini(*contents);
}

}  // namespace confr350
