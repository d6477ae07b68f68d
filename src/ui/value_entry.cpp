/*
 * Lets a number or a time be typed into a small field and turns it into an integer with a count of
 * decimals. The loop handles the keys that end or shorten the entry and passes the others to an
 * object that keeps the typed text. That object drops a character that would make the text
 * malformed, so the value can be worked out at the end without a check for errors.
 */
#include "ui/value_entry.h"

#include <algorithm>
#include <string>

#include "model/input_ranges.h"
#include "platform/devices.h"
#include "settings/settings_record.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

constexpr int entry_cells = 6;
// With a sign and a point these fill the cells exactly, as in -12.34.
constexpr int most_digits = 4;

bool is_digit(char character) { return character >= '0' && character <= '9'; }

// The number that the digits make, whatever stands between them.
int digits_of(std::string_view typed) {
  int number = 0;
  for (const char character : typed) {
    if (is_digit(character)) number = number * 10 + (character - '0');
  }
  return number;
}

class number_entry {
 public:
  explicit number_entry(entry_mode mode) : mode_(mode) {}

  const std::string& typed() const { return typed_; }

  void erase_last() {
    if (!typed_.empty()) typed_.pop_back();
  }

  void type(char character) {
    if (is_digit(character)) {
      const bool fraction_full = has_separator() && length_of(fraction()) >= most_decimals();
      if (!fraction_full && std::ranges::count_if(typed_, is_digit) < most_digits) typed_ += character;
    } else if (character == '-') {
      if (typed_.empty() && !is_time()) typed_ += character;
    } else if (character == '.') {
      // For a plain time '.' stays '.', and only a typed ':' or ';' shows as ':'.
      type_separator(mode_ == entry_mode::time_with_colon ? ':' : '.');
    } else if (is_time() && is_one_of(character, ":;")) {
      type_separator(':');
    }
  }

  typed_value value() const {
    // "-1.5" gives -15 with one decimal; a lone "-" gives 0.
    if (!is_time()) return {typed_.starts_with('-') ? -digits_of(typed_) : digits_of(typed_), length_of(fraction())};
    // Without a separator the whole text is minutes: "5" gives 300 seconds.
    const int minutes = digits_of(std::string_view(typed_).substr(0, separator()));
    // A single digit after the separator stands for tens: "1.5" is 1 minute 50, or 110 seconds,
    // while "1:05" is 65.
    const int seconds = digits_of(fraction()) * (fraction().size() == 1 ? 10 : 1);
    return {minutes * 60 + seconds, 0};
  }

 private:
  bool is_time() const { return mode_ == entry_mode::time || mode_ == entry_mode::time_with_colon; }
  std::size_t separator() const { return typed_.find_first_of(".:"); }
  bool has_separator() const { return separator() != std::string::npos; }
  // The view points into `typed_`, so it holds only until the text changes.
  std::string_view fraction() const { return has_separator() ? std::string_view(typed_).substr(separator() + 1) : ""; }

  int most_decimals() const {
    switch (mode_) {
      case entry_mode::display_units: return get_point_position();
      case entry_mode::whole_number: return 0;
      case entry_mode::tenths: return 1;
      default: return 2;
    }
  }

  void type_separator(char shown) {
    if (has_separator() || most_decimals() == 0) return;
    // A leading point becomes "0.", and that 0 counts as one of the four digits.
    if (typed_.empty()) typed_ += '0';
    typed_ += shown;
  }

  entry_mode mode_;
  std::string typed_;
};

}  // namespace

std::optional<typed_value> get_value(position place, entry_mode mode) {
  screen.cursor_shown = false;
  display_text({place.column + entry_cells, place.row}, cs.general_bg, cs.field_fg, "    ");
  for (number_entry entry(mode);;) {
    // Aligned to the right, so the digits move left as more are typed.
    display_text(place, cs.field_bg, cs.field_fg, formatted("%*s", entry_cells, entry.typed().c_str()));
    const action_code action = wait_for_key_or_press();
    if (action == key::escape || action == ACTION_MOUSE) return VALUE_CANCELLED;
    if (action == key::enter) return entry.typed().empty() ? VALUE_CANCELLED : entry.value();
    if (action == key::backspace) {
      entry.erase_last();
    } else if (length_of(entry.typed()) == entry_cells) {
      ring_bell();
    } else {
      entry.type(character_of(action));
    }
  }
}

}  // namespace confr350
