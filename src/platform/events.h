// What a console reports: keys, the mouse, a break, and the end of the run.
#pragma once

#include <variant>

#include "platform/screen.h"

namespace confr350 {

inline constexpr int extended_key = 0x100;

// A character is its byte of the code page; any other key is its PC scan code, marked as extended.
enum class key {
  backspace = 8,
  tab = 9,
  enter = 13,
  ctrl_o = 15,
  escape = 27,
  space = 32,
  shift_tab = extended_key | 15,
  alt_x = extended_key | 45,
  f1 = extended_key | 59,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  home = extended_key | 71,
  up = extended_key | 72,
  page_up = extended_key | 73,
  left = extended_key | 75,
  right = extended_key | 77,
  end = extended_key | 79,
  down = extended_key | 80,
  page_down = extended_key | 81,
  insert = extended_key | 82,
  erase = extended_key | 83,
};

constexpr key key_of(char character) { return key{static_cast<unsigned char>(character)}; }
constexpr bool is_character(key pressed) { return static_cast<int>(pressed) < extended_key; }

// NUL for a key that is no character.
constexpr char character_of(key pressed) { return is_character(pressed) ? static_cast<char>(pressed) : '\0'; }

inline constexpr int left_button = 1;
inline constexpr int right_button = 2;
inline constexpr int middle_button = 4;

struct mouse_state {
  position place{0, 0};  // Off the screen in the margin of a large terminal, and until the mouse is first heard of.
  int buttons = 0;

  bool operator==(const mouse_state&) const = default;
};

enum class console_request {
  user_break,  // Ctrl-C
  suspend,     // Ctrl-Z; a console carries it out itself
  end,         // the program is told to terminate, or the terminal is gone
};

using input_event = std::variant<key, mouse_state, console_request>;

}  // namespace confr350
