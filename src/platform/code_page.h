// Code page 437, in which the program keeps every text, and the ways between it and Unicode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace confr350 {

inline constexpr std::u16string_view code_page =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(code_page.size() == 256);

// Every byte has a glyph, so none is ever a control code.
constexpr char16_t to_unicode(char byte) { return code_page[static_cast<unsigned char>(byte)]; }

constexpr std::optional<char> from_unicode(char32_t character) {
  if (character >= U' ' && character <= U'~') return static_cast<char>(character);
  const std::size_t byte = code_page.find(static_cast<char16_t>(character));
  if (byte == std::u16string_view::npos || character > 0xFFFF) return std::nullopt;
  return static_cast<char>(byte);
}

// The byte of a character that the code page is known to have.
constexpr char glyph(char32_t character) {
  if (const std::optional<char> byte = from_unicode(character)) return *byte;
  throw std::bad_optional_access();
}

// The length of the UTF-8 sequence that begins with this byte; 1 if none does.
constexpr std::size_t utf8_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  return byte >= 0xC0 ? 2 : 1;
}

constexpr bool is_utf8_continuation(char byte) { return (byte & 0xC0) == 0x80; }

// Removes the first character of a text that is not empty. A malformed one is U+FFFD.
constexpr char32_t take_code_point(std::string_view& utf8) {
  constexpr char32_t malformed = 0xFFFD;
  constexpr char32_t smallest_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
  const std::size_t length = utf8_length(utf8.front());
  char32_t character = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (length == 1) return character < 0x80 ? character : malformed;

  character &= 0x7FU >> length;
  for (std::size_t i = 1; i < length; ++i) {
    if (utf8.empty() || !is_utf8_continuation(utf8.front())) return malformed;
    character = character << 6 | (utf8.front() & 0x3FU);
    utf8.remove_prefix(1);
  }
  return character < smallest_of_length[length] ? malformed : character;
}

void append_utf8(std::string& utf8, char32_t character);
std::string to_utf8(std::string_view bytes);

// A character outside the code page becomes '?'.
std::string from_utf8(std::string_view utf8);

bool equal_ignoring_case(std::string_view first, std::string_view second);

}  // namespace confr350
