// The box that stands during a transfer, with its trail of one dot for each byte.
#pragma once

namespace confr350 {

enum class progress_kind { reading, writing, preparing_to_read, preparing_to_write };

void display_help(progress_kind kind);

// Draws the dot of that byte, counted from 0. The dots fill two rows, are wiped in the same order, and begin again.
void display_comms_dots(int byte_number);

}  // namespace confr350
