/*
 * Opens both ends of a pseudo-terminal, reads the speed from the far end's settings, and reads
 * from the near end what the program wrote.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace confr350 {

pseudo_terminal::pseudo_terminal() : near_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  // The far end can be opened only after it has been granted and unlocked.
  if (!near_ || grantpt(fd()) != 0 || unlockpt(fd()) != 0) throw std::runtime_error("no pseudo-terminal to be had");
  path_ = ptsname(fd());
  far_ = open_descriptor(path_, O_RDWR);
}

int pseudo_terminal::baud() const {
  termios modes{};
  tcgetattr(far_.get(), &modes);
  switch (cfgetospeed(&modes)) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    default: return 0;
  }
}

std::string pseudo_terminal::read(std::chrono::microseconds patience) const {
  pollfd watched[] = {{fd(), POLLIN, 0}};
  if (!wait_until_ready(watched, std::chrono::steady_clock::now() + patience)) return "";
  char bytes[8192];
  // A failed read gives -1, which is raised to 0 before it becomes a length, so failure and
  // timeout both yield an empty string.
  return {bytes, static_cast<std::size_t>(std::max<ssize_t>(0, ::read(fd(), bytes, sizeof bytes)))};
}

}  // namespace confr350
