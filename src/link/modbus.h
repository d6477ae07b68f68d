// The two MODBUS RTU requests that the link makes.
#pragma once

#include <cstdint>
#include <string>

namespace confr350 {

// Reads one holding register, which any instrument at that zone answers.
std::string modbus_probe(int zone);

// Writes the value that switches an instrument into low-level mode.
std::string modbus_unlock(int zone, std::uint16_t access_value);

}  // namespace confr350
