// A shell in a tmux server of its own, in the current directory: a real terminal that a test can type into and read.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace confr350 {

// Runs a command line, and gives what it printed.
std::string output_of(const std::string& command);

class tmux {
 public:
  tmux(int columns, int rows);
  tmux(const tmux&) = delete;
  tmux& operator=(const tmux&) = delete;
  ~tmux();

  std::string command(const std::string& arguments) const;

  // Keys by their tmux names, such as "Down Enter".
  void press(const std::string& keys) const { command("send-keys " + keys); }
  void type(const std::string& words) const { command("send-keys -l -- '" + words + "'"); }
  void click(int column, int row) const;

  std::string contents() const { return command("capture-pane -p"); }

  // Waits for the words to appear, or to go.
  testing::AssertionResult shows(const std::string& words) const { return becomes(words, true); }
  testing::AssertionResult loses(const std::string& words) const { return becomes(words, false); }

 private:
  testing::AssertionResult becomes(const std::string& words, bool shown) const;
};

}  // namespace confr350
