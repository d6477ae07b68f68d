#include "platform/terminal_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/signals.h"
#include "platform/terminal_colours.h"
#include "platform/text.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace confr350 {
namespace {

// Presses, drags and moves, reported in decimal. A terminal takes the last of these that it knows.
constexpr auto mouse_on = "\033[?1000h\033[?1002h\033[?1003h\033[?1006h";
constexpr auto mouse_off = "\033[?1006l\033[?1003l\033[?1002l\033[?1000l";

std::string capability(const char* name) {
  const char* sequence = tigetstr(name);
  return sequence ? sequence : "";
}

void send(std::string_view sequence) { write_all(STDOUT_FILENO, sequence); }

std::string terminal_type() {
  const char* type = std::getenv("TERM");
  return type ? type : "";
}

// Through ssh or sudo only the type tells, and only in this form: tmux too may call itself plain "screen".
bool is_gnu_screen() { return std::getenv("STY") || terminal_type().starts_with("screen."); }
bool is_linux_console() { return terminal_type().starts_with("linux"); }

// While the mouse is reported, GNU screen holds an Esc back until the next key. Esc matters more.
bool can_use_mouse() { return !is_gnu_screen(); }

// An xterm has 256 colours, though its plain description admits to 8. GNU screen is none, whatever TERM says.
bool open_best_description() {
  const char* better = nullptr;
  if (terminal_type() == "xterm") better = "xterm-256color";
  if (terminal_type().starts_with("xterm") && is_gnu_screen()) better = "screen";
  return (better && newterm(better, stdout, stdin)) || newterm(nullptr, stdout, stdin);
}

void start_curses() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) throw std::runtime_error("needs a terminal to run in");
  // The glyphs need UTF-8, whatever the user's locale says.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
  remember_terminal_modes();

  const std::string setting = "TERM=" + terminal_type();
  if (!open_best_description()) throw std::runtime_error("does not know this terminal (" + setting + ")");
  if (!has_colors() || capability("cup").empty()) {
    endwin();
    throw std::runtime_error("needs a terminal with colours and a movable cursor (" + setting + ")");
  }
  start_color();
  use_default_colors();
  raw();
  noecho();
  nonl();
  typeahead(-1);
  // Until it has been left once, ncurses sends its output at every move of the cursor instead of a picture at a time.
  endwin();
}

}  // namespace

terminal_output::terminal_output() {
  start_curses();
  colours_ = COLORS;
  grey_is_pale_ = colours_ < 256 && !is_linux_console();
  take();
}

terminal_output::~terminal_output() { give_back(); }

void terminal_output::take() {
  reset_prog_mode();
  if (!taken_ && can_use_mouse()) send(mouse_on);
  set_crash_farewell(mouse_off + capability("sgr0") + capability("op") + capability("clear") + capability("cnorm") +
                     capability("rmcup"));
  taken_ = true;

  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) resize_term(size.ws_row, size.ws_col);
  columns_ = COLS;
  rows_ = LINES;
  clear();
  if (shown_) paint(*shown_, nullptr);
}

void terminal_output::give_back() {
  if (!taken_) return;
  taken_ = false;
  send(mouse_off);
  flushinp();  // Mouse reports still on their way would reach the shell as typing.
  erase();     // For a terminal that has no second screen to go back to.
  refresh();
  endwin();
  set_crash_farewell("");
}

bool terminal_output::is_large_enough() const { return columns_ >= screen_columns && rows_ >= screen_rows; }

void terminal_output::ask_to_grow() const {
  send(formatted("\033[8;%d;%dt", std::max(rows_, screen_rows), std::max(columns_, screen_columns)));
}

void terminal_output::say_size_needed() const {
  erase();
  addstr(formatted("confR350 needs a terminal of at least %dx%d; this one is %dx%d.\n"
                   "Enlarge the window to go on, or press Ctrl-C to leave.",
                   screen_columns, screen_rows, columns_, rows_)
             .c_str());
  refresh();
}

void terminal_output::draw(const picture& next) {
  if (taken_) paint(next, shown_ && shown_->palette == next.palette ? &*shown_ : nullptr);
  shown_ = next;
}

void terminal_output::ring_bell() const {
  if (taken_) send("\a");
}

// The Linux console's fonts have no braille.
bool terminal_output::can_show_graphics() const { return colours_ >= 256 && !is_linux_console(); }

position terminal_output::to_screen(position on_terminal) const {
  return {on_terminal.column - margin().column, on_terminal.row - margin().row};
}

position terminal_output::margin() const {
  return {std::max(0, (columns_ - screen_columns) / 2), std::max(0, (rows_ - screen_rows) / 2)};
}

void terminal_output::paint(const picture& next, const picture* painted) {
  if (!painted) {
    for (colour entry = 0; entry <= colours::white; ++entry)
      inks_[entry] = terminal_colour(entry, next.palette, colours_);
  }
  const rectangle visible{1, 1, std::min(columns_, screen_columns), std::min(rows_, screen_rows)};
  for (int row = 1; row <= visible.bottom; ++row) {
    const std::size_t row_bytes = screen_columns * sizeof(picture_cell);
    if (painted && std::memcmp(&painted->at({1, row}), &next.at({1, row}), row_bytes) == 0) continue;
    for (int column = 1; column <= visible.right; ++column) {
      if (!painted || painted->at({column, row}) != next.at({column, row})) paint_cell({column, row}, next);
    }
  }
  const bool with_cursor = next.cursor && visible.contains(*next.cursor);
  leaveok(stdscr, !with_cursor);
  if (with_cursor) move(margin().row + next.cursor->row - 1, margin().column + next.cursor->column - 1);
  refresh();
  curs_set(with_cursor ? 1 : 0);
}

void terminal_output::paint_cell(position place, const picture& next) const {
  const picture_cell& source = next.at(place);
  const bool on_pale = grey_is_pale_ && source.background == colours::light_grey;
  const int foreground = inks_[on_pale ? legible_on_white(source.foreground) : source.foreground];
  const int background = inks_[source.background];
  const bool bold = foreground >= colours_;
  const auto pair = static_cast<short>(alloc_pair(bold ? foreground - 8 : foreground, background));

  const wchar_t character[] = {static_cast<wchar_t>(source.character), L'\0'};
  cchar_t target{};
  setcchar(&target, character, bold ? A_BOLD : A_NORMAL, pair, nullptr);
  mvadd_wchnstr(margin().row + place.row - 1, margin().column + place.column - 1, &target, 1);
}

}  // namespace confr350
