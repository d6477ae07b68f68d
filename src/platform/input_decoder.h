// Turns the bytes that a terminal sends into keys and mouse reports, however they are split or run together.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events.h"

namespace confr350 {

class input_decoder {
 public:
  void feed(std::string_view bytes);

  // How long the rest of an unfinished sequence is worth waiting for; nothing if there is none.
  std::optional<std::chrono::milliseconds> patience() const;

  // That time has passed: a lone Esc was the key, and any other fragment is dropped.
  void give_up_waiting();

  // For when the terminal has not been reporting, and a release may have been missed.
  void release_buttons();

  // The places of mouse reports are the terminal's own cells.
  std::optional<input_event> next_event();

 private:
  std::size_t decode_character(std::string_view bytes);
  std::size_t decode_escape(std::string_view bytes);
  std::size_t decode_control_sequence(std::string_view bytes);
  void decode_sgr_mouse(std::string_view parameters, bool released);
  void report_mouse(int code, position place, bool released);

  std::string pending_;
  std::deque<input_event> events_;
  int buttons_ = 0;
};

}  // namespace confr350
