#include "link/modbus.h"

namespace confr350 {
namespace {

constexpr int read_holding_registers = 0x03;
constexpr int write_single_register = 0x06;
constexpr int probed_register = 0x0001;
constexpr int unlock_register = 0x007B;

// One byte's step of CRC-16/MODBUS.
int calculate_crc(int crc, char byte) {
  crc ^= byte & 0xFF;
  for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? crc >> 1 ^ 0xA001 : crc >> 1;
  return crc;
}

char low_byte(int value) { return static_cast<char>(value); }
char high_byte(int value) { return static_cast<char>(value >> 8); }

std::string request(int zone, int function, int address, int value) {
  std::string frame{low_byte(zone),    low_byte(function), high_byte(address),
                    low_byte(address), high_byte(value),   low_byte(value)};
  int crc = 0xFFFF;
  for (const char byte : frame) crc = calculate_crc(crc, byte);
  return frame.append({low_byte(crc), high_byte(crc)});
}

}  // namespace

std::string modbus_probe(int zone) { return request(zone, read_holding_registers, probed_register, 1); }

std::string modbus_unlock(int zone, std::uint16_t access_value) {
  return request(zone, write_single_register, unlock_register, access_value);
}

}  // namespace confr350
