#include "link/partner.h"

#include <algorithm>

#include "link/low_level.h"
#include "link/memory_map.h"

namespace confr350 {
namespace {

constexpr int most_calibration_reads = 10;

}  // namespace

partner::partner(connection& connected)
    : link(connected), family_(link.iv), z17_(z17), first_found_(link.place()), last_found_(first_found_) {}

void partner::lose_sight() {
  if (calib_checksum) trusted_ = false;
}

// Zone and speed need not change at the same moment.
void partner::expect_move() {
  possible_places_.clear();
  for (const int zone : {first_found_.zone, recipe_place().zone}) {
    for (const int baud_index : {first_found_.baud_index, recipe_place().baud_index}) {
      const line_place place{zone, baud_index};
      if (std::ranges::count(possible_places_, place) == 0) possible_places_.push_back(place);
    }
  }
}

bool partner::find_again() {
  link.line.await_silence();
  if (answers_at(link.place())) return true;
  const line_place tried_first = link.place();  // At the speed where one was still in low-level mode, if one was.
  for (const line_place place : possible_places_) {
    if (place != tried_first && answers_at(place)) return true;
  }
  link.go_to(tried_first);
  return false;
}

// Only an instrument of the same kind will do: one family's setup block lies over another's calibration. In low-level
// mode it answers whatever its zone, so only a probe tells where ours is.
bool partner::answers_at(line_place place) {
  link.go_to(place);
  if (link.establish_comms(search_mode::where_last_found)) {
    const bool beyond_doubt = trusted_ && link.place() == last_found_;
    trusted_ = link.iv == family_ && z17 == z17_ && (beyond_doubt || proves_itself());
    if (trusted_) {
      last_found_ = link.place();
      return true;
    }
    link.exit_low_level();  // While we still know its line format.
  }
  link.iv = family_;
  z17 = z17_;
  return false;
}

bool partner::proves_itself() {
  const auto read = [this](int address) { return read_byte(link.line, address); };
  if (!in_write_back) return !calib_checksum || holds_reference(read);
  const family_blocks blocks = blocks_of(family_);
  return read(blocks.setup.end) == in_write_back->setup && read(blocks.config.end) == in_write_back->config;
}

bool partner::holds_reference(const byte_reader& read) {
  for (int reads = 0; reads < most_calibration_reads; ++reads) {
    const std::optional<std::uint8_t> checksum = read(blocks_of(family_).calib.end);
    if (!checksum) return false;
    calibration_differs_ = checksum != calib_checksum;
    if (!calibration_differs_) return true;
  }
  return false;
}

}  // namespace confr350
