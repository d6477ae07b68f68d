#include "platform/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace confr350 {

using std::chrono::steady_clock;

descriptor::~descriptor() {
  if (*this) close(number_);
}

descriptor open_descriptor(const std::string& path, int flags) {
  return descriptor(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
}

bool wait_until_ready(std::span<pollfd> watched, std::optional<instant> deadline) {
  for (;;) {
    const std::chrono::nanoseconds left = deadline ? std::max(*deadline - steady_clock::now(), 0ns) : 0ns;
    const timespec timeout{static_cast<time_t>(left / 1s), static_cast<long>((left % 1s).count())};
    const int ready = ppoll(watched.data(), watched.size(), deadline ? &timeout : nullptr, nullptr);
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

std::size_t write_all(int file, std::string_view bytes, std::chrono::milliseconds patience) {
  std::size_t written = 0;
  instant last_progress = steady_clock::now();
  while (written < bytes.size()) {
    const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
    if (count > 0) {
      written += count;
      last_progress = steady_clock::now();
    } else if ((count < 0 && errno != EAGAIN) || steady_clock::now() - last_progress > patience) {
      break;
    } else {
      std::this_thread::sleep_for(10ms);  // Not poll: the parallel port's driver always claims to be ready.
    }
  }
  return written;
}

}  // namespace confr350
