// How the pages talk to a field's editor, which alone knows whether the field is there, how its value looks and what
// may be stored in it.
#pragma once

#include <span>
#include <string_view>

#include "settings/language.h"

namespace confr350 {

enum field_action {
  DO_APPLY,  // Test and store what the user entered; a refusal rings the bell and stores nothing.
  DO_SHOW,   // Write the value at the cursor, in the colours that are set.
  DO_QUERY,  // Only answer.
};

enum field_result {
  FIELD_ABSENT,
  FIELD_FIXED,  // Drawn, but the highlight passes over it.
  FIELD_EDITABLE,
};

struct field_request {
  field_action action;
  int value = 0;           // The row chosen, or the number typed without its point.
  int typed_decimals = 0;  // The digits typed after the point.
  std::string_view line;   // What was typed into a line entry, filled with blanks.
};

using field_editor = field_result(const field_request& request);

using option_item = phrase;
using option_table = std::span<const option_item>;

// Left by the editor of a list field whenever it is asked: the rows to offer, and the row of the present value.
inline option_table menu_options;
inline int menu_index = 0;

}  // namespace confr350
