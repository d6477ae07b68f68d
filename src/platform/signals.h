// Signals: those that the program answers arrive as input, and those that kill it first put the terminal right.
#pragma once

#include <csignal>
#include <optional>
#include <string_view>

#include "platform/descriptor.h"

namespace confr350 {

// Holds back SIGTERM, SIGHUP, SIGINT, SIGWINCH, SIGTSTP and SIGCONT for the rest of the run, so that no call is
// interrupted, and hands them out on request.
class signal_queue {
 public:
  signal_queue();

  int fd() const { return queue_.get(); }
  std::optional<int> next() const;

 private:
  descriptor queue_;
};

// Stops the whole job, as Ctrl-Z does in a shell, and returns when it is continued.
void stop_until_continued();

// Stops a job in the background as touching the terminal would, but not in the middle of a call that would only stop
// it again. True if it was stopped, and has been continued.
bool stop_if_in_background();

// Notes the terminal's present modes. From now on a fatal signal restores them and writes the farewell.
void remember_terminal_modes();
void set_crash_farewell(std::string_view farewell);

}  // namespace confr350
