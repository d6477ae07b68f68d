#include "platform/serial_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/descriptor.h"

namespace confr350 {
namespace {

using std::chrono::steady_clock;

speed_t speed_of(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    default: return B9600;
  }
}

// Raw, with no flow control, and with bytes delivered whatever their parity.
termios modes_for(const line_settings& settings) {
  termios modes{};
  modes.c_cflag = CREAD | CLOCAL | (settings.data_bits == 7 ? CS7 : CS8);
  if (settings.parity != line_parity::none) modes.c_cflag |= PARENB;
  if (settings.parity == line_parity::odd) modes.c_cflag |= PARODD;
  modes.c_cc[VMIN] = 1;
  cfsetispeed(&modes, speed_of(settings.baud));
  cfsetospeed(&modes, speed_of(settings.baud));
  return modes;
}

}  // namespace

// Holds the port's lock, and gives the port back with the settings that it had.
class serial_port::open_port {
 public:
  explicit open_port(const std::string& path) : file_(open_descriptor(path, O_RDWR)) {
    if (!file_) throw std::runtime_error(std::strerror(errno));
    if (flock(fd(), LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("busy, in use by another program");
    if (tcgetattr(fd(), &found_) != 0) throw std::runtime_error("not a serial port");
  }
  ~open_port() { tcsetattr(fd(), TCSADRAIN, &found_); }

  int fd() const { return file_.get(); }

  // False for an adapter that was unplugged, even if another has taken its name since.
  bool is_working_as(const std::string& path) const {
    struct stat ours{};
    struct stat named{};
    termios modes{};
    return tcgetattr(fd(), &modes) == 0 && fstat(fd(), &ours) == 0 && stat(path.c_str(), &named) == 0 &&
           ours.st_rdev == named.st_rdev;
  }

 private:
  descriptor file_;
  termios found_{};
};

serial_port::serial_port() = default;
serial_port::~serial_port() = default;

void serial_port::open(const std::string& path) {
  if (port_ && port_->is_working_as(path)) return;
  port_.reset();
  try {
    port_ = std::make_unique<open_port>(path);
    problem_.clear();
    configure(settings_);
  } catch (const std::runtime_error& reason) {
    problem_ = "cannot open the serial port " + path + ": " + reason.what();
  }
}

void serial_port::configure(const line_settings& settings) {
  settings_ = settings;
  if (!port_) return;
  std::this_thread::sleep_until(wire_free_);
  // A pseudo-terminal refuses formats and has no modem lines, and works nonetheless.
  const termios modes = modes_for(settings);
  tcsetattr(port_->fd(), TCSADRAIN, &modes);
  const int raised = TIOCM_DTR | TIOCM_RTS;
  ioctl(port_->fd(), TIOCMBIS, &raised);
}

instant serial_port::send(std::string_view frame) {
  // A USB adapter claims to have drained while the bytes are still in its own buffer, so the time is reckoned too.
  wire_free_ = steady_clock::now() + settings_.wire_time(frame.size());
  if (port_) {
    tcflush(port_->fd(), TCIFLUSH);
    if (write_all(port_->fd(), frame) == frame.size()) {
      tcdrain(port_->fd());
    } else {
      port_.reset();
    }
  }
  return std::max(wire_free_, steady_clock::now());
}

std::optional<char> serial_port::receive(instant deadline) {
  while (port_) {
    pollfd watched[] = {{port_->fd(), POLLIN, 0}};
    if (!wait_until_ready(watched, deadline)) return std::nullopt;
    char byte = 0;
    const ssize_t count = read(port_->fd(), &byte, 1);
    if (count == 1) return byte;
    if (count == 0 || errno != EAGAIN || watched[0].revents != POLLIN) port_.reset();
  }
  std::this_thread::sleep_until(deadline);
  return std::nullopt;
}

}  // namespace confr350
