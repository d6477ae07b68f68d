// Draws a configuration page from the tables.
#pragma once

#include "pages/field_records.h"
#include "pages/page_order.h"

namespace confr350 {

// Draws the field's value, highlighted if it is the active one.
field_result display_parameter(const scrinfo& field);

// The whole screen. The terminal is sent only what changed, so this never flickers.
void display_page(page_id page);

}  // namespace confr350
