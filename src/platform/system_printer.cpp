#include "platform/system_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/descriptor.h"
#include "platform/text.h"

namespace confr350 {
namespace {

constexpr auto printer_patience = 10s;

std::size_t append_to(const std::string& path, std::string_view job) {
  const descriptor file = open_descriptor(path, O_WRONLY | O_APPEND | O_CREAT);
  return file ? write_all(file.get(), job, printer_patience) : 0;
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
  const instant deadline = std::chrono::steady_clock::now() + printer_patience;
  int status = -1;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) kill(-child, SIGKILL);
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
