/*
 * Runs the serial port and the printer against what the kernel provides: a pseudo-terminal as the
 * far end of the line, /dev/full, and a shell script in the place of lp. Bytes written at one end
 * are compared with those read at the other. Modes are checked once more after the port or printer
 * has gone, so its destructor has to put them back. Relative names depend on a scratch_directory
 * being alive.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/serial_port.h"
#include "platform/system_printer.h"
#include "support/pseudo_terminal.h"
#include "support/scratch_directory.h"

namespace confr350 {
namespace {

using std::chrono::steady_clock;
using testing::HasSubstr;

TEST(serial_port, passes_every_byte_drops_stale_input_and_gives_the_port_back_as_found) {
  const pseudo_terminal far;
  {
    serial_port port;
    port.open(far.path());
    port.configure({1200, 7, line_parity::even});
    port.configure({1200, 8, line_parity::odd});  // Which a pseudo-terminal refuses.
    EXPECT_EQ(far.baud(), 1200);

    // Only the 's' is read, so "tale" is still waiting when the send begins. It has to be gone
    // before the answer is read, or line noise would pass for a reply.
    far.write("stale");
    EXPECT_EQ(port.receive(steady_clock::now() + 10s), 's');
    const instant before = steady_clock::now();
    // 6 * 11 = 66 bits at 1200 baud take 55 ms, so the instant returned may not lie before the
    // last bit has left. The bytes are ones a terminal in its usual modes would translate or act
    // on.
    EXPECT_GE(port.send("\n\r\x11\x13\x03\xFF") - before, 55ms);  // Six bytes of eleven bits.
    EXPECT_EQ(far.read(10s), "\n\r\x11\x13\x03\xFF");
    far.write("\r\x13");
    EXPECT_EQ(port.receive(steady_clock::now() + 10s), '\r');
    EXPECT_EQ(port.receive(steady_clock::now() + 10s), '\x13');

    serial_port rival;
    rival.open(far.path());
    EXPECT_THAT(rival.problem(), HasSubstr(far.path() + ": busy"));
  }
  EXPECT_EQ(far.baud(), 0);
}

TEST(serial_port, is_silent_while_unplugged_and_works_again_once_plugged_in) {
  const scratch_directory directory;
  serial_port port;
  // The second round starts after the far end has vanished under an open port, which must then
  // behave like one that was never plugged in.
  for (int round = 0; round < 2; ++round) {
    const instant deadline = steady_clock::now() + 20ms;
    EXPECT_EQ(port.receive(deadline), std::nullopt);
    EXPECT_GE(steady_clock::now(), deadline);
    port.open("adapter");
    EXPECT_THAT(port.problem(), HasSubstr("adapter: No such file"));

    const pseudo_terminal far;
    std::filesystem::create_symlink(far.path(), "adapter");
    port.open("adapter");
    port.send("x");
    EXPECT_EQ(far.read(10s), "x");
    EXPECT_EQ(port.problem(), "");
    std::filesystem::remove("adapter");
  }
}

TEST(system_printer, appends_the_bytes_unchanged_to_its_file) {
  const scratch_directory directory;
  put_file("paper", "old");
  EXPECT_EQ(system_printer("paper").print("\xB3\r\n"), 3);
  EXPECT_EQ(file_contents("paper"), "old\xB3\r\n");
  // /dev/full can be opened but refuses every write, so no byte counts as printed.
  EXPECT_EQ(system_printer("/dev/full").print("text"), 0);
}

TEST(system_printer, sends_line_ends_unchanged_to_a_serial_port_and_leaves_its_modes_as_found) {
  const pseudo_terminal far;
  EXPECT_EQ(system_printer(far.path()).print("a\r\n"), 3);
  EXPECT_EQ(far.read(10s), "a\r\n");
  // The "\n" arrives as "\r\n" because the terminal's own translation is on again after the print.
  write_all(open_descriptor(far.path(), O_WRONLY).get(), "\n");
  EXPECT_EQ(far.read(10s), "\r\n");
}

TEST(system_printer, hands_utf8_to_lp_and_fails_without_it_or_when_it_refuses) {
  const scratch_directory directory;
  const std::string path = std::getenv("PATH");
  setenv("PATH", directory.path().c_str(), 1);
  system_printer printer(std::nullopt);
  EXPECT_EQ(printer.print("x"), 0);

  // PATH holds nothing but the scratch directory, hence the full path of cat. The last command
  // sets the exit status: it fails once a file named refuse exists.
  put_file("lp", "#!/bin/sh\n/bin/cat > job\n[ ! -e refuse ]\n");
  chmod("lp", 0700);
  // Counts the 8 bytes handed in, not the UTF-8 made from them, and includes the line end after
  // the form feed that lp does not get.
  EXPECT_EQ(printer.print("\xB3\x82\x1B\r\n\f\r\n"), 8);
  EXPECT_EQ(file_contents("job"), "│é←\r\n\f");
  put_file("refuse", "");
  EXPECT_EQ(printer.print("x"), 0);
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace confr350
