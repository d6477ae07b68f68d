// What the user sees: the text screen, under the mouse pointer or over a bitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace confr350 {

// 640x350 pixels, eight to a byte with bit 7 on the left. A set bit has colour 15, a clear one colour 0.
struct graphics_screen {
  static constexpr int width = 640;
  static constexpr int height = 350;
  static constexpr int bytes_per_row = width / 8;

  // Every 16-bit offset exists, so a pixel that strays off the screen is merely not seen.
  std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x10000);
  colour_palette palette = pc_palette;
};

// While one exists its bitmap is on show, in braille dots, wherever the text screen is blank.
class graphics_mode : public graphics_screen {
 public:
  graphics_mode();
  graphics_mode(const graphics_mode&) = delete;
  graphics_mode& operator=(const graphics_mode&) = delete;
  ~graphics_mode();
};

// The pointer is laid over the picture and never enters the text screen, so drawing need not hide it.
struct mouse_pointer {
  int hidden = 1;  // Hides and shows nest.
  colour background = colours::red;
};

inline mouse_pointer pointer;

picture current_picture(position mouse);

}  // namespace confr350
