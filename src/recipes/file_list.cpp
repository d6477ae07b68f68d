#include "recipes/file_list.h"

#include <algorithm>

#include "model/recipe_name.h"
#include "platform/files.h"
#include "recipes/recipe_file.h"
#include "settings/settings_record.h"
#include "ui/list_box.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

// The entry of a file that is a recipe, under a name that the recipe can hold.
std::optional<std::string> compile_list(const std::string& found) {
  const std::string name = from_utf8(before('.', found));
  if (!is_safe_recipe_name(name)) return std::nullopt;

  const auto file = read_file(in_recipe_directory(found), recipe_file_size);
  if (!file || !file->starts_with(recipe_header)) return std::nullopt;
  const config_record record = record_from_bytes(std::string_view(*file).substr(recipe_header.size()));
  return padded(name, longest_recipe_name).append(record.comments.view());
}

// Whether the first comes first. Bytes count as signed, so accented letters come first.
bool comp_strings(const std::string& first, const std::string& second) {
  const auto as_signed = [](char byte) { return static_cast<signed char>(byte); };
  return std::ranges::lexicographical_compare(first, second, {}, as_signed, as_signed);
}

}  // namespace

std::vector<std::string> get_filelist() {
  std::vector<std::string> entries;
  for (const std::string& found : reachable_recipe_files()) {
    if (auto entry = compile_list(found)) entries.push_back(std::move(*entry));
  }
  std::ranges::sort(entries, comp_strings);
  return entries;
}

std::optional<std::string> display_filelist(const std::vector<std::string>& entries) {
  constexpr rectangle panel{15, 12, 65, 21};
  constexpr rectangle list{17, 15, 63, 20};

  const text_screen under_panel = getimage();
  screen.clear(panel, cs.help_text_bg);
  display_text({list.left, 13}, cs.help_text_bg, cs.page_title_fg, tail(from_utf8(current_directory), list.width()));
  const std::optional<int> choice =
      display_menu(list, 0, std::vector<std::string_view>(entries.begin(), entries.end()));
  putimage(under_panel);

  if (!choice) return std::nullopt;
  return std::string(before(' ', entries[*choice].substr(0, longest_recipe_name)));
}

}  // namespace confr350
