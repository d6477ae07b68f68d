// The one dialog that asks every command's question and tells of its completion.
#pragma once

#include <string>

#include "recipes/dialog_layout.h"

namespace confr350 {

enum dialog_result { DLG_OK, DLG_CANCEL };

// The row above a dialog's title, unless it is to stand over the progress box.
inline constexpr int dialog_row = 8;

// The text of the name field, or after DLG_PRINT the comment.
inline std::string user_text;

// On DLG_OK the name in the dialog becomes the recipe's. A name that no file may have rings the bell and cancels a
// load or a save. The page is redrawn afterwards.
dialog_result confirm_box(int box_row, dialog_type type, dialog_form form = dialog_form::normal);

inline dialog_result confirm_exit() { return confirm_box(dialog_row, DLG_EXIT); }

}  // namespace confr350
