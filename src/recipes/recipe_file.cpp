#include "recipes/recipe_file.h"

#include <map>
#include <ranges>
#include <tuple>

#include "model/codes.h"
#include "model/input_ranges.h"
#include "model/recipe_name.h"
#include "platform/files.h"

namespace confr350 {
namespace {

bool is_closer(const std::string& entry, const std::string& other, const std::string& wanted) {
  const auto distance = [&wanted](std::string_view name) {
    return std::tuple(name != wanted, before('.', name) != before('.', wanted), name);
  };
  return distance(entry) < distance(other);
}

}  // namespace

std::string in_recipe_directory(std::string_view entry) {
  return (current_directory.ends_with('/') ? current_directory : current_directory + '/').append(entry);
}

std::optional<std::string> recipe_path(std::string_view file_name) {
  const auto entries = list_directory(in_recipe_directory(""));
  if (!entries) return std::nullopt;

  const std::string wanted = to_utf8(file_name);
  std::optional<std::string> closest;
  for (const std::string& entry : *entries) {
    if (!equal_ignoring_case(from_utf8(entry), file_name)) continue;
    if (!closest || is_closer(entry, *closest, wanted)) closest = entry;
  }
  return in_recipe_directory(closest.value_or(wanted));
}

std::vector<std::string> reachable_recipe_files() {
  std::map<std::string, std::string> closest_to;
  for (const std::string& entry : list_directory(in_recipe_directory("")).value_or(std::vector<std::string>())) {
    const std::string wanted = std::string(before('.', entry)).append(recipe_extension);
    if (!equal_ignoring_case(entry, wanted)) continue;
    std::string& closest = closest_to.try_emplace(wanted, entry).first->second;
    if (is_closer(entry, closest, wanted)) closest = entry;
  }
  const auto files = std::views::values(closest_to);
  return {files.begin(), files.end()};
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
