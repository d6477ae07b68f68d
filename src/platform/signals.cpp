#include "platform/signals.h"

#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <initializer_list>

namespace confr350 {
namespace {

// What the handler of a fatal signal needs, in plain storage that a crash is least likely to have spoilt.
struct {
  termios modes;
  char farewell[256];
  std::size_t farewell_size;
  char stack[1 << 16];
} last_resort;

void restore_and_die(int signal) {
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, last_resort.farewell, last_resort.farewell_size);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &last_resort.modes);
  raise(signal);
}

sigset_t set_of(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  return set;
}

}  // namespace

signal_queue::signal_queue() {
  tcdrain(STDIN_FILENO);  // This stops a job that was started in the background, while a signal can still end it.
  const sigset_t answered = set_of({SIGTERM, SIGHUP, SIGINT, SIGWINCH, SIGTSTP, SIGCONT});
  sigprocmask(SIG_BLOCK, &answered, nullptr);
  queue_ = descriptor(signalfd(-1, &answered, SFD_NONBLOCK | SFD_CLOEXEC));

  // ncurses leaves a signal alone only if it finds a handler on it.
  std::signal(SIGTSTP, [](int) {});
  // A write that fails is reported to the user; it must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Were this inherited as ignored, we could not learn how `lp` ended.
  std::signal(SIGCHLD, SIG_DFL);
}

std::optional<int> signal_queue::next() const {
  signalfd_siginfo signal{};
  if (read(fd(), &signal, sizeof signal) != sizeof signal) return std::nullopt;
  return static_cast<int>(signal.ssi_signo);
}

void stop_until_continued() {
  const sigset_t stop = set_of({SIGTSTP});
  const auto handler = std::signal(SIGTSTP, SIG_DFL);
  kill(0, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  std::signal(SIGTSTP, handler);
}

bool stop_if_in_background() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground <= 0 || foreground == getpgrp()) return false;
  kill(0, SIGTTOU);
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, SIGCONT) == 1;  // A job that has lost its shell cannot be stopped.
}

void remember_terminal_modes() {
  tcgetattr(STDIN_FILENO, &last_resort.modes);
  const stack_t stack{.ss_sp = last_resort.stack, .ss_size = sizeof last_resort.stack};
  sigaltstack(&stack, nullptr);

  struct sigaction action{};
  action.sa_handler = restore_and_die;
  action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
  for (const int fatal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGQUIT, SIGXCPU, SIGALRM,
                          SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGUSR1, SIGUSR2}) {
    sigaction(fatal, &action, nullptr);
  }
  for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time) sigaction(real_time, &action, nullptr);
}

void set_crash_farewell(std::string_view farewell) {
  last_resort.farewell_size = farewell.copy(last_resort.farewell, sizeof last_resort.farewell);
}

}  // namespace confr350
