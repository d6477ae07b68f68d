/*
 * Provides the common forms that the field editors are built from. They lead to edit, which writes
 * the text on a show request and runs a callback on an apply request, or to show_fixed for what
 * cannot be changed. The list forms translate between menu rows and stored codes, and the number
 * forms scale what was typed to the instrument's decimal point before it is checked and stored.
 * The choice form also fills the shared menu_options and menu_index.
 */
#include "pages/editors/shapes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "platform/devices.h"

namespace confr350 {
namespace {

// May lie outside the list.
int row_of(const option_list& list, int code) {
  if (list.codes.empty()) return code - list.first_code;
  // A code that is not listed gives the number of codes, one past the last row.
  return static_cast<int>(std::ranges::find(list.codes, code) - list.codes.begin());
}

// The reverse of row_of. The row is not checked, so it must come from the menu.
word code_of(const option_list& list, int row) {
  return list.codes.empty() ? static_cast<word>(list.first_code + row) : list.codes[row];
}

// The typed number in display units; nothing, and the bell, if the instrument could not show it.
std::optional<word> adjust_value(const field_request& request) {
  constexpr limits display_limits{-1999, 9999};
  int value = request.value;
  // Missing decimals are filled up to the point position: with one decimal, 12 becomes 120, while
  // 12.5 already arrives as 125.
  for (int decimals = request.typed_decimals; decimals < cparms.point_position; ++decimals) value *= 10;
  if (display_limits.contains(value)) return static_cast<word>(value);
  ring_bell();
  return std::nullopt;
}

text unit_text() {
  switch (range[cparms.range_code].unit) {
    case range_unit::celsius: return "°C";
    case range_unit::fahrenheit: return "°F";
    default: return "";
  }
}

}  // namespace

void mark_edited() { cparms.params_default = 0; }

field_result edit(const field_request& request, std::string_view shown, const std::function<bool()>& apply) {
  // An action other than show or apply just learns that the field can be edited. A refused entry
  // rings the bell but does not change the answer.
  if (request.action == DO_SHOW) screen.write(shown);
  if (request.action == DO_APPLY && !apply()) ring_bell();
  return FIELD_EDITABLE;
}

field_result show_fixed(const field_request& request, std::string_view shown) {
  if (request.action == DO_SHOW) {
    screen.set_text_colour(cs.general_fg);
    screen.write(shown);
  }
  return FIELD_FIXED;
}

// Looks through all rows, not just those offered, so a code outside the menu still has its text.
std::string_view option_list::text_of(int code) const {
  const int row = row_of(*this, code);
  if (row < 0 || row >= std::ssize(rows)) return "?";
  return rows[row].current();
}

field_result edit_choice(const field_request& request, int code, const option_list& list,
                         const std::function<void(word)>& apply) {
  // The menu is set up on every call, whatever the action, so it belongs to the field asked last.
  menu_options = list.rows.first(std::min(list.offered, list.rows.size()));
  menu_index = row_of(list, code);
  return edit(request, list.text_of(code), [&] {
    // For a choice, the request's value is a row of the menu and not a code.
    apply(code_of(list, request.value));
    return true;
  });
}

field_result edit_list(const field_request& request, word& field, const option_list& list,
                       const std::function<void()>& on_change) {
  return edit_choice(request, field, list, [&](word code) {
    // on_change runs after the store, so it sees the new code, and may be left empty.
    if (std::exchange(field, code) != code && on_change) on_change();
  });
}

field_result edit_display_units(const field_request& request, std::string_view shown, int current,
                                const std::function<bool(int)>& accepts, const std::function<void(word)>& store) {
  return edit(request, shown, [&] {
    const std::optional<word> value = adjust_value(request);
    // Without a usable number the current value is tested instead. If it passes, nothing is stored
    // and edit does not ring the bell a second time.
    if (!accepts(value ? *value : current)) return false;
    if (value) store(*value);
    return true;
  });
}

field_result edit_display_units(const field_request& request, word& field, limits allowed) {
  return edit_display_units(
      request, display_units_text(field), field, [&](int value) { return allowed.contains(value); },
      [&](word value) { store_parameter(field, value); });
}

field_result edit_scale_end(const field_request& request, word& end, int other_end, void (*on_change)()) {
  return edit_display_units(
      request, display_units_text(end), end, [&](int value) { return value != other_end; },
      [&](word value) {
        // Entering the same end again has no side effects.
        if (std::exchange(end, value) != value) on_change();
      });
}

// A number with a decimal already arrives in tenths, 12.5 as 125; a whole 12 has to be made 120.
int typed_tenths(const field_request& request) {
  return request.typed_decimals == 0 ? request.value * 10 : request.value;
}

std::string decimal_text(int value, int decimals) {
  // Padding to one digit more than the decimals puts a zero before the point: 5 with two decimals
  // becomes 005 and then 0.05. The sign is added last so that it is not counted as a digit.
  std::string digits = formatted("%0*d", decimals + 1, std::abs(value));
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return value < 0 ? '-' + digits : digits;
}

std::string display_units_text(int value) {
  // One blank more without a point keeps the width the same: 1234 and 123.4 take equal room.
  return decimal_text(value, cparms.point_position).append(unit_text()).append(cparms.point_position == 0 ? "  " : " ");
}

std::string time_text(int total_seconds) { return formatted("%d:%02d m:s", total_seconds / 60, total_seconds % 60); }

// A tenth of the span, rounded to the nearest: a span of 1234 gives 123 and 1235 gives 124.
int hysteresis_limit() { return (get_range_span() + 5) / 10; }

limits output_power_limits() { return {output2_controls() ? -100 : 0, 100}; }

}  // namespace confr350
