/*
 * Launches a program on a pseudo-terminal and times its output with one stopwatch, started by the
 * launch and again by each `type`. `wait_for` and `settle` both consume output, so whatever
 * arrives in the same read as the awaited words is gone for the next call. The cost figures come
 * from the kernel and need the process still to exist.
 */
#include "child_on_pty.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <csignal>
#include <ctime>
#include <stdexcept>

#include "support/scratch_directory.h"

namespace confr350 {

using std::chrono::steady_clock;

child_on_pty::child_on_pty(std::vector<const char*> arguments) {
  const winsize size{.ws_row = 25, .ws_col = 80};
  // Set before the launch, so the program finds the right size at its first look.
  ioctl(terminal_.fd(), TIOCSWINSZ, &size);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A new session has no controlling terminal, so opening the pseudo-terminal as standard input
  // can make it one.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int standard : {0, 1, 2}) {
    posix_spawn_file_actions_addopen(&files, standard, terminal_.path().c_str(), O_RDWR, 0);
  }

  const char* environment[] = {"TERM=xterm-256color", "LANG=C.UTF-8", nullptr};
  arguments.push_back(nullptr);
  started_ = steady_clock::now();
  const int error = posix_spawnp(&pid_, arguments[0], &files, &attributes, const_cast<char**>(arguments.data()),
                                 const_cast<char**>(environment));
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  // Throwing here skips the destructor, which matters: `pid_` may still be 0, and `kill` would
  // then hit our own process group.
  if (error != 0) throw std::runtime_error(std::string("cannot start ") + arguments[0]);
}

child_on_pty::~child_on_pty() {
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

void child_on_pty::type(std::string_view bytes) {
  started_ = steady_clock::now();
  terminal_.write(bytes);
}

child_on_pty::response child_on_pty::respond_to(std::string_view bytes) {
  type(bytes);
  return settle();
}

milliseconds child_on_pty::wait_for(std::string_view words) {
  // Output is gathered, so words split between two reads are found. The 20 s limit holds for each
  // read, not the whole wait.
  for (std::string seen; seen.find(words) == std::string::npos;) {
    const std::string more = terminal_.read(20s);
    if (more.empty()) throw std::runtime_error("never saw: " + std::string(words));
    seen += more;
  }
  return steady_clock::now() - started_;
}

child_on_pty::response child_on_pty::settle(std::chrono::milliseconds quiet) {
  response all{};
  for (std::string more; !(more = terminal_.read(quiet)).empty();) {
    // Stamped at each read, so the final quiet spell is not in the time. No output gives zeros.
    all = {steady_clock::now() - started_, all.bytes + more.size()};
  }
  return all;
}

long child_on_pty::status_number(const std::string& name) const {
  const std::string status = file_contents("/proc/" + std::to_string(pid_) + "/status");
  // The leading newline keeps `voluntary_ctxt_switches` from matching inside
  // `nonvoluntary_ctxt_switches`.
  return std::stol(status.substr(status.find('\n' + name + ':') + name.size() + 2));
}

long child_on_pty::wake_ups() const {
  return status_number("voluntary_ctxt_switches") + status_number("nonvoluntary_ctxt_switches");
}

long child_on_pty::peak_memory_kb() const { return status_number("VmHWM"); }

milliseconds child_on_pty::processor_time() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("cannot read the processor time");
  }
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

}  // namespace confr350
