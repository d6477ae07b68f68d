#include "platform/system_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "platform/descriptor.h"
#include "platform/text.h"

namespace confr350 {
namespace {

using std::chrono::steady_clock;

constexpr auto printer_patience = 10s;

// Left to itself, a serial port puts another CR before each LF.
std::size_t write_unchanged(int file, std::string_view job) {
  termios found{};
  if (tcgetattr(file, &found) != 0) return write_all(file, job, printer_patience);
  termios plain = found;
  plain.c_oflag &= ~OPOST;
  tcsetattr(file, TCSANOW, &plain);
  const std::size_t written = write_all(file, job, printer_patience);
  tcsetattr(file, TCSANOW, &found);
  return written;
}

// How much of what was written has yet to leave the device. A USB printer tells only whether all of it has.
std::size_t backlog(int device, std::size_t written) {
  if (int queued = 0; ioctl(device, TIOCOUTQ, &queued) == 0) return std::min<std::size_t>(queued, written);
  pollfd watched{device, POLLOUT, 0};
  return poll(&watched, 1, 0) == 1 && watched.revents == POLLOUT ? 0 : written;
}

// A device counts bytes as written once they are queued, and closing it may cancel them. Tells how many have left.
std::size_t drain(int device, std::size_t written, std::chrono::milliseconds patience) {
  std::size_t waiting = backlog(device, written);
  for (instant last_progress = steady_clock::now(); waiting > 0 && steady_clock::now() - last_progress < patience;) {
    std::this_thread::sleep_for(10ms);
    const std::size_t waited_before = std::exchange(waiting, backlog(device, written));
    if (waiting < waited_before) last_progress = steady_clock::now();
  }
  if (waiting > 0) tcflush(device, TCOFLUSH);  // Retry sends them again.
  return written - waiting;
}

std::size_t append_to(const std::string& path, std::string_view job) {
  const descriptor file = open_descriptor(path, O_WRONLY | O_APPEND | O_CREAT);
  if (!file) return 0;
  const std::size_t written = write_unchanged(file.get(), job);
  struct stat status{};
  if (fstat(file.get(), &status) != 0 || !S_ISCHR(status.st_mode)) return written;
  return drain(file.get(), written, written == job.size() ? printer_patience : 0s);
}

std::string as_plain_text(std::string_view job) {
  // The spooler ejects the last sheet itself; the line end after a last form feed would start an empty one.
  if (job.ends_with("\f\r\n")) job.remove_suffix(2);
  std::string utf8;
  for (const char byte : job) append_utf8(utf8, is_one_of(byte, "\r\n\f") ? byte : to_unicode(byte));
  return utf8;
}

// Starts `lp` on that input, silenced and with the signals that we hold back let through again.
std::optional<pid_t> start_lp(int input) {
  // At 12 characters an inch, 80 columns fit A4 and Letter with room for a margin.
  const char* const arguments[] = {"lp", "-t", "confR350", "-o", "cpi=12", "-o", "page-left=36", nullptr};

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);

  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  // In a session of its own it cannot ask for a password on our screen.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &files, &attributes, const_cast<char**>(arguments), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional(child) : std::nullopt;
}

// Kills one that takes too long.
bool ends_well(pid_t child) {
  const instant deadline = steady_clock::now() + printer_patience;
  int status = -1;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (steady_clock::now() >= deadline) kill(-child, SIGKILL);
    std::this_thread::sleep_for(5ms);
  }
  return status == 0;
}

bool spool(std::string_view document) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  descriptor to_lp(ends[1]);
  const std::optional<pid_t> child = start_lp(descriptor(ends[0]).get());
  if (!child) return false;

  const bool delivered = write_all(to_lp.get(), document) == document.size();
  to_lp = {};
  return ends_well(*child) && delivered;
}

}  // namespace

std::size_t system_printer::print(std::string_view job) {
  if (path_) return append_to(*path_, job);
  return spool(as_plain_text(job)) ? job.size() : 0;
}

}  // namespace confr350
