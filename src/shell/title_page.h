// The page that stands while the program looks for an instrument at the start.
#pragma once

namespace confr350 {

void draw_title_page();

}  // namespace confr350
