// The animated title: the program's name flies together, waits for a key and fades.
#pragma once

namespace confr350 {

// Does nothing on a console without graphics.
void draw_title_screen();

}  // namespace confr350
