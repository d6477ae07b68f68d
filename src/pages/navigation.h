// The highlight, and how the arrow keys and the page keys move it.
#pragma once

#include "pages/field_records.h"

namespace confr350 {

inline const scrinfo* active_parameter = &pcode_scrinfo;

enum class direction { up, down, left, right };

bool is_selectable(const scrinfo& field);

// Moves the highlight to the next field that way which can be selected.
void move_highlight(direction way);

void pageup_func();
void pagedown_func();

}  // namespace confr350
