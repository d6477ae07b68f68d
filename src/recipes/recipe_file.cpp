#include "recipes/recipe_file.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/codes.h"
#include "model/input_ranges.h"
#include "platform/files.h"

namespace confr350 {

std::string in_recipe_directory(std::string_view entry) {
  return (current_directory.ends_with('/') ? current_directory : current_directory + '/').append(entry);
}

std::string recipe_path(std::string_view file_name) {
  const std::string wanted = to_utf8(file_name);
  std::vector<std::string> matches = list_directory(in_recipe_directory(""));
  std::erase_if(matches, [&](const std::string& entry) { return !equal_ignoring_case(from_utf8(entry), file_name); });

  const auto distance = [&wanted](const std::string& entry) {
    return std::tuple(entry != wanted, before('.', entry) != before('.', wanted), entry);
  };
  return in_recipe_directory(matches.empty() ? wanted : *std::ranges::min_element(matches, {}, distance));
}

std::string recipe_file_bytes(const config_record& record) { return std::string(recipe_header) + to_bytes(record); }

std::optional<config_record> recipe_from_bytes(std::string_view file, const config_record& present) {
  if (!file.starts_with(recipe_header)) return std::nullopt;
  const std::string_view stored = file.substr(recipe_header.size());
  const bool config_only = record_from_bytes(stored).recipe_type == recipe_scope::config_only;
  const std::size_t needed = config_only ? CONFIG_PART_SIZE : RECORD_SIZE;
  if (stored.size() < needed) return std::nullopt;

  const config_record record = record_from_bytes(stored.substr(0, needed), present);
  return is_usable(record) ? std::optional(record) : std::nullopt;
}

}  // namespace confr350
