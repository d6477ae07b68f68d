#include "link/connection.h"

#include "link/low_level.h"
#include "link/memory_map.h"
#include "link/modbus.h"
#include "model/family_rules.h"
#include "platform/input.h"
#include "settings/ini_file.h"
#include "settings/language.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

constexpr int last_searched_zone = 32;
constexpr int most_scans = 5;
constexpr std::string_view wake_up = "\n\n\n\n\n\n\n";

struct product_code {
  const char* code;
  product_family family;
  bool cd_special = false;
};

// An instrument answers the query for its own code only.
constexpr product_code product_code_frames[] = {
    {"47315", R240}, {"47352", R350}, {"47368", R275},       {"47384", R380},       {"47397", T460},
    {"47406", R355}, {"47419", R520}, {"47423", R240, true}, {"47438", R240, true},
};

constexpr std::pair<line_parity, const char*> modbus_formats[] = {
    {line_parity::none, "MODBUS None"}, {line_parity::odd, "MODBUS Odd "}, {line_parity::even, "MODBUS Even"}};

}  // namespace

// The two fields outlive the RS485 board, and then mean nothing. The R520 is sent them with other boards too.
line_place recipe_place() {
  if (!family_is(R520) && !has_rs485_board()) return {};
  const int zone_bits = entry_of(parameter::zone_address, cparms.product_code).mask;
  return {(cparms.zone_address & zone_bits) + 1, cparms.baud_index & (baud_count - 1)};
}

bool connection::establish_comms(search_mode search) {
  exit_low_level();
  line.set_comms_ascii();
  const found answer = search == search_mode::everywhere ? search_everywhere() : probe();
  return answer != found::nothing && go_to_low_level(answer);
}

void connection::exit_low_level() {
  serial_driver::open_port();
  leave_low_level(line, iv);
}

void connection::go_to(line_place where) {
  zone_number = where.zone;
  line.baud_rate = where.baud_index;
}

void connection::GetZone() { zone_number = recipe_place().zone; }

void connection::forget_variant() { z17 = cd_special = false; }

// The present zone and speed first, then every zone at 4800, 9600, 1200 and 2400 baud.
connection::found connection::search_everywhere() {
  for (int pass = 0; pass <= last_searched_zone * baud_count; ++pass) {
    if (input.wait_for_key(host.clock->now())) break;
    if (const found answer = probe(); answer != found::nothing) return answer;

    zone_number = pass % last_searched_zone + 1;
    if (zone_number == 1) {
      line.baud_rate = pass == 0 ? default_baud_index : next_baud(line.baud_rate);
      line.set_comms_ascii();
    }
  }
  return found::nothing;
}

connection::found connection::probe() {
  line.transmit_data(wake_up);
  line.set_comms_ascii();
  notice("ASCII ");
  line.transmit_data(formatted("L%02d??*", zone_number));
  if (line.reply() == formatted("L%02d?A*", zone_number)) return found::ascii;

  for (const auto& [parity, name] : modbus_formats) {
    parity_ = parity;
    line.set_comms_modbus(parity);
    notice(name);
    line.transmit_data(modbus_probe(zone_number));
    if (!line.reply().empty()) return found::modbus;
  }
  return found::nothing;
}

void connection::notice(const char* protocol) const {
  constexpr per_language<const char*> zone_word{"Zone", "Zone", "Adresse"};
  draw_line_box(16, 20, 64,
                formatted("Checking %s Baud (%4d) %s (%02d)", protocol, baud_of(line.baud_rate), zone_word.current(),
                          zone_number));
}

bool connection::go_to_low_level(found answer) {
  forget_variant();
  if (answer != found::ascii || !get_instr_version()) return unlock();

  line.set_comms_ascii();
  line.transmit_data(formatted("L%02d!I*", zone_number));
  line.set_comms_low_level(iv);
  tx_low_level(line, "\r");  // If it has not obeyed, the first byte access will find out.
  return true;
}

bool connection::get_instr_version() {
  const std::string address = formatted("L%02d", zone_number).substr(0, 3);  // A query has room for two digits.
  for (int scan = 0; scan < most_scans; ++scan) {
    if (scan > 0) line.await_silence();  // Late replies may be what spoilt the last one.
    for (const product_code& product : product_code_frames) {
      line.transmit_data(address + "!#" + product.code + '*');
      if (line.reply() != address + '!' + product.code + "I*") continue;
      iv = product.family;
      cd_special = product.cd_special;
      return true;
    }
  }
  return false;
}

// Over MODBUS an instrument shows its family by the access value that opens it.
bool connection::unlock() {
  const std::pair<product_family, std::optional<std::uint16_t>> access_values[] = {
      {R355, ini.unlock_r355}, {R520, ini.unlock_r520}, {R240, ini.unlock_z17}};
  const trace_file::secrecy secrecy(line.trace);
  for (const auto& [family, value] : access_values) {
    if (!value) continue;  // We never write a guess into a register.

    iv = family;
    line.set_comms_modbus(parity_);
    line.transmit_data(modbus_unlock(zone_number, *value));
    line.set_comms_low_level(iv);
    tx_low_level(line, "\r");
    if (!answered_low_level(line)) tx_low_level(line, "\r");
    if (answered_low_level(line)) {
      z17 = family == R240;
      return true;
    }
  }
  iv = R240;
  return false;
}

}  // namespace confr350
