#include "link/blocks.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "link/codec.h"
#include "model/family_rules.h"

namespace confr350 {
namespace {

constexpr int most_passes = 11;

// The R520 has its board elsewhere, and is followed by a rule of its own.
bool recipe_sets_rs485_flag() {
  return !family_is(R520) && (cparms.hw_option == board::rs485 || is_combined_rs485_board(cparms.hw_option));
}

int address_of(parameter stored) { return entry_of(stored, instr_data.family).address; }

// Without its RS485 board an instrument listens at the default speed.
bool recipe_changes_speed(byte_access& memory) {
  if (memory.family() == R520) return false;
  const bool fitted = (memory.get_byte(address_of(parameter::option_flags)) & rs485_flag) != 0;
  const int baud_index = fitted ? memory.get_byte(address_of(parameter::comms)) >> 6 : default_baud_index;
  return baud_index != recipe_place().baud_index;
}

// Rising, except that the RS485 board is switched on only once its settings are in place.
std::vector<int> writing_order(block_range block) {
  std::vector<int> addresses(block.end - block.start);
  std::iota(addresses.begin(), addresses.end(), block.start);
  if (recipe_sets_rs485_flag() && std::erase(addresses, address_of(parameter::option_flags)) > 0) {
    addresses.push_back(address_of(parameter::option_flags));
  }
  return addresses;
}

}  // namespace

std::uint8_t read_data(byte_access& memory, block_range block) {
  for (int pass = 0; pass < most_passes; ++pass) {
    std::vector<std::uint8_t> bytes;
    for (int address = block.start; address < block.end; ++address) bytes.push_back(memory.get_byte(address));

    const auto sum = static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0));
    if (memory.get_byte(block.end) == sum) {
      std::ranges::copy(bytes, instr_data.bytes.begin() + block.start);
      return sum;
    }
  }
  throw transfer_failed{};
}

std::uint8_t write_data(byte_access& memory, block_range block) {
  memory.change_PC_settings = recipe_changes_speed(memory);
  for (int pass = 0; pass < most_passes; ++pass) {
    std::uint8_t sum = 0;
    for (const int address : writing_order(block)) {
      if (is_read_only(address, memory.family())) {
        sum += memory.get_byte(address);
      } else {
        memory.set_byte(address, instr_data.bytes[address]);
        sum += instr_data.bytes[address];
      }
    }
    if (memory.get_byte(block.end) == sum) return sum;
  }
  throw transfer_failed{};
}

}  // namespace confr350
