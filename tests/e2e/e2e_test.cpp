// The real binary, in a real terminal, with a pseudo-terminal for its serial port.
#include <gmock/gmock.h>

#include <csignal>

#include "e2e/tmux.h"
#include "support/instrument_on_pty.h"
#include "support/scratch_directory.h"

namespace confr350 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class e2e : public testing::Test {
 protected:
  e2e() {
    put_file("confR350.ini", ini_file_for_port("unplugged"));
    // `exec` keeps the process id of the shell, so `pid` names the binary itself, which is where
    // the tests send their signals.
    put_file("program", "echo $$ > pid\nexec '" CONFR350_BINARY "'\n");
    // Under a shell that, unlike an interactive one, does not put the terminal right after a crash.
    put_file("run", "ulimit -c 0\nstty -g > before\nsh program\nstatus=$?\nstty -g > after\necho \"ended $status\"\n");
  }

  void run(const tmux& terminal) const { terminal.type("sh run\r"); }

  // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void run_to_first_page(const tmux& terminal) const {
    put_settings_file();
    run(terminal);
    ASSERT_TRUE(terminal.shows("No Instrument connected to PC"));
    terminal.press("Down Enter");
    ASSERT_TRUE(terminal.shows("Velk P240/R240/T240 Configurator"));
  }

  void expect_ended_with_terminal_restored(const tmux& terminal, int status) const {
    // `run` prints this line last, so both stty files are complete once it shows.
    ASSERT_TRUE(terminal.shows("ended " + std::to_string(status)));
    EXPECT_EQ(file_contents("after"), file_contents("before"));
    // No alternate screen, no mouse reporting in either form, and a visible cursor.
    EXPECT_EQ(terminal.command("display -p '#{alternate_on}#{mouse_any_flag}#{mouse_sgr_flag}#{cursor_flag}'"),
              "0001\n");
  }

  // Good once the program has shown something, as the file is written before the binary starts.
  static pid_t pid() { return std::stoi(file_contents("pid")); }

  scratch_directory directory;
};

TEST_F(e2e, a_recipe_is_edited_by_key_and_mouse_and_saved) {
  const tmux terminal(100, 31);  // Which leaves a margin of 10 columns and 3 rows.
  ASSERT_NO_FATAL_FAILURE(run_to_first_page(terminal));
  terminal.press("C-s NPage Down Down Space");
  // The é is accepted but the € is not: blanks follow the é in the text expected below.
  terminal.type("Four é€\r");
  // The margins are added to the place in the 80x25 picture, so column 16, row 18 is pressed at
  // 26, 21.
  terminal.click(10 + 16, 3 + 18);
  terminal.type("123\r");
  EXPECT_TRUE(terminal.shows("│      SP:    123°C"));
  EXPECT_THAT(terminal.contents(), HasSubstr("Comments:  Four é  "));

  terminal.press("F2 Enter Enter");
  ASSERT_TRUE(terminal.shows("to disk successfully."));
  // The setpoint typed above is looked up in the saved file itself.
  EXPECT_EQ(file_contents("recipe.cfg").at(6 + 135), 123);
  terminal.press("Escape");
  ASSERT_TRUE(terminal.loses("successfully"));
  terminal.press("M-x Enter");
  expect_ended_with_terminal_restored(terminal, 0);
  // The failure to open the port can be read in the shell once the program has ended.
  EXPECT_TRUE(terminal.shows("confR350: cannot open the serial port unplugged: No such file or directory"));
}

TEST_F(e2e, a_recipe_is_received_and_sent) {
  const instrument_on_pty port{simulated_instrument(model::r380)};
  put_file("confR350.ini", port.ini_file());
  put_settings_file();
  const tmux terminal(80, 25);
  run(terminal);
  ASSERT_TRUE(terminal.shows("RS485 Comms + RSP"));
  terminal.press("Up Enter Down Down Enter Right Enter 9 Enter F5 Enter");
  ASSERT_TRUE(terminal.shows("completed successfully."));
  // Looks into the simulated instrument's memory, so the success message alone is not enough to
  // pass.
  EXPECT_EQ(port.instrument().memory[0xC9], 0xE8);

  terminal.press("Enter Enter 5 Enter F4 Enter");
  ASSERT_TRUE(terminal.shows("read successfully."));
  terminal.press("Enter");
  // The 5 was typed after the sending, so the 09 must have been read back from the instrument.
  EXPECT_TRUE(terminal.shows("Baud Rate:        9600              Zone Address: 09"));
  terminal.press("F7 Tab Enter");
  expect_ended_with_terminal_restored(terminal, 0);
  EXPECT_FALSE(port.instrument().low_level);
}

