/*
 * Asks the user whether to try again after a disk or printer has failed. The handler keeps a copy
 * of the screen, draws the box for the device in the current language, waits for one key and puts
 * the copy back before it answers. It can therefore interrupt whatever page or dialog is showing.
 */
#include "shell/critical_error.h"

#include <array>
#include <span>

#include "platform/input.h"
#include "settings/language.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

// clang-format off
constexpr per_language<std::array<text, 7>> disk_error{
    {" ┌─────────────────────────┐ ",
     " │     ∞ Disk Error ∞      │ ",
     " │                         │ ",
     " │ Check disk is in drive. │ ",
     " │                         │ ",
     " │   (R)etry    (A)bort    │ ",
     " └─────────────────────────┘ "},
    {" ┌───────────────────────────────────────────┐ ",
     " │            ∞ Erreur Disque ∞              │ ",
     " │                                           │ ",
     " │ Verifier présence disque dans le lecteur. │ ",
     " │                                           │ ",
     " │        (R)éessayer    (A)bandonner        │ ",
     " └───────────────────────────────────────────┘ "},
    {" ┌──────────────────────────────┐ ",
     " │      ∞ Laufwerkfehler ∞      │ ",
     " │                              │ ",
     " │ Ist eine Diskette eingelegt? │ ",
     " │                              │ ",
     " │  (W)iederholen   (A)bbruch   │ ",
     " └──────────────────────────────┘ "},
};

// Two lines shorter than the disk box, as there is nothing to check first. One array type serves
// the three languages, so their boxes must have equally many lines.
constexpr per_language<std::array<text, 5>> printer_error{
    {" ┌────────────────────────────┐ ",
     " │     ∞ Printer Error ∞      │ ",
     " │                            │ ",
     " │    (R)etry     (A)bort     │ ",
     " └────────────────────────────┘ "},
    {" ┌───────────────────────────────────────────┐ ",
     " │         ∞ Erreur d'imprimante ∞           │ ",
     " │                                           │ ",
     " │        (R)éessayer    (A)bandonner        │ ",
     " └───────────────────────────────────────────┘ "},
    {" ┌──────────────────────────────┐ ",
     " │       ∞ Druck Fehler ∞       │ ",
     " │                              │ ",
     " │  (W)iederholen   (A)bbruch   │ ",
     " └──────────────────────────────┘ "},
};
// clang-format on

void draw_error_box(std::span<const text> lines) {
  // Only the first line is measured, so the lines of a box must all be equally long. From row 12
  // the disk box reaches row 18 and the printer box row 16.
  position place{centred_column(lines.front().length()) + 1, 12};
  for (const text& line : lines) {
    display_text(place, cs.warning_bg, cs.warning_fg, line);
    ++place.row;
  }
  screen.cursor_shown = false;
}

}  // namespace

bool hhandler(failed_device failed) {
  // Must be taken before the box is drawn, or the box itself would be put back.
  const text_screen under_box = getimage();
  if (failed == failed_device::disk) {
    draw_error_box(disk_error.current());
  } else {
    draw_error_box(printer_error.current());
  }
  const key answer = input.wait_for_key();
  putimage(under_box);
  // One test serves the three languages, since Abort, Abandonner and Abbruch share their first
  // letter. R, W and other keys mean another try.
  return !is_one_of(character_of(answer), "Aa");
}

}  // namespace confr350
