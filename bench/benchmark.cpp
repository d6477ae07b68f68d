// Measures the release binary from outside, beside a menu of Debian's `dialog`, and prints one table.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

#include "child_on_pty.h"
#include "platform/text.h"
#include "support/instrument_on_pty.h"
#include "support/scratch_directory.h"

namespace confr350 {
namespace {

using std::chrono::steady_clock;

// The arrows and F1 and F4 are in xterm's application form, ESC O and a letter; F5 has the longer
// form that ends in a tilde.
constexpr auto key_up = "\033OA", key_down = "\033OB", key_f1 = "\033OP", key_f4 = "\033OS", key_f5 = "\033[15~";

const std::vector<const char*> confr350_command{CONFR350_BINARY};
// After the text come the height, the width and the menu's height, then six pairs of tag and item.
const std::vector<const char*> dialog_command{
    "dialog",         "--menu", "Configuration", "20", "70",       "12", "1",        "Range", "2",
    "Control Action", "3",      "Output 1",      "4",  "Output 2", "5",  "Output 3", "6",     "Hardware Option"};

// Takes a copy, so sorting leaves the caller's order alone. There must be at least one value. An
// even count gives the upper of the two in the middle: 200 values give index 100, the 101st.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The name and figure of the yardstick fill 8 + 1 + 9 = 18 columns, the width of the single
// heading that `main` prints over them.
void print_row(const char* what, double ours, const char* against, double theirs, const char* target, bool met) {
  std::printf("%-36s %9.2f  %-8s %9.2f  %-9s %s\n", what, ours, against, theirs, target, met ? "met" : "MISSED");
}

// Multiplies instead of dividing, so a yardstick of zero does no harm. With `most` at 1.5, 12 ms
// against 10 ms is met, since 12 <= 15.
void print_ratio(const char* what, double ours, const char* against, double theirs, double most) {
  print_row(what, ours, against, theirs, formatted("<= %.2fx", most).c_str(), ours <= most * theirs);
}

// Settles at the end, so that the rest of the page is not counted as the answer to the next key.
void go_to_first_page(child_on_pty& program) {
  program.wait_for("No Instrument");
  program.type(std::string(key_down) + '\r');
  program.wait_for("Hardware Option");
  program.settle();
}

// The two take turns, so that whatever else the machine does falls on both alike.
void measure_start() {
  std::vector<double> ours;
  std::vector<double> dialogs;
  // Each program is a temporary that is killed at the end of its statement, so the two never run
  // side by side here. The stopwatch starts in the constructor and so includes the launch.
  for (int run = 0; run < 51; ++run) {
    ours.push_back(child_on_pty(confr350_command).wait_for("Searching").count());
    // The search runs over raw output, so an escape sequence between two letters would hide the
    // words; the H is left out for that.
    dialogs.push_back(child_on_pty(dialog_command).wait_for("ardware Option").count());
  }
  print_ratio("start to the title page, ms", median(ours), "dialog", median(dialogs), 1.5);
}

void measure_keys(child_on_pty& program, child_on_pty& dialog) {
  std::vector<double> times[2];
  std::vector<double> bytes[2];
  // Five moves down, then five up: moves 0 to 4 go down and 5 to 9 up. Five steps just span the
  // six entries of the `dialog` menu, so the highlight has somewhere to go each time.
  for (int move = 0; move < 200; ++move) {
    for (int which = 0; child_on_pty * child : {&program, &dialog}) {
      const child_on_pty::response response = child->respond_to(move / 5 % 2 == 0 ? key_down : key_up);
      times[which].push_back(response.time.count());
      // `which` steps on here, after both figures of this child are stored.
      bytes[which++].push_back(static_cast<double>(response.bytes));
    }
  }
  print_ratio("arrow key to screen, median ms", median(times[0]), "dialog", median(times[1]), 1);
  print_row("bytes for one move of the highlight", median(bytes[0]), "dialog", median(bytes[1]), "fewer",
            median(bytes[0]) < median(bytes[1]));
}

void measure_idling(const child_on_pty& program, const child_on_pty& dialog) {
  // Our figures are at the even places and those of `dialog` at the odd ones; the rows below rely
  // on that order.
  const auto costs = [&] {
    return std::array{static_cast<double>(program.wake_ups()), static_cast<double>(dialog.wake_ups()),
                      program.processor_time().count(), dialog.processor_time().count()};
  };
  const std::array before = costs();
  std::this_thread::sleep_for(5s);
  std::array spent = costs();
  std::ranges::transform(spent, before, spent.begin(), std::minus());
  // Comparing a double with zero is exact here: a counter that has not moved gives a difference of
  // exactly 0.
  print_row("five idle seconds, wake-ups", spent[0], "dialog", spent[1], "none", spent[0] == 0);
  print_row("five idle seconds, processor ms", spent[2], "dialog", spent[3], "none", spent[2] == 0);
}

void measure_terminal() {
  measure_start();
  child_on_pty program(confr350_command);
  child_on_pty dialog(dialog_command);
  go_to_first_page(program);
  dialog.settle();
  measure_keys(program, dialog);
  measure_idling(program, dialog);
  // The kernel keeps this as a high-water mark, so reading it last takes in the keys and the
  // idling too.
  print_ratio("peak memory, kB", static_cast<double>(program.peak_memory_kb()), "dialog",
              static_cast<double>(dialog.peak_memory_kb()), 1.5);
}

// Ten bits for each byte on the wire, 75 ms for each frame that has no reply, and the waits that follow no frame.
double floor_of(const std::vector<instrument_on_pty::exchange>& exchanges, milliseconds further_waits) {
  milliseconds floor = further_waits;
  for (const auto& [baud, request, reply] : exchanges) {
    // 10,000 is ten bits times 1000 ms. A request and reply of 24 bytes together take 10,000 * 24
    // / 9600 = 25 ms.
    floor += milliseconds(10'000.0 * static_cast<double>(request.size() + reply.size()) / baud);
    if (reply.empty()) floor += 75ms;
  }
  return floor.count();
}

void measure_transfers() {
  constexpr auto looking_for_low_level = 4 * 75ms;  // A second wait at each speed.
  constexpr auto leaving_low_level = 2 * 225ms;     // A send does this only after its message.

  simulated_instrument instrument(model::r380);
  instrument.set_comms(1, 9600);
  instrument_on_pty port(instrument);
  // Replaces the settings that `main` wrote for an unplugged port, and must do so before the
  // program starts and reads them.
  put_file("confR350.ini", port.ini_file());
  child_on_pty program(confr350_command);
  program.wait_for("No Instrument");
  program.type(std::string(key_up) + '\r');
  program.wait_for("Hardware Option");

  // The key brings up the prompt, and the exchanges up to then are taken and dropped, so that the
  // floor covers the transfer alone. The last Enter dismisses the message, and a second of quiet
  // keeps its aftermath out of the next measurement.
  const auto measure = [&](const char* what, const char* key, milliseconds further_waits) {
    program.respond_to(key);
    port.take_exchanges();
    program.type("\r");
    const double time = program.wait_for("successfully").count();
    print_ratio(what, time, "floor", floor_of(port.take_exchanges(), further_waits), 1.03);
    program.type("\r");
    program.settle(1000ms);
  };
  // The floor gets 300 + 450 = 750 ms of waits here, and 300 ms for the send.
  measure("receive at 9600 baud, ms", key_f4, looking_for_low_level + leaving_low_level);
  measure("send at 9600 baud, ms", key_f5, looking_for_low_level);
}

// The least work a listing could do: open each entry and read up to 242 bytes, the size of one
// recipe. Entries that cannot be read, such as the directory itself, are passed over.
double time_to_read_every_file() {
  const instant start = steady_clock::now();
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir("."), closedir);
  while (const dirent* entry = readdir(directory.get())) {
    char bytes[242];
    const descriptor file(open(entry->d_name, O_RDONLY));
    [[maybe_unused]] const ssize_t count = read(file.get(), bytes, sizeof bytes);
  }
  return milliseconds(steady_clock::now() - start).count();
}

void measure_file_list() {
  // Six bytes of heading and 236 zeros make 242. The name replaces exactly its own 11 characters,
  // so the size and the later offsets stay put.
  std::string recipe = "\x02R350\n" + std::string(236, '\0');
  recipe.replace(25, 11, "Furnace_one");
  for (int number = 0; number < 10'000; ++number) put_file(formatted("r%d.cfg", number), recipe);

  child_on_pty program(confr350_command);
  go_to_first_page(program);
  program.respond_to(key_f1);
  std::vector<double> listing;
  std::vector<double> reading;
  // Listing and plain reading alternate, so both find the file cache in much the same state.
  for (int run = 0; run < 15; ++run) {
    program.respond_to(key_up);  // From the name to the List button.
    program.type("\r");
    listing.push_back(program.wait_for("Furnace_one").count());
    program.type("\033");
    program.settle(100ms);
    reading.push_back(time_to_read_every_file());
  }
  print_ratio("file list of 10,000 recipes, ms", median(listing), "reading", median(reading), 2);
}

}  // namespace
}  // namespace confr350

int main() {
  using namespace confr350;
  std::printf("%-36s %9s  %-18s  %s\n", "what", "confR350", "against", "target");
  // The scratch directory is made first in each pass because the files after it go there. A new
  // one each time keeps the 10,000 recipes and changed settings away from the other measurements.
  for (const auto measure : {measure_terminal, measure_transfers, measure_file_list}) {
    const scratch_directory directory;
    put_settings_file();
    put_file("confR350.ini", ini_file_for_port("unplugged"));
    measure();
  }
}
