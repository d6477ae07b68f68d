// Puts the program on the real machine.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/code_page.h"
#include "platform/serial_port.h"
#include "platform/system_clock.h"
#include "platform/system_printer.h"
#include "platform/terminal.h"
#include "settings/ini_file.h"
#include "shell/application.h"

namespace confr350 {
namespace {

// The line may quote a file; by way of the code page none of it can be a control code.
void complain(const std::string& line) { std::fprintf(stderr, "%s\n", to_utf8(from_utf8(line)).c_str()); }

void run_in_terminal(serial_port& port) {
  system_clock clock;
  system_printer printer(ini.printer);
  terminal console;
  host = {&clock, &console, &port, &printer};
  if (console.wait_until_large_enough()) run_configurator();
}

int run_program() {
  try {
    ini = load_ini();
    serial_port port;
    run_in_terminal(port);
    if (!port.problem().empty()) complain("confR350: " + port.problem());
    return EXIT_SUCCESS;
  } catch (const ini_error& error) {
    complain(error.what());
  } catch (const std::exception& error) {
    complain(std::string("confR350: ") + error.what());
  }
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace confr350

int main() { return confr350::run_program(); }
