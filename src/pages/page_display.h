// Draws a configuration page from the tables.
#pragma once

#include "pages/field_records.h"
#include "pages/page_order.h"

namespace confr350 {

// Draws the field's value, highlighted if it is the active one.
field_result display_parameter(const scrinfo& field);

// The whole screen. The terminal is sent only what changed, so there is no need ever to draw less.
void display_page(page_id page);

}  // namespace confr350
