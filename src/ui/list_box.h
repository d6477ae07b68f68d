// The scrolling list from which the user picks a row with the keys or the mouse.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/screen.h"

namespace confr350 {

enum class menu_mode { interactive, draw_only };

// The rows take the columns of `area` and its rows down to the last, which is the frame's. The list opens with
// `first` highlighted on its top row. With a callback, which is given the choice, the box shrinks to its items and
// casts a shadow. The box is left on the screen.
std::optional<int> display_menu(rectangle area, int first, std::span<const std::string_view> items,
                                const std::function<void(int)>& callback = {}, menu_mode mode = menu_mode::interactive);

}  // namespace confr350
