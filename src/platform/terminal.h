// The real console: the terminal on standard input and output.
#pragma once

#include "platform/devices.h"
#include "platform/input_decoder.h"
#include "platform/signals.h"
#include "platform/terminal_output.h"

namespace confr350 {

// Making one throws std::runtime_error if there is no terminal that will do.
class terminal final : public console_device {
 public:
  // Returns once the screen fits; false if the user leaves instead.
  bool wait_until_large_enough();

  void show(const picture& shown) override { output_.draw(shown); }
  bool can_show_graphics() const override { return output_.can_show_graphics(); }
  void ring_bell() override { output_.ring_bell(); }
  std::optional<input_event> next_event(std::optional<instant> deadline) override;

 private:
  std::optional<input_event> ready_event();
  bool sleep_until(std::optional<instant> deadline);
  void read_input();
  void answer_signals();
  void suspend();

  signal_queue signals_;
  terminal_output output_;
  input_decoder decoder_;
  std::optional<instant> sequence_deadline_;
  bool interrupted_ = false;
  bool stop_requested_ = false;
  bool ended_ = false;
};

}  // namespace confr350
