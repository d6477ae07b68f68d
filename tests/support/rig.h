// Runs the program, or a piece of it, on the stand-ins, and plays its user. The program has a thread of its own, but
// runs only within these calls: each returns when it waits for input again, so a test may look at anything between.
#pragma once

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "model/config_record.h"
#include "pages/field_records.h"
#include "support/scratch_directory.h"
#include "support/stand_ins.h"

namespace confr350 {

using enum key;

// A foreground and a background.
using colour_pair = std::pair<int, int>;

class rig : public testing::Test {
 protected:
  rig();
  ~rig() override;

  // Ends what is running, and puts the program and the stand-ins back as they are at a first start. Files stay.
  void reset();

  void start(const std::function<void()>& body);
  void start_program();
  void start_offline(product_family family, language_id language = language_id::english);
  void start_with(model kind);
  bool finished() const { return finished_; }

  void send(input_event event);
  void press(std::same_as<key> auto... keys) { (send(keys), ...); }
  void type(std::string_view utf8);
  void mouse(int column, int row, int buttons) { send(mouse_state{{column, row}, buttons}); }
  void click(int column, int row, int buttons = left_button);
  void let_pass(std::chrono::milliseconds time);

  // Turns to the field's page, clicks it, and chooses the row with that text or types the text.
  void set(const scrinfo& field, std::string_view words);

  // The field's value: in brackets if it is fixed, and empty if it is absent.
  std::string value_of(const scrinfo& field);

  std::string text_at(int column, int row, int width) const;
  std::string row_text(int row) const { return text_at(1, row, screen_columns); }
  std::string picture_of(rectangle area) const;  // A newline before each row.
  std::string whole_picture() const { return picture_of(whole_screen); }
  testing::AssertionResult shows(std::string_view words) const;
  colour_pair colours_at(int column, int row) const;

  // Since the last call.
  int bells() { return std::exchange(console->bells, 0); }

  simulated_instrument& instrument() { return line->instrument.value(); }

  scratch_directory directory;
  virtual_clock clock;
  std::optional<scripted_console> console;
  std::optional<simulated_line> line;
  std::optional<paper> printer;

 private:
  void turn_to(const scrinfo& field);
  void hand_over(bool to_program);

  std::thread program_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  bool programs_turn_ = false;
  bool finished_ = true;
};

// Shows the stored bytes, so that a failed comparison tells which differ.
void PrintTo(const config_record& record, std::ostream* out);

}  // namespace confr350
