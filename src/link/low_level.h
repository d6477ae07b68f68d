// Commands to an instrument in low-level mode, where it answers whatever its zone, and says "E" to a lone CR.
#pragma once

#include <cstdint>
#include <optional>

#include "link/serial_driver.h"

namespace confr350 {

// Sends the command up to five times, until two characters and CR come back. The reply stays in the driver.
bool tx_low_level(serial_driver& line, std::string_view command);

// The same for a read, whose two characters must be hexadecimal digits.
std::optional<std::uint8_t> read_byte(serial_driver& line, int address);

// Sends, once, a command that moves the instrument to another speed, and follows it there: to `baud_rate`, which the
// caller has set, or for an R520 to whichever speed it answers at.
bool tx_and_follow(serial_driver& line, std::string_view command, product_family family);

// Asks an instrument in low-level mode, at whatever speed, to leave it. `baud_rate` stays where one answered.
void leave_low_level(serial_driver& line, product_family family);

inline bool answered_low_level(const serial_driver& line) { return line.reply().starts_with('E'); }

}  // namespace confr350
