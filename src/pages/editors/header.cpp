// The family, and the recipe's type, name and comment.
#include "model/defaults.h"
#include "model/recipe_name.h"
#include "pages/editors/editors.h"
#include "pages/editors/shapes.h"
#include "pages/option_tables.h"

namespace confr350 {

field_result do_product_code(const field_request& request) {
  // The codes have to follow the order of the list, not of the enumeration: row 0 is the R350,
  // whose code is 1.
  static constexpr auto codes = [] {
    std::array<word, family_count> families{};
    std::ranges::copy(listed_families, families.begin());
    return families;
  }();
  return edit_choice(request, cparms.product_code, {.rows = pcode_str, .codes = codes}, [](word family) {
    // Choosing the present family again must not wipe the recipe, since the defaults overwrite
    // most of what was entered.
    if (family != cparms.product_code) load_family_defaults(product_family{family});
  });
}

field_result do_recipe_type(const field_request& request) {
  return edit_list(request, cparms.recipe_type, {recipe_types},
                   [] { cparms.recipe_name.assign(default_cfg_recipe.current()); });
}

field_result do_recipe_name(const field_request& request) {
  return edit(request, padded(recipe_name_without_extension(), 8), [&] {
    const std::string_view name = trimmed(request.line);
    const bool has_dos_path = name.find_first_of(":\\") != std::string_view::npos;
    // `is_safe_recipe_name` by itself accepts an empty name, a colon and a backslash, so these are
    // refused here.
    if (name.empty() || has_dos_path || !is_safe_recipe_name(name)) return false;
    cparms.recipe_name.assign(trimmed_left(request.line));
    return true;
  });
}

field_result do_comments(const field_request& request) {
  // A blank comment becomes the default one as soon as the field is handled, before the request is
  // looked at.
  if (trimmed(cparms.comments.view()).empty()) cparms.comments.assign(default_comments.current());
  const int width = comment_width.current();
  // The text offered is cut to the width, but an accepted line replaces the whole comment.
  return edit(request, padded(trimmed_left(cparms.comments.view().substr(0, width)), width), [&] {
    cparms.comments.assign(request.line);
    return true;
  });
}

}  // namespace confr350
