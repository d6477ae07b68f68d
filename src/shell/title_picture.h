// The picture of the animated title.
#pragma once

#include <cstdint>
#include <vector>

namespace confr350 {

// Eight pixels of the graphics screen.
struct image_byte {
  std::uint16_t offset;
  std::uint8_t bits;
};

// The bytes that have a pixel set, in the order of their offsets.
std::vector<image_byte> title_picture();

}  // namespace confr350
