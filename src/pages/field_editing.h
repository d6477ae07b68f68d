// What a press on the page hits, and the editing of a field through its list or its entry.
#pragma once

#include "pages/page_tables.h"

namespace confr350 {

// The field of the current page whose value is there, if it can be selected; else null.
const scrnfield_entry* field_at(position place);

// The legend entry or page arrow that is there; else null.
const c_function_entry* element_at(position place);

// Lets the user change the field, on the page as it is drawn. The list or the entry is left on the screen.
void edit_field(const scrnfield_entry& entry);

}  // namespace confr350
