// The recipe: one instrument's configuration, and the 236 bytes in which it is stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace confr350 {

using word = std::int16_t;
using signed_byte = std::int8_t;

// Each goes by the name of one of its members. The Z17 is an R240 with the `z17` flag.
enum product_family : word { R240, R350, R275, R380, T460, R355, R520 };

// The order in which every list offers them.
inline constexpr product_family listed_families[] = {R350, R240, R275, R380, T460, R355, R520};
inline constexpr int family_count = std::size(listed_families);

// A text ended by a NUL within `Size` bytes. What a file held behind the NUL is kept until the text changes.
template <std::size_t Size>
struct stored_text {
  static constexpr int capacity = Size - 1;

  std::array<char, Size> bytes{};

  std::string_view view() const { return before('\0', {bytes.data(), capacity}); }

  // Takes as much as fits.
  void assign(std::string_view line) {
    if (line == view()) return;
    std::array<char, Size> fresh{};
    line.copy(fresh.data(), capacity);
    bytes = fresh;
  }

  bool operator==(const stored_text&) const = default;
};

// Display units are the quantity times 10 to the power `point_position`. The enumerations are in model/codes.h; a
// field may hold any value that an instrument or a file brought, but for those that `is_usable` looks at.
struct config_record {
  // The configuration part.
  product_family product_code = R240;
  word recipe_type = 0;
  stored_text<15> recipe_name;
  stored_text<80> comments;
  word hw_option = 0;       // `board`
  word baud_index = 0;      // 1200 baud times 2 to this power
  word zone_address = 0;    // the zone less one
  word range_code = 0;      // a row of `range`
  word point_position = 0;  // the decimals of every value in display units
  word range_max = 0;       // display units, like every value of the process below
  word range_min = 0;
  word op1_type = 0;  // `output`
  word op2_type = 0;
  word op3_type = 0;
  word op2_use = 0;
  word op3_use = 0;
  word ctrl_action = 0;  // `action`
  word inhibit_alarms = 0;
  word alm1_type = 0;  // `alarm_kind`
  word alm2_type = 0;

  // The parameter part.
  word alm1_value = 0;
  word alm2_value = 0;
  word sp = 0;
  word sp2 = 0;
  word spmax = 0;
  word spmin = 0;
  word rec_max = 0;
  word rec_min = 0;
  word sp_ramp_rate = 0;  // an hour, or `ramp_off`
  word tuning_type = 0;   // `tuning`
  word pb1 = 0;           // 0.1 % of the span; 0 is on/off control
  word rate = 0;          // seconds
  word pb2 = 0;
  word reset = 0;             // seconds, or `reset_off`; under on/off control the loop alarm time
  signed_byte overlap = 0;    // %
  signed_byte man_reset = 0;  // %
  word pv_offset = 0;
  word filter_tc = 0;       // half seconds
  word op1_max = 0;         // %
  word op1_cycle_time = 0;  // half a second times 2 to this power
  word op2_cycle_time = 0;
  word manual_mode = 0;
  word manual_enable = 0;
  word loop_alarm_enable = 0;
  word ramp_enable = 0;
  word hysteresis = 0;           // 0.1 % of the span; on the T460 display units
  signed_byte manual_power = 0;  // %
  word sp_strategy = 0;
  word params_default = 0;  // 1 while the parameter part holds the defaults
  word mt_time = 0;         // seconds
  word min_on_time = 0;     // 0.1 s
  word display_enable = 0;
  word rsp_min = 0;
  word rsp_max = 0;
  word rsp_offset = 0;
  word alm1_hyst = 0;
  word alm2_hyst = 0;
  word rsp_range = 0;  // `rsp_input`
  word op1_use = 0;
  word protocol = 0;  // a row of the family's list
  word alm3_type = 0;
  word alm3_value = 0;
  word alm3_hyst = 0;
  word am_key = 0;  // `am_key_use`
  word hb_sc = 0;
  word hb_low = 0;  // 0 is off
  word hb_high = 0;
  word hb_rmax = 0;  // amperes, or from 128 on tenths of an ampere plus 28
  word hb_nominal = 0;
  word ss_time = 0;  // steps of 15 s; 0 is off
  word ss_sp = 0;
  word op4_use = 0;
  word hbty = 0;
  word hbst = 0;  // `heater_setting`

  bool operator==(const config_record&) const = default;
};

inline constexpr std::size_t CONFIG_PART_SIZE = 131;
inline constexpr std::size_t RECORD_SIZE = 236;

std::string to_bytes(const config_record& record);

// Lays the bytes over the start of `record`; fewer than all leave the rest as it is.
config_record record_from_bytes(std::string_view bytes, config_record record = {});

// The recipe being edited, and whether a field of it was changed since it was last saved.
inline config_record cparms;
inline bool save_before_exit = false;

// Known from the instrument, and never stored with the recipe: that it is a Z17, and that its output 4 can do more
// than signal a heater break.
inline bool z17 = false;
inline bool op4_extended = false;

}  // namespace confr350
