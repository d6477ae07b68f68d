// Finds the instrument on the line, tells its family and switches it into low-level mode. It remembers where the
// instrument last answered, so that the next attempt goes straight there.
#pragma once

#include "link/serial_driver.h"

namespace confr350 {

enum class search_mode {
  where_last_found,
  everywhere,  // Zones 1 to 32 at every speed; a key stops it.
};

// Where on the line an instrument listens.
struct line_place {
  int zone = 1;
  int baud_index = default_baud_index;

  bool operator==(const line_place&) const = default;
};

// Where sending the recipe puts an instrument.
line_place recipe_place();

class connection {
 public:
  // True with the instrument in low-level mode, and with `iv`, `cd_special` and `z17` describing it.
  bool establish_comms(search_mode search);

  // Opens the port afresh if need be, so that it also gets through an adapter that was plugged in again.
  void exit_low_level();

  // For the end of the run: no instrument is to be left in low-level mode.
  void comms_x_init() { exit_low_level(); }

  // Where the next attempt looks.
  line_place place() const { return {zone_number, line.baud_rate}; }
  void go_to(line_place where);

  // Looks for the instrument at the recipe's zone from now on.
  void GetZone();

  void forget_variant();

  serial_driver line;
  int zone_number = 1;
  product_family iv = R240;
  bool cd_special = false;  // One of the two variants of the R240 that must be sent no manual power.

 private:
  enum class found { nothing, ascii, modbus };

  found search_everywhere();
  found probe();
  void notice(const char* protocol) const;
  bool go_to_low_level(found answer);
  bool get_instr_version();
  bool unlock();

  line_parity parity_ = line_parity::none;  // Of the last MODBUS probe.
};

}  // namespace confr350
