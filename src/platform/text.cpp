/*
 * Formats, trims and pads lines, counting each byte as one column, which holds for code page 437
 * but not for UTF-8.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace confr350 {

std::string formatted(const char* format, ...) {
  std::array<char, 256> line{};
  std::va_list arguments;
  va_start(arguments, format);
  // Longer results are cut to 255 characters, as the last byte is kept for the terminating zero.
  std::vsnprintf(line.data(), line.size(), format, arguments);
  va_end(arguments);
  return line.data();
}

std::string_view tail(std::string_view line, int width) { return line.substr(std::max(0, length_of(line) - width)); }

std::string_view trimmed_left(std::string_view line, std::string_view blanks) {
  return line.substr(std::min(line.find_first_not_of(blanks), line.size()));
}

std::string_view trimmed(std::string_view line, std::string_view blanks) {
  // For an all-blank line npos + 1 wraps to 0, which gives an empty view.
  return trimmed_left(line.substr(0, line.find_last_not_of(blanks) + 1), blanks);
}

std::string padded(std::string_view line, int width) {
  return std::string(line).append(std::max(0, width - length_of(line)), ' ');
}

std::string centred(std::string_view line, int width) {
  // An odd blank goes to the right: 7 characters in 10 columns get 1 before and 2 after.
  const int indent = std::max(0, (width - length_of(line)) / 2);
  return padded(std::string(indent, ' ').append(line), width);
}

}  // namespace confr350
