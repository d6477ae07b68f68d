// Load and save, and the help of the legend's commands.
#pragma once

#include "pages/page_tables.h"

namespace confr350 {

// A failure of either rings the bell, and leaves the recipe's values and the file as they were.
void restore_recipe();
void save_recipe();

// Shows the command's dialog in its info form, if it has one.
void display_function_help(command explained);

}  // namespace confr350
