// What a recipe may be called, given that its name becomes the name of its file.
#pragma once

#include <algorithm>
#include <string_view>

#include "model/config_record.h"

namespace confr350 {

inline constexpr std::string_view recipe_extension = ".cfg";
inline constexpr int longest_recipe_name = decltype(cparms.recipe_name)::capacity - length_of(recipe_extension);

// Whether a name, without its extension, fits the record and can be neither a path nor a pattern.
inline bool is_safe_recipe_name(std::string_view name) {
  const auto forbidden = [](char character) {
    return static_cast<unsigned char>(character) <= ' ' || is_one_of(character, "./*?\x7F");
  };
  return length_of(name) <= longest_recipe_name && std::ranges::none_of(name, forbidden);
}

inline std::string_view recipe_name_without_extension() { return before('.', cparms.recipe_name.view()); }

}  // namespace confr350
