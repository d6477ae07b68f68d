// Starts the real program against a simulated instrument, in a directory that is removed afterwards.
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "support/instrument_on_pty.h"
#include "support/scratch_directory.h"

using namespace confr350;

namespace {

constexpr std::pair<const char*, model> families[] = {
    {"R240", model::r240}, {"R350", model::r350}, {"R275", model::r275}, {"R380", model::r380},
    {"T460", model::t460}, {"R355", model::r355}, {"R520", model::r520}, {"Z17", model::r240_z17},
};

int run_against(model kind) {
  const scratch_directory directory;
  const instrument_on_pty instrument{simulated_instrument(kind)};
  put_file("confR350.ini", instrument.ini_file());
  put_settings_file();

  char binary[] = CONFR350_BINARY;
  char* const arguments[] = {binary, nullptr};
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, binary, nullptr, nullptr, arguments, environ) != 0) return 1;
  std::signal(SIGHUP, SIG_IGN);  // The program ends with its terminal, and we clear up after it.
  return waitpid(child, &status, 0) == child && status == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
  const char* wanted = count > 1 ? arguments[1] : "R240";
  for (int number = 0; const auto& [name, kind] : families) {
    if (strcasecmp(wanted, name) == 0 || wanted == std::to_string(number++)) return run_against(kind);
  }
  std::fputs("usage: scripts/demo [R240 | R350 | R275 | R380 | T460 | R355 | R520 | Z17]\n", stderr);
  return 2;
}
