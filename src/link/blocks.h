// Whole blocks between `instr_data` and the instrument, repeated until the instrument's checksum agrees.
#pragma once

#include "link/byte_access.h"
#include "link/memory_map.h"

namespace confr350 {

// The block enters the image only once its checksum has matched. Gives that checksum.
std::uint8_t read_data(byte_access& memory, block_range block);

void write_data(byte_access& memory, block_range block);

}  // namespace confr350
