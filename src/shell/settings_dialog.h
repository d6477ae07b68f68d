// The dialog in which the colours, the COM port, the language and the title are set.
#pragma once

namespace confr350 {

// Esc puts the new settings in force for this run; Enter also stores them. The panel is left on the screen.
void change_colors();

}  // namespace confr350
