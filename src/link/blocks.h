// Whole blocks between `instr_data` and the instrument, repeated until the instrument's checksum agrees.
#pragma once

#include "link/byte_access.h"
#include "link/memory_map.h"

namespace confr350 {

// Both give the checksum. A block that is read enters the image only once that has matched.
std::uint8_t read_data(byte_access& memory, block_range block);
std::uint8_t write_data(byte_access& memory, block_range block);

}  // namespace confr350
