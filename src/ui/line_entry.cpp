/*
 * Redraws the padded text before each wait, so the cell of a character that was taken back is
 * covered by a blank.
 */
#include "ui/line_entry.h"

#include "platform/devices.h"
#include "settings/settings_record.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {

std::optional<std::string> enter_string(position place, int width) {
  for (std::string user_str;;) {
    display_text(place, cs.field_bg, cs.field_fg, padded(user_str, width));
    const action_code action = wait_for_key_or_press();
    if (action == key::escape || action == ACTION_MOUSE) return std::nullopt;
    if (action == key::enter) return padded(user_str, width);
    // Tested before the width, so that a full line can still be shortened.
    if (action == key::backspace) {
      if (!user_str.empty()) user_str.pop_back();
    } else if (length_of(user_str) == width) {
      // A full line stays as it is.
      ring_bell();
      if (!is_character(action)) ring_bell();  // An extended key counts as two.
    } else if (is_character(action)) {
      user_str += character_of(action);
    }
  }
}

}  // namespace confr350
