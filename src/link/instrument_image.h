// Our copy of the instrument's parameter memory, and its parameters as plain values.
#pragma once

#include <array>
#include <cstdint>

#include "link/memory_map.h"

namespace confr350 {

// Bits that no parameter covers go back to the instrument as they were last read, or as 0.
struct instrument_image {
  product_family family = R240;
  std::array<std::uint8_t, 256> bytes{};

  // One family's bytes mean nothing to another, so a change of family clears them.
  void use_for(product_family connected) {
    if (connected != family) *this = {connected};
  }

  // A parameter that the family lacks reads as 0, and writing it changes nothing.
  word read_value(parameter wanted) const;

  // Only the parameter's own bits change, however wide the value.
  void write_value(parameter wanted, int value);
};

inline instrument_image instr_data;

}  // namespace confr350
