// The 242-byte recipe file, and where a recipe of a given name lies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/config_record.h"

namespace confr350 {

// The record follows it, as it is stored.
inline constexpr std::string_view recipe_header = "\x02R350\n";
inline constexpr std::size_t recipe_file_size = recipe_header.size() + RECORD_SIZE;

// The recipe directory, spelt as the file system spells it. The dialogs edit it.
inline std::string current_directory;

// The path of an entry of the recipe directory. An empty directory name is the root.
std::string in_recipe_directory(std::string_view entry);

// Files from DOS are in capitals, so this is the path of the file that has that name in any case, the closest match
// first; without one, that of a new file. Nothing if the disk failed and the user gave up.
std::optional<std::string> recipe_path(std::string_view file_name);

// The entries of the recipe directory to which a recipe's name can lead: of x.cfg and x.CFG only the first.
std::vector<std::string> reachable_recipe_files();

std::string recipe_file_bytes(const config_record& record);

// The record that a file holds; from a Config recipe only the configuration part, laid over `present`. Nothing if the
// file is of another kind, is cut short or holds a record that cannot be used.
std::optional<config_record> recipe_from_bytes(std::string_view file, const config_record& present);

}  // namespace confr350
