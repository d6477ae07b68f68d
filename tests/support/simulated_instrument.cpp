/*
 * Acts out a controller on top of 256 bytes of memory. Each byte heard joins a buffer until the
 * framing in force finds a whole request there; then an injected fault may apply, and an ASCII,
 * MODBUS or low-level answer is made. The first two modes can only identify the instrument, answer
 * simply and open low-level mode, in which requests read and write the memory. Writes to it can in
 * turn change the speed, zone and protocol at which the instrument listens.
 */
#include "support/simulated_instrument.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <utility>

#include "platform/text.h"

namespace confr350 {
namespace {

// Where a family keeps its blocks and comms settings. Each block starts one past the checksum
// before it: in the first row setup fills 0xA2 to 0xCA, configuration 0xCC to 0xD3 and calibration
// 0xD5 to 0xDE.
struct data_sheet {
  const char* product_code;
  const sample_image& image;
  std::array<int, 3> checksums;  // Each ends a block: setup, configuration, calibration.
  int board_byte;
  int comms_byte;
  bool seven_bits = false;  // In low-level mode.
  // It is compared with a 16-bit word from a MODBUS request, so -1 matches none.
  int access_value = -1;
};

// clang-format off
const data_sheet data_sheets[] = {
    {"47315", r240_image, {0xCB, 0xD4, 0xDF}, 0xCE, 0xD0},
    {"47352", r350_image, {0xCB, 0xD4, 0xDF}, 0xCE, 0xD0},
    {"47368", r275_image, {0xD1, 0xDA, 0xE5}, 0xD4, 0xD6},
    {"47384", r380_image, {0xC2, 0xCD, 0xDE}, 0xC6, 0xC9, true},
    {"47397", t460_image, {0xC7, 0xCE, 0xD9}, 0xCA, 0xCC},
    {"47406", r355_image, {0xA4, 0xAD, 0xB8}, 0xA7, 0xA9, true, simulated_instrument::r355_access},
    {"47419", r520_image, {0xD4, 0xDD, 0xE4}, 0xD6, 0xA8, true, simulated_instrument::r520_access},
    {"47423", r240_image, {0xCB, 0xD4, 0xDF}, 0xCE, 0xD0},
    {"47438", r240_image, {0xCB, 0xD4, 0xDF}, 0xCE, 0xD0},
    {"",      r240_image, {0xCB, 0xD4, 0xDF}, 0xCE, 0xD0, false, simulated_instrument::z17_access},
};
// clang-format on

constexpr int r355_protocol_byte = 0xAA, z17_protocol_byte = 0xD2, r520_zone_byte = 0xA9;
constexpr int mode_register = 0x1B, control_register = 0x24, step_register = 0x40, busy_bit = 0x10;

// The value of the enum is the index, so the rows must stay in the order of model.
const data_sheet& sheet_of(model kind) { return data_sheets[static_cast<int>(kind)]; }

// Returns the address after the last byte stored. Blanks are dropped before each pair, so bytes
// may be grouped at will.
int store_hexadecimal(memory_bytes& memory, int address, std::string_view digits) {
  for (digits = trimmed_left(digits); !digits.empty(); digits = trimmed_left(digits.substr(2))) {
    memory.at(address++) = static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(0, 2)), nullptr, 16));
  }
  return address;
}

// This is the CRC of MODBUS RTU, which sends the low byte first: 0x1234 goes out as 34 12.
std::string with_crc(std::string frame) {
  unsigned crc = 0xFFFF;
  for (const unsigned char byte : frame) {
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (((crc ^ (byte >> bit)) & 1) * 0xA001);
  }
  return frame + static_cast<char>(crc % 256) + static_cast<char>(crc / 256);
}