TEST_F(e2e, the_terminal_is_restored_after_a_termination_and_after_a_crash) {
  // A termination ends with status 0. A crash must still end by its signal, which the shell
  // reports as 128 plus the signal's number, even though the terminal is put right first.
  for (const auto& [signal, status] : {std::pair(SIGTERM, 0), std::pair(SIGSEGV, 128 + SIGSEGV)}) {
    const tmux terminal(80, 25);
    ASSERT_NO_FATAL_FAILURE(run_to_first_page(terminal));
    kill(pid(), signal);
    expect_ended_with_terminal_restored(terminal, status);
  }
}

TEST_F(e2e, a_small_terminal_is_waited_for_and_the_picture_comes_back_after_shrinking_and_after_a_stop) {
  // One row too few, so the program waits; Ctrl-C must end it even then.
  const tmux terminal(80, 24);
  run(terminal);
  ASSERT_TRUE(terminal.shows("at least 80x25; this one is 80x24"));
  terminal.press("C-c");
  expect_ended_with_terminal_restored(terminal, 0);

  put_settings_file();
  run(terminal);
  ASSERT_TRUE(terminal.shows("at least 80x25"));
  terminal.command("resize-window -x 80 -y 25");
  ASSERT_TRUE(terminal.shows("No Instrument connected to PC"));
  // Once started, the program goes on in a terminal that is too small: Enter still works, and the
  // part of the page that fits is shown.
  terminal.command("resize-window -x 40 -y 10");
  terminal.press("Enter");
  ASSERT_TRUE(terminal.shows("Product Code:  N R350"));
  terminal.command("resize-window -x 80 -y 25");
  // The legend stands at the right end of the bottom row, so it shows that the whole picture is
  // back.
  ASSERT_TRUE(terminal.shows("Alt-X Exit ─┘↓"));

  const std::string picture = terminal.contents();
  terminal.press("C-z");
  ASSERT_TRUE(terminal.shows("Stopped"));
  terminal.type("fg\r");
  // Compares the full screen, which the shell has used in the meantime.
  EXPECT_TRUE(terminal.shows(picture));
}

TEST_F(e2e, a_job_in_the_background_can_be_killed) {
  put_settings_file();
  for (const bool started_in_front : {true, false}) {
    const tmux terminal(80, 25);
    terminal.type("set -b\r");  // The shell tells of its jobs at once.
    if (started_in_front) {
      terminal.type("sh program\r");
      ASSERT_TRUE(terminal.shows("No Instrument connected to PC"));
      terminal.press("C-z");
      ASSERT_TRUE(terminal.shows("Stopped"));
    }
    // `clear` removes the first "Stopped", so the wait below can only be met by a new one.
    terminal.type(started_in_front ? "clear; bg\r" : "sh program &\r");
    ASSERT_TRUE(terminal.shows("sh program &"));
    // Job control stops a background job that tries to take over the terminal.
    ASSERT_TRUE(terminal.shows("Stopped"));
    terminal.type("kill %1\r");
    // In the first case the program was already running and ends itself with status 0, which the
    // shell calls "Done". In the second it was stopped while starting, and the signal itself ends
    // it.
    EXPECT_TRUE(terminal.shows(started_in_front ? "Done" : "Terminated"));
  }
}

TEST_F(e2e, without_a_terminal_or_with_a_bad_ini_file_it_says_so_and_writes_nothing) {
  // Input from /dev/null is what leaves the program without a terminal.
  const std::string command = "'" CONFR350_BINARY "' 2>&1 < /dev/null; echo $?";
  EXPECT_EQ(output_of(command), "confR350: needs a terminal to run in\n1\n");
  put_file("confR350.ini", "\ncom\033 = x\n");
  // The blank first line is counted, and the escape character comes out as '?', so it cannot act
  // on the terminal. The complaint about the file comes before the one about the terminal, which
  // is missing here too.
  EXPECT_EQ(output_of(command), "confR350.ini:2: unknown key 'com?'\n1\n");
  // The binary was started directly, so not even `pid` is there.
  EXPECT_THAT(directory.names(), ElementsAre("confR350.ini", "program", "run"));
}

}  // namespace
}  // namespace confr350
