#include "recipes/recipe_commands.h"

#include "model/defaults.h"
#include "pages/navigation.h"
#include "platform/files.h"
#include "recipes/dialog.h"
#include "recipes/recipe_file.h"

namespace confr350 {

void restore_recipe() {
  if (confirm_box(dialog_row, DLG_LOAD) != DLG_OK) return;
  const auto path = recipe_path(cparms.recipe_name.view());
  const auto file = path ? read_file(*path, recipe_file_size) : std::nullopt;
  if (!file) return ring_bell();

  if (const std::optional<config_record> record = recipe_from_bytes(*file, cparms)) {
    cparms = *record;
    if (cparms.recipe_type == recipe_scope::config_only) default_setup();
    active_parameter = &pcode_scrinfo;
    confirm_box(dialog_row, DLG_LOAD_DONE, dialog_form::info);
  } else {
    ring_bell();
  }
  cparms.comments.assign(cparms.comments.view().substr(0, comment_width.current()));
}

void save_recipe() {
  if (confirm_box(dialog_row, DLG_SAVE) != DLG_OK) return;
  const auto path = recipe_path(cparms.recipe_name.view());
  if (!path || !replace_file(*path, recipe_file_bytes(cparms))) return ring_bell();
  save_before_exit = false;
  confirm_box(dialog_row, DLG_SAVE_DONE, dialog_form::info);
}

void display_function_help(command explained) {
  constexpr std::pair<command, dialog_type> help[] = {
      {command::load, DLG_LOAD},       {command::save, DLG_SAVE}, {command::print, DLG_PRINT},
      {command::receive, DLG_RECEIVE}, {command::send, DLG_SEND}, {command::exit, DLG_EXIT},
  };
  for (const auto& [candidate, type] : help) {
    if (candidate == explained) confirm_box(dialog_row, type, dialog_form::info);
  }
}

}  // namespace confr350
