/*
 * Runs the program on its own thread against scripted devices, and passes a single turn between
 * that thread and the test. Sending an event queues it and gives the turn to the program, which
 * gives it back when its script runs out or its body ends. The field helpers build on this: they
 * press and click as a user would, then read the picture that the console shows.
 */
#include "support/rig.h"

#include "link/instrument_image.h"
#include "pages/navigation.h"
#include "pages/page_tables.h"
#include "platform/input.h"
#include "settings/ini_file.h"
#include "shell/application.h"
#include "ui/mouse.h"
#include "ui/primitives.h"

namespace confr350 {

rig::rig() { reset(); }

rig::~rig() {
  reset();
  // The global host still points at this rig's devices, which are destroyed next.
  host = {};
}

void rig::reset() {
  // The program works on the same globals that are reset below, so it must be ended and joined
  // first. If nothing runs, send returns at once.
  send(console_request::end);
  if (program_.joinable()) program_.join();

  clock.time = {};
  console.emplace(clock);
  console->on_script_end = [this] { hand_over(false); };
  host = {&clock, &*console, &line.emplace(clock), &printer.emplace()};
  ini = parse_ini(simulated_access_values());
  screen = {};
  input = {};
  cs = {};
  cparms = {};
  instr_data = {};
  save_before_exit = z17 = op4_extended = false;
  current_page = title_page;
  active_parameter = &pcode_scrinfo;
  repaint_page = [] { screen = {}; };
  init_mouse();
}

void rig::hand_over(bool to_program) {
  // Both sides use this: each sets the turn to the other and sleeps until the flag is set back.
  // The flag is tested under the lock, so a spurious wake-up does no harm.
  std::unique_lock lock(mutex_);
  programs_turn_ = to_program;
  turn_changed_.notify_all();
  turn_changed_.wait(lock, [&] { return programs_turn_ != to_program; });
}

void rig::start(const std::function<void()>& body) {
  if (program_.joinable()) program_.join();
  // Held until the wait below releases it, so a body that ends or asks for input at once cannot
  // give the turn back before this thread is waiting.
  std::unique_lock lock(mutex_);
  finished_ = false;
  programs_turn_ = true;
  program_ = std::thread([this, body] {
    try {
      body();
      input.keep_up();
    } catch (const program_ended&) {  // The test is over.
    }
    // Reached after a normal end and after program_ended alike; without it the waiting test would
    // hang.
    const std::lock_guard last_turn(mutex_);
    finished_ = true;
    programs_turn_ = false;
    turn_changed_.notify_all();
  });
  turn_changed_.wait(lock, [this] { return !programs_turn_; });
}

void rig::start_program() { start(run_configurator); }

void rig::start_offline(product_family family, language_id language) {
  reset();
  put_settings_file(static_cast<int>(language));
  start_program();
  // Only a match stops the loop, so the family must be among those listed. One at index 2 takes
  // two presses.
  for (int i = 0; listed_families[i] != family; ++i) press(down);
  press(enter);
}

void rig::start_with(model kind) {
  reset();
  put_settings_file();
  line->instrument.emplace(kind);
  start_program();
}

void rig::send(input_event event) {
  // A finished program would not give the turn back, so the event is dropped.
  if (finished_) return;
  console->script.push_back(event);
  hand_over(true);
}

void rig::type(std::string_view utf8) {
  for (const char character : from_utf8(utf8)) press(key_of(character));
}

void rig::click(int column, int row, int buttons) {
  mouse(column, row, buttons);
  mouse(column, row, 0);
  mouse(0, 0, 0);  // Out of the picture.
}

void rig::let_pass(std::chrono::milliseconds time) {
  console->user_idle_until = clock.time + time;
  if (!finished_) hand_over(true);
}

void rig::turn_to(const scrinfo& field) {
  const auto* entry = std::ranges::find(scrnfield, &field, [](const scrnfield_entry& row) { return &row.field; });
  // The limit on turns keeps a field that no page shows from turning them forever.
  for (int turns = 0; turns < 6 && !entry->stands_on(current_page); ++turns) press(page_down);
}

void rig::set(const scrinfo& field, std::string_view words) {
  turn_to(field);
  click(field.value_place().column, field.vrow);
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_EQ(active_parameter, &field) << "cannot select the field for " << words << whole_picture();
  if (!std::holds_alternative<const menu_box*>(field.entry)) {
    type(words);
    return press(enter);
  }
  const auto wanted =
      std::ranges::find(menu_options, words, [](const option_item& item) { return to_utf8(trimmed(item.current())); });
  ASSERT_NE(wanted, menu_options.end()) << "no row " << words << whole_picture();
  const auto row = wanted - menu_options.begin();
  // Goes to the top row first, so the start does not matter: from row 3 to row 1 takes three ups
  // and one down.
  for (int i = menu_index; i > 0; --i) press(up);
  for (int i = 0; i < row; ++i) press(down);
  press(enter);
}

std::string rig::value_of(const scrinfo& field) {
  turn_to(field);
  if (field.editor({DO_QUERY}) == FIELD_ABSENT) return "";
  const auto [column, row] = field.value_place();
  std::string value(trimmed_left(text_at(column, row, 77 - column)));
  // Two blanks in a row end the value, so "12.5  C" gives "12.5".
  value = trimmed(value.substr(0, value.find("  ")));
  return colours_at(column, row).first == cs.general_fg ? '(' + value + ')' : value;
}

std::string rig::text_at(int column, int row, int width) const {
  std::string utf8;
  for (int i = 0; i < width; ++i) append_utf8(utf8, console->shown.at({column + i, row}).character);
  return utf8;
}

std::string rig::picture_of(rectangle area) const {
  std::string lines;
  for (int row = area.top; row <= area.bottom; ++row) {
    const std::string cells = text_at(area.left, row, area.width());
    // In a blank row nothing is found, and npos + 1 wraps to 0, which leaves the row empty.
    lines += '\n' + cells.substr(0, cells.find_last_not_of(' ') + 1);
  }
  return lines;
}

testing::AssertionResult rig::shows(std::string_view words) const {
  const std::string all = whole_picture();
  return testing::AssertionResult(all.find(words) != std::string::npos) << all;
}

colour_pair rig::colours_at(int column, int row) const {
  const picture_cell& shown = console->shown.at({column, row});
  return {shown.foreground, shown.background};
}

void PrintTo(const config_record& record, std::ostream* out) {
  // Bytes 0, 20, 40 and so on each begin a new row, led by their offset.
  for (int offset = 0; const char byte : to_bytes(record)) {
    *out << (offset % 20 == 0 ? formatted("\n%3d:", offset) : "") << formatted(" %02X", byte & 0xFF);
    ++offset;
  }
}

}  // namespace confr350
