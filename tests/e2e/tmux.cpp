/*
 * Drives a tmux server by running one tmux command line for each call and reading what it prints.
 * The socket is a relative path, so the calls find their server only while the current directory
 * stays the same. Nothing reports a change of the screen, so the waits capture it again and again.
 */
#include "e2e/tmux.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/text.h"

namespace confr350 {

using namespace std::chrono_literals;

std::string output_of(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  // An int, so that EOF differs from the byte 0xFF.
  for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
  return output;
}

tmux::tmux(int columns, int rows) {
  command(
      formatted("-f /dev/null new-session -d -x %d -y %d 'env LC_ALL=C PS1=ready: HISTFILE= bash --norc' \\; "
                "set status off \\; resize-window -x %d -y %d",
                columns, rows, columns, rows));
  // Waits for the prompt, so that nothing is typed before the shell is ready.
  EXPECT_TRUE(shows("ready:"));
}

tmux::~tmux() { command("kill-server"); }

std::string tmux::command(const std::string& arguments) const {
  // tmux refuses to nest while TMUX is set, so it is emptied for tests that are themselves run
  // inside tmux.
  return output_of("TMUX= tmux -u -S tmux.socket " + arguments);
}

// The press and the release arrive together, as they do from a touchpad.
void tmux::click(int column, int row) const {
  // In this mouse encoding a final M is a press and a final m a release; button 0 is the left one,
  // and places count from 1.
  type(formatted("\033[<0;%d;%dM\033[<0;%d;%dm", column, row, column, row));
}

testing::AssertionResult tmux::becomes(const std::string& words, bool shown) const {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // Looks before it sleeps, so words that are already there cost no delay.
  while ((contents().find(words) != std::string::npos) != shown) {
    if (std::chrono::steady_clock::now() > deadline) return testing::AssertionFailure() << '\n' << contents();
    std::this_thread::sleep_for(20ms);
  }
  return testing::AssertionSuccess();
}

}  // namespace confr350