void spoil(simulated_instrument::reply& answer, fault injected, std::chrono::milliseconds lateness) {
  // There is nothing to spoil, and taking the last or first byte of an empty string would be
  // undefined.
  if (answer.bytes.empty()) return;
  if (injected == fault::drop_reply) answer.bytes.clear();
  if (injected == fault::cut_reply) answer.bytes.pop_back();
  if (injected == fault::garble_reply) answer.bytes[0] = '~';
  // A leading 4 becomes 8 and another digit becomes 4, so the byte is sure to change and still
  // reads as a digit.
  if (injected == fault::falsify_reply) answer.bytes[0] = answer.bytes[0] == '4' ? '8' : '4';
  if (injected == fault::delay_reply) answer.delay = lateness;
}

}  // namespace

memory_bytes to_memory(const sample_image& image) {
  memory_bytes memory{};
  // The inner call returns the place of the setup checksum, and the 1 steps over it. For
  // r240_image, 41 bytes from 0xA2 lead to 0xCB, so the configuration starts at 0xCC.
  store_hexadecimal(memory, store_hexadecimal(memory, image.setup_start, image.setup) + 1, image.config);
  return memory;
}

std::string simulated_access_values() {
  return formatted("unlock_r355 = %d\nunlock_r520 = %d\nunlock_z17 = %d\naccess_value = %d\n",
                   simulated_instrument::r355_access, simulated_instrument::r520_access,
                   simulated_instrument::z17_access, sample_access_value);
}

simulated_instrument::simulated_instrument(model kind) : memory(to_memory(sheet_of(kind).image)), kind_(kind) {
  const data_sheet& sheet = sheet_of(kind);
  // The calibration bytes rise from 0x71, so that a changed or shifted one shows in a comparison.
  std::iota(&memory[sheet.checksums[1] + 1], &memory[sheet.checksums[2]], 0x71);
  memory[control_register] = 0x02;
  memory[step_register] = 0x07;
  if (kind == model::r240_z17) {
    set_comms(1, 4800, line_parity::none);
  } else if (kind == model::r520 || (memory[sheet.board_byte] & 0x40) != 0) {
    set_comms(1, 4800);
  }
}

void simulated_instrument::set_comms(int new_zone, int new_baud, line_protocol new_protocol) {
  const data_sheet& sheet = sheet_of(kind_);
  const auto put = [this](int address, int value) { memory[address] = static_cast<std::uint8_t>(value); };
  const int speed = std::map<int, int>{{1200, 0x00}, {2400, 0x40}, {4800, 0x80}, {9600, 0xC0}}.at(new_baud);
  // The code 3 stands for no parity setting at all, and follow_own_settings turns it back into
  // ASCII.
  const int parity = new_protocol ? static_cast<int>(*new_protocol) : 3;
  if (kind_ == model::r520) {
    put(sheet.comms_byte, speed | 0x20 | parity);
    put(r520_zone_byte, new_zone - 1);
  } else {
    put(sheet.board_byte, (memory[sheet.board_byte] & 0x3F) | 0x40);
    put(sheet.comms_byte, speed | 0x20 | (new_zone - 1));
  }
  // Bit 0 says that MODBUS is on, and the top two bits hold the parity.
  if (kind_ == model::r355) put(r355_protocol_byte, new_protocol ? parity * 64 + 1 : 0);
  if (kind_ == model::r240_z17) put(z17_protocol_byte, memory[z17_protocol_byte] % 64 + parity * 64);
  // Comes last, since it works from the bytes just stored. They bypass write, so they do not
  // appear in the list of written addresses.
  follow_own_settings(sheet.board_byte);
}

