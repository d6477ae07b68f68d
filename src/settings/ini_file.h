// confR350.ini: the devices of this machine and the instruments' access values. The program only reads it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings/settings_record.h"

namespace confr350 {

struct ini_settings {
  std::array<std::string, com_port_count> com = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
  std::optional<std::string> printer;
  std::optional<std::uint16_t> unlock_r355;
  std::optional<std::uint16_t> unlock_r520;
  std::optional<std::uint16_t> unlock_z17;
  std::uint16_t access_value = 0;
};

inline ini_settings ini;

// Its message names the file and the line.
struct ini_error : std::runtime_error {
  using runtime_error::runtime_error;
};

ini_settings parse_ini(std::string_view contents);

// The file in the current directory; the defaults if there is none.
ini_settings load_ini();

}  // namespace confr350
