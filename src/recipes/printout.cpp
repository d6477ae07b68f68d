#include "recipes/printout.h"

#include <algorithm>

#include "pages/navigation.h"
#include "pages/page_display.h"
#include "platform/input.h"
#include "recipes/dialog.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

constexpr phrase print_comments{"Instrument Comments:", "Commentaires:", "Kommentar:"};
constexpr int pages_on_first_sheet = 3;
constexpr int first_row_below_header = 7;
constexpr int last_printed_row = 22;
constexpr int frame_inside = 76;
constexpr auto line_end = "\r\n";

std::string framed_line(char32_t left, std::string_view inside, char32_t right) {
  return std::string{' ', glyph(left)} + padded(inside, frame_inside) + glyph(right) + line_end;
}

std::string opening_of_sheet() { return framed_line(U'┌', std::string(frame_inside, '*'), U'┐'); }
std::string end_of_sheet() { return framed_line(U'└', std::string(frame_inside, '*'), U'┘') + '\f' + line_end; }

std::string screen_rows_between(int first, int last) {
  static constexpr text not_printed = "█▄▌▐▀↑";
  std::string lines;
  for (int row = first; row <= last; ++row) lines += screen.row(row) + line_end;
  std::ranges::replace_if(lines, [](char character) { return is_one_of(character, not_printed); }, ' ');
  return lines;
}

std::string comment_lines(const std::string& comment) {
  if (comment.empty()) return "";
  return framed_line(U'│', "  " + print_comments.current().str() + ' ' + comment, U'│') + framed_line(U'│', "", U'│');
}

// Draws the pages one after another, and reads them back.
std::string compose_printout(const std::string& comment) {
  display_page(io_page);
  std::string job = screen_rows_between(1, 2) + comment_lines(comment) + screen_rows_between(3, last_printed_row);
  int printed = 1;
  for (page_id page = page_after(io_page); page != io_page; page = page_after(page), ++printed) {
    if (printed == pages_on_first_sheet) job += end_of_sheet() + opening_of_sheet();
    display_page(page);
    job += screen_rows_between(first_row_below_header, last_printed_row);
  }
  return job + end_of_sheet();
}

}  // namespace

void print_recipe() {
  if (confirm_box(dialog_row, DLG_PRINT) != DLG_OK) return;
  active_parameter = &pcode_scrinfo;
  std::string job = compose_printout(user_text);
  repaint_page();
  do {
    input.keep_up();
    job.erase(0, host.printer->print(job));
  } while (!job.empty() && host.retry_after_error(failed_device::printer));
}

}  // namespace confr350