// Without the RS485 board it listens at zone 1 and 4800 baud. The two values by which the comms byte then names
// another board do not move it; any other write of that byte does, at once.
void simulated_instrument::follow_own_settings(int address) {
  const data_sheet& sheet = sheet_of(kind_);
  const int comms = memory[sheet.comms_byte];
  const bool is_r520 = kind_ == model::r520;
  const bool fitted = is_r520 ? memory[sheet.board_byte] / 4 % 8 >= 3 : (memory[sheet.board_byte] & 0x40) != 0;
  const bool about_to_be = !is_r520 && address == sheet.comms_byte && comms != 0x20 && comms != 0x60;
  if (is_r520 || address == sheet.comms_byte || address == sheet.board_byte) {
    // Division binds tighter than the shift. Outside the R520, a comms byte of 0xA4 gives 1200 <<
    // 2, which is 4800 baud, and zone 1 + 4.
    baud = fitted || about_to_be ? 1200 << comms / 64 : 4800;
    zone = fitted || about_to_be ? 1 + (is_r520 ? memory[r520_zone_byte] : comms % 32) : 1;
  }

  // Unlike speed and zone, the protocol is worked out again whatever address was written.
  int parity = 3;
  if (is_r520 && fitted) parity = comms % 4;
  if (kind_ == model::r355 && fitted && memory[r355_protocol_byte] % 2 != 0) parity = memory[r355_protocol_byte] / 64;
  // The remainder turns a code of 3 into 0, so a Z17 does not fall back to ASCII.
  if (kind_ == model::r240_z17) parity = memory[z17_protocol_byte] / 64 % 3;
  protocol = parity == 3 ? line_protocol() : line_parity{parity};
}

line_settings simulated_instrument::listens_at() const {
  if (low_level) return sheet_of(kind_).seven_bits ? line_settings{baud, 7, line_parity::odd} : line_settings{baud};
  return protocol ? line_settings{baud, 8, *protocol} : line_settings{baud, 7, line_parity::even};
}

// Hands over a whole request and empties the buffer, or returns nothing while more bytes are
// needed. A carriage return ends a low-level request, a matching CRC a MODBUS one, and an asterisk
// an ASCII one, which begins at the last L. The buffer must not be empty, so hear appends its byte
// first.
std::optional<std::string> simulated_instrument::take_request() {
  if (low_level) return heard_.back() == '\r' ? std::optional(std::exchange(heard_, "")) : std::nullopt;
  std::string request;
  if (protocol) {
    request = tail(heard_, 8);
    if (request.size() != 8 || request != with_crc(request.substr(0, 6))) return std::nullopt;
  } else {
    if (heard_.back() != '*' || heard_.rfind('L') == std::string::npos) return std::nullopt;
    request = heard_.substr(heard_.rfind('L'));
  }
  heard_.clear();
  return request;
}

std::optional<simulated_instrument::reply> simulated_instrument::hear(char byte) {
  heard_ += byte;
  const std::optional<std::string> request = take_request();
  if (!request || silent) return std::nullopt;

  // Each whole request counts, even one for another zone, but none while the instrument is silent.
  const auto found = faults_.find(requests++);
  const std::optional<fault> injected = found == faults_.end() ? std::nullopt : std::optional(found->second);
  if (injected == fault::fall_silent) silent = true;
  if (injected == fault::restart) low_level = false;
  // These faults stop the request before it has any effect, whereas a dropped or spoiled reply
  // comes after the request was carried out.
  if (silent || injected == fault::restart || injected == fault::drop_request) return std::nullopt;

  reply answer;
  if (low_level) {
    answer.bytes = answer_low_level(*request, injected);
  } else {
    answer.bytes = protocol ? answer_modbus(*request) : answer_ascii(*request);
  }
  if (injected) spoil(answer, *injected, lateness);
  return answer.bytes.empty() ? std::nullopt : std::optional(answer);
}

std::string simulated_instrument::answer_ascii(const std::string& request) {
  const std::string me = formatted("L%02d", zone);
  const std::string code = sheet_of(kind_).product_code;
  if (request == me + "??*") return me + "?A*";
  if (request == me + "!#" + code + "*") return me + "!" + code + "I*";
  if (request.starts_with(me + "!#")) return me + "!N*";
  // This request gets no reply, whether it is obeyed or refused.
  if (request == me + "!I*") low_level = !refuses_low_level;
  return "";
}

