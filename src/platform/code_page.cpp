#include "platform/code_page.h"

#include <algorithm>

namespace confr350 {
namespace {

char32_t to_lower(char byte) {
  constexpr std::u32string_view capitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÅÆÇÉÑÖÜ";
  constexpr char32_t distance_to_lower_case = U'a' - U'A';
  const char32_t character = to_unicode(byte);
  return capitals.find(character) == std::u32string_view::npos ? character : character + distance_to_lower_case;
}

}  // namespace

void append_utf8(std::string& utf8, char32_t character) {
  if (character < 0x80) {
    utf8 += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    utf8 += static_cast<char>(0xC0 | character >> 6);
  } else {  // Nothing that the program shows lies beyond U+FFFF.
    utf8 += static_cast<char>(0xE0 | character >> 12);
    utf8 += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (character & 0x3F));
}

std::string to_utf8(std::string_view bytes) {
  std::string utf8;
  for (const char byte : bytes) append_utf8(utf8, to_unicode(byte));
  return utf8;
}

std::string from_utf8(std::string_view utf8) {
  std::string bytes;
  while (!utf8.empty()) bytes += from_unicode(take_code_point(utf8)).value_or('?');
  return bytes;
}

bool equal_ignoring_case(std::string_view first, std::string_view second) {
  return std::ranges::equal(first, second, {}, to_lower, to_lower);
}

}  // namespace confr350
