// The list of the recipes in the recipe directory, behind the Load dialog's List button.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace confr350 {

// An entry for every recipe file, in order: its name in ten columns, then its comment.
std::vector<std::string> get_filelist();

// Lets the user choose, and gives the name of the recipe chosen. The screen is as before afterwards.
std::optional<std::string> display_filelist(const std::vector<std::string>& entries);

}  // namespace confr350
