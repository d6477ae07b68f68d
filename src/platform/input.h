// The keyboard and the mouse as the input loops poll them, and the one place where the program sleeps for them.
#pragma once

#include <deque>
#include <optional>

#include "platform/devices.h"

namespace confr350 {

// Unwinds whatever waits for input once the program has been told to terminate or has lost its terminal.
struct program_ended {};

class input_state {
 public:
  // Brings the console up to date and sleeps until one event or the deadline. Taking one event at a time lets a loop
  // see every change of the buttons, however quickly they came.
  void wait(std::optional<instant> deadline = std::nullopt);

  // For a program that is busy: brings the console up to date and takes in what has come. Keys are kept for later;
  // a click that is over by now is lost. Never ends the program.
  void keep_up();

  std::optional<key> read_key();
  key wait_for_key();
  std::optional<key> wait_for_key(instant deadline);

  const mouse_state& mouse() const { return mouse_; }

  // Raised by a break, and cleared by whoever answers it.
  bool ctrl_c = false;

 private:
  bool take_event(std::optional<instant> deadline);

  std::deque<key> keys_;
  mouse_state mouse_;
  bool ended_ = false;
};

inline input_state input;

}  // namespace confr350
