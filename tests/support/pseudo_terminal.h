// A pseudo-terminal whose near end we hold, to stand in for a serial port or for the user's terminal.
#pragma once

#include <string>

#include "platform/descriptor.h"

namespace confr350 {

class pseudo_terminal {
 public:
  pseudo_terminal();

  // The far end, for the program to open.
  const std::string& path() const { return path_; }
  int fd() const { return near_.get(); }

  // The speed that the far end is set to; 0 if it is none of ours.
  int baud() const;

  void write(std::string_view bytes) const { write_all(fd(), bytes); }

  // What has come, waiting that long for the first byte.
  std::string read(std::chrono::microseconds patience) const;

 private:
  descriptor near_;
  std::string path_;
  descriptor far_;  // Held open, so that the near end is not hung up between the program's uses.
};

}  // namespace confr350
