/*
 * Turns bytes from standard input and queued signals into one stream of events. sleep_until()
 * waits, and what it reads only feeds the decoder, sets flags or retakes the screen; ready_event()
 * then makes events of the flags and the decoded input. The public methods alternate between the
 * two.
 */
#include "platform/terminal.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace confr350 {

using std::chrono::steady_clock;

bool terminal::wait_until_large_enough() {
  if (!output_.is_large_enough()) output_.ask_to_grow();
  while (!output_.is_large_enough()) {
    output_.say_size_needed();
    sleep_until(std::nullopt);
    while (const std::optional<input_event> event = ready_event()) {
      // Keys and mouse events are dropped here; an end or a break means the user leaves.
      if (std::holds_alternative<console_request>(*event)) return false;
    }
  }
  return true;
}

std::optional<input_event> terminal::next_event(std::optional<instant> deadline) {
  do {
    if (const std::optional<input_event> event = ready_event()) return event;
  } while (sleep_until(deadline));
  return std::nullopt;
}

std::optional<input_event> terminal::ready_event() {
  for (;;) {
    // Suspending comes first, since the signals answered on return may set the two flags tested
    // next.
    if (std::exchange(stop_requested_, false)) suspend();
    if (ended_) return console_request::end;
    if (std::exchange(interrupted_, false)) return console_request::user_break;

    std::optional<input_event> event = decoder_.next_event();
    if (!event) return std::nullopt;
    if (auto* mouse = std::get_if<mouse_state>(&*event)) mouse->place = output_.to_screen(mouse->place);
    if (*event != input_event{console_request::suspend}) return event;
    // A suspend request from the input takes the same way as SIGTSTP, on the next turn of the
    // loop.
    stop_requested_ = true;
  }
}

// False if the deadline came with nothing having happened.
bool terminal::sleep_until(std::optional<instant> deadline) {
  const bool sequence_is_due_first = sequence_deadline_ && (!deadline || *sequence_deadline_ <= *deadline);
  pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  if (wait_until_ready(watched, sequence_is_due_first ? sequence_deadline_ : deadline)) {
    if (watched[0].revents != 0) read_input();
    if (watched[1].revents != 0) answer_signals();
    return true;
  }
  if (sequence_is_due_first) {
    decoder_.give_up_waiting();
    sequence_deadline_.reset();
  }
  // True when a sequence timed out, so that next_event() looks at the decoder again before the
  // caller's own deadline counts.
  return sequence_is_due_first;
}

void terminal::read_input() {
  char bytes[1024];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count <= 0) {
    // Zero bytes mean the end of input. Nothing resets ended_, so each later ready_event() reports
    // the end again.
    if (count == 0 || errno != EAGAIN) ended_ = true;
    return;
  }
  decoder_.feed({bytes, static_cast<std::size_t>(count)});
  const auto patience = decoder_.patience();
  sequence_deadline_ = patience ? std::optional(steady_clock::now() + *patience) : std::nullopt;
}

void terminal::answer_signals() {
  // After suspend() the output is not taken, so it is taken again even if no SIGCONT was queued.
  bool needs_painting = !output_.is_taken();
  do {
    while (const std::optional<int> signal = signals_.next()) {
      switch (*signal) {
        case SIGINT: interrupted_ = true; break;
        case SIGTSTP: stop_requested_ = true; break;
        case SIGWINCH:
        case SIGCONT: needs_painting = true; break;
        default: ended_ = true; break;
      }
    }
  } while (!ended_ && stop_if_in_background());
  // A stopped job that is killed runs on in the background, where touching the terminal would stop it again.
  if (needs_painting && !ended_) output_.take();
}

void terminal::suspend() {
  output_.give_back();
  // With mouse reports off, a button let go while we are stopped would go unnoticed.
  decoder_.release_buttons();
  stop_until_continued();
  answer_signals();
}

}  // namespace confr350