std::string simulated_instrument::answer_modbus(const std::string& request) {
  const auto word_at = [&request](int at) { return (request[at] & 0xFF) * 256 + (request[at + 1] & 0xFF); };
  if ((request[0] & 0xFF) != zone) return "";
  // A read gets one word, 25, whatever register it asks for.
  if (request[1] == 3) return with_crc({request[0], 3, 2, 0, 25});
  // The refusal is a MODBUS exception: the function code with its top bit set, then 1. Function 16
  // comes back as 0x90.
  if (request[1] != 6 || word_at(2) != 0x7B) return with_crc({request[0], static_cast<char>(request[1] | 0x80), 1});
  // The request is echoed even when the value is wrong, so the reply does not tell whether
  // low-level mode was entered.
  low_level = word_at(4) == sheet_of(kind_).access_value && !refuses_low_level;
  return request;
}

std::string simulated_instrument::answer_low_level(const std::string& request, std::optional<fault> injected) {
  unsigned address = 0;
  unsigned value = 0;
  // The sizes count the carriage return: R1B with it makes 4 bytes, and W24,02 makes 7.
  if (request.size() == 4 && std::sscanf(request.c_str(), "R%2X", &address) == 1) {
    return formatted("%02X\r", read(address));
  }
  if (request.size() != 7 || std::sscanf(request.c_str(), "W%2X,%2X", &address, &value) != 2) return "E\r";
  // Leaves low-level mode without storing the value or listing the write.
  if (address == mode_register && value == 0x80) {
    low_level = false;
    return "OK\r";
  }
  if (injected != fault::lose_write) write(address, value);
  // Writes to the low registers, such as 0x24, do not disturb the calibration, though the fault is
  // used up.
  if (injected == fault::disturb_calibration && address > 0x80) {
    ++memory[sheet_of(kind_).checksums[1] + 1];
  }
  return "OK\r";
}

int simulated_instrument::read(int address) {
  int start = sheet_of(kind_).image.setup_start;
  // A checksum is summed from its block at every read, modulo 256, so it follows each write, and
  // what is stored at its own address plays no part.
  for (const int checksum : sheet_of(kind_).checksums) {
    if (address == checksum) {
      return std::accumulate(&memory[start], &memory[checksum], address == wrong_checksum_at ? 1 : 0) % 256;
    }
    start = checksum + 1;
  }
  // After a write to this register sets the busy bit, two reads still show it. The third brings
  // the count to -1, clears the bit and records the step then in memory.
  if (address == control_register && (memory[address] & busy_bit) != 0 && !stays_busy && --busy_reads_ < 0) {
    memory[address] ^= busy_bit;
    handshake_steps.push_back(memory[step_register]);
  }
  return memory[address];
}

void simulated_instrument::write(int address, int value) {
  memory[address] = static_cast<std::uint8_t>(value);
  written.push_back(address);
  if (address == control_register) busy_reads_ = 2;
  // Must follow the store, as it reads the new value from memory.
  follow_own_settings(address);
}

std::vector<std::uint8_t> simulated_instrument::setup_and_config() const {
  // The range includes the setup checksum's place between the blocks, as stored and not as read
  // would compute it. For an R240 that makes 50 bytes, 0xA2 to 0xD3.
  return {&memory[sheet_of(kind_).image.setup_start], &memory[sheet_of(kind_).checksums[1]]};
}

std::vector<std::uint8_t> simulated_instrument::calibration() const {
  return {&memory[sheet_of(kind_).checksums[1] + 1], &memory[sheet_of(kind_).checksums[2]]};
}

void simulated_instrument::calibrate(const std::vector<std::uint8_t>& bytes) {
  // Copies as many bytes as it is given, so they should be as many as calibration() returns.
  std::ranges::copy(bytes, &memory[sheet_of(kind_).checksums[1] + 1]);
}

}  // namespace confr350
