// A program running on an 80x25 pseudo-terminal of its own, and what it costs the machine.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/pseudo_terminal.h"

namespace confr350 {

using milliseconds = std::chrono::duration<double, std::milli>;

class child_on_pty {
 public:
  explicit child_on_pty(std::vector<const char*> arguments);
  child_on_pty(const child_on_pty&) = delete;
  child_on_pty& operator=(const child_on_pty&) = delete;
  ~child_on_pty();

  // These two start the stopwatch, as starting the program did.
  void type(std::string_view bytes);
  struct response {
    milliseconds time;  // Until its last byte.
    std::size_t bytes;
  };
  response respond_to(std::string_view bytes);

  // Reads until the program has written these words, and gives the stopwatch's time.
  milliseconds wait_for(std::string_view words);

  // Reads until the program has written nothing for that long.
  response settle(std::chrono::milliseconds quiet = 30ms);

  long wake_ups() const;
  milliseconds processor_time() const;
  long peak_memory_kb() const;

 private:
  long status_number(const std::string& name) const;

  pseudo_terminal terminal_;
  instant started_;
  pid_t pid_ = 0;
};

}  // namespace confr350
