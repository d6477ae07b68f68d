// The type of the program's own texts, and a few operations on lines of text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace confr350 {

// At most one screen line, written in UTF-8 and held in code page 437. In a constexpr table, a literal that is too
// long or has a character outside the code page does not compile.
class text {
 public:
  constexpr text() = default;
  constexpr text(const char* literal) {
    for (std::string_view utf8 = literal; !utf8.empty();) bytes_.at(size_++) = glyph(take_code_point(utf8));
  }

  constexpr operator std::string_view() const { return {bytes_.data(), size_}; }
  constexpr int length() const { return size_; }
  std::string str() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, 80> bytes_{};
  std::uint8_t size_ = 0;
};

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

constexpr int length_of(std::string_view line) { return static_cast<int>(line.size()); }

constexpr bool is_one_of(char character, std::string_view set) { return set.find(character) != std::string_view::npos; }

// The line up to the first `end`, or all of it.
constexpr std::string_view before(char end, std::string_view line) { return line.substr(0, line.find(end)); }

// The end of the line, as much as fits.
std::string_view tail(std::string_view line, int width);

std::string_view trimmed_left(std::string_view line, std::string_view blanks = " ");
std::string_view trimmed(std::string_view line, std::string_view blanks = " ");

// These fill a short line with blanks and leave a long one whole.
std::string padded(std::string_view line, int width);
std::string centred(std::string_view line, int width);

}  // namespace confr350
