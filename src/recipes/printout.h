// The hardcopy: every page of the family as the screen shows it, three to a sheet.
#pragma once

namespace confr350 {

void print_recipe();

}  // namespace confr350
