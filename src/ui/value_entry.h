// The six-cell entry in which a number or a time is typed. Its limits are the field editor's business.
#pragma once

#include <optional>

#include "platform/screen.h"

namespace confr350 {

enum class entry_mode {
  display_units,  // As many decimals as the input range has.
  whole_number,
  tenths,          // Also for a whole number whose editor refuses a fraction: a dropped point makes 25 of 2.5.
  time,            // Minutes and seconds; a '.' between them is shown as typed.
  time_with_colon  // The same, but shown as ':'.
};

struct typed_value {
  int value = 0;     // Without its point; a time in seconds.
  int decimals = 0;  // The digits typed after the point.

  bool operator==(const typed_value&) const = default;
};

// What Esc, a mouse press and Enter on an empty entry give.
inline constexpr std::optional<typed_value> VALUE_CANCELLED;

std::optional<typed_value> get_value(position place, entry_mode mode);

}  // namespace confr350
