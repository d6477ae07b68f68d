// The few shapes that the editors share. Each shows, answers, tests, rings and stores, so that an editor need state
// only its own rule.
#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "model/config_record.h"
#include "pages/field_protocol.h"

namespace confr350 {

// Both ends are allowed.
struct limits {
  int low;
  int high;

  bool contains(int value) const { return value >= low && value <= high; }
};

inline constexpr limits no_limits{std::numeric_limits<word>::min(), std::numeric_limits<word>::max()};

// Notes that the parameter part no longer holds the defaults.
void mark_edited();

// Stores a value, and marks the edit if that is a change.
template <typename Field>
void store_parameter(Field& field, int value) {
  if (field == value) return;
  field = static_cast<Field>(value);
  mark_edited();
}

// The same if it is within the limits; false if not.
bool store_within(limits allowed, auto& field, int value) {
  if (allowed.contains(value)) store_parameter(field, value);
  return allowed.contains(value);
}

// The shape of every field that can be selected. `apply` stores what the request holds, or is false to refuse it.
field_result edit(const field_request& request, std::string_view shown, const std::function<bool()>& apply);

field_result show_fixed(const field_request& request, std::string_view shown);

// A list, for showing a value and for choosing one alike.
struct option_list {
  option_table rows;
  int first_code = 0;                         // The rows' codes count up from here,
  std::span<const word> codes;                // unless they are given one by one.
  std::size_t offered = std::dynamic_extent;  // The rows from this one on are shown, but cannot be chosen.

  // "?" for a code that has no row.
  std::string_view text_of(int code) const;
};

// Hands the code of the chosen row to `apply`, changed or not.
field_result edit_choice(const field_request& request, int code, const option_list& list,
                         const std::function<void(word)>& apply);

// Stores the code of the chosen row, and runs `on_change` if that is a change.
field_result edit_list(const field_request& request, word& field, const option_list& list,
                       const std::function<void()>& on_change = {});

// Scales the typed number and hands it to `store` if `accepts` does.
field_result edit_display_units(const field_request& request, std::string_view shown, int current,
                                const std::function<bool(int)>& accepts, const std::function<void(word)>& store);

field_result edit_display_units(const field_request& request, word& field, limits allowed);

// The ends of a scale must differ, but either may be the higher.
field_result edit_scale_end(const field_request& request, word& end, int other_end, void (*on_change)() = mark_edited);

field_result edit_percent(const field_request& request, auto& field, limits allowed) {
  return edit(request, formatted("%d%%", field), [&] { return store_within(allowed, field, request.value); });
}

// The number of an entry that takes one decimal at most.
int typed_tenths(const field_request& request);

// -5 with one decimal is "-0.5".
std::string decimal_text(int value, int decimals);
std::string display_units_text(int value);
std::string time_text(int total_seconds);

// A tenth of the input range's span.
int hysteresis_limit();

// In percent. A power below 0 is the second control output's.
limits output_power_limits();

}  // namespace confr350
