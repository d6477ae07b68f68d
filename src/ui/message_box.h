// The message box with buttons, and the box that stands while the link searches.
#pragma once

#include <span>

#include "settings/language.h"

namespace confr350 {

struct message_line {
  text words;
  bool is_button = false;
};

constexpr message_line button(text words) { return {words, true}; }

// The first line is the title, which sets the width of the box. There are at least two buttons.
using message_table = per_language<std::span<const message_line>>;

// Tells which button, counted from 0, was chosen. Esc chooses the second of two.
int display_error_mesg(const message_table& table, int row_offset);

void please_wait();

}  // namespace confr350
