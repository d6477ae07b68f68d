/*
 * Translates between the fields of a `config_record` and the packed bits of the instrument's
 * memory image, with a reader and a writer for each parameter. Bit fields describe the
 * output-hardware word, and family checks choose the layout. The order of calls matters: the
 * hardware word is written whole, so the option board goes in after it, and on the R520 the board
 * is itself read from that word. Within the board, the comms byte is written whole before speed
 * and zone are put into it.
 */
#include "link/codec.h"

#include "model/family_rules.h"
#include "model/input_ranges.h"

namespace confr350 {
namespace {

// Some bits of the output-hardware word.
struct bit_field {
  int lowest;
  int count;

  // A value too large for the field loses its upper bits instead of spilling into the neighbours.
  // For `input_bits`, 2 becomes 2 << 11 = 0x1000, and `in` turns that back into 2.
  int holding(int value) const { return (value & ((1 << count) - 1)) << lowest; }
  word in(int hardware) const { return static_cast<word>(hardware >> lowest & ((1 << count) - 1)); }
};

// An output type is a 3-bit code, and an extra bit for the two types that share the code of the one before.
struct output_field {
  bit_field code;
  bit_field extra;

  // Types 1 and 2 both get code 1, and types 3 and 4 both get code 3; the extra bit tells them
  // apart. The mask keeps the index inside the table.
  int holding(int type) const {
    constexpr int codes[] = {0, 1, 1, 3, 3, 5, 7, 7};
    return code.holding(codes[type & 7]) | extra.holding(is_any_of(type, output::ssr, output::dc_0_20ma));
  }

  word in(int hardware) const {
    // Adding the extra bit undoes the sharing: code 3 with the bit set is 3 + 1 = 4. Code 7 stands
    // for a type with another number and is translated separately.
    const auto type = static_cast<word>(code.in(hardware) + extra.in(hardware));
    return type == 7 ? output::dc_4_20ma : type;
  }
};

// With the input class these take up bits 0 to 5 and 8 to 15. Bits 6 and 7 stay free, which is
// where the board flags 0x40 and 0x80 fit.
constexpr output_field op1_bits{{8, 3}, {15, 1}}, op2_bits{{3, 3}, {14, 1}}, op3_bits{{0, 3}, {13, 1}};
constexpr bit_field input_bits{11, 2};

// The R520 packs its fields without gaps from bit 0 to bit 13, and stores output types as they
// are, with no shared codes.
constexpr bit_field r520_op3_bits{0, 4}, r520_op2_bits{4, 4}, r520_op1_bits{8, 1}, r520_input_bits{9, 1},
    r520_board_bits{10, 3}, r520_hbty_bits{13, 1};

constexpr int remote_reset_flag = 0x80;
constexpr int comms_always_set = 0x20;
constexpr int comms_second_board = 0x40;  // Where the speed would be, were the RS485 board fitted.

// What the R380's second input is wired for.
enum rsp_class { no_second_input, rsp_millivolt, rsp_milliampere, rsp_volt, rsp_potentiometer, setpoint_switch };

// The R380 numbers its DC ranges in the order of the remote setpoint's inputs, with 0 to 100 mV third.
constexpr int r380_100_millivolt = first_milliampere_range;
constexpr int r380_potentiometer_range = 44;

bool has_remote_reset(product_family family) { return is_any_of(family, T460, R355); }

// The order of the tests decides. The bit for the dual setpoint counts only once RS485 is ruled
// out, because with that board it belongs to the speed.
word read_first_board(const instrument_image& image) {
  const int flags = image.read_value(parameter::option_flags);
  if ((flags & remote_reset_flag) != 0 && has_remote_reset(image.family)) return board::remote_reset;
  if ((flags & rs485_flag) != 0) return board::rs485;
  return (image.read_value(parameter::comms) & comms_second_board) != 0 ? board::dual_setpoint : board::none;
}

void write_first_board(instrument_image& image, int fitted) {
  int flags = image.read_value(parameter::option_flags) & ~rs485_flag;
  if (fitted == board::rs485) flags |= rs485_flag;
  if (fitted == board::remote_reset && has_remote_reset(image.family)) flags |= remote_reset_flag;
  image.write_value(parameter::option_flags, flags);
  // Writes the whole comms byte, so a speed or zone stored earlier would be lost;
  // `write_option_board` adds them afterwards.
  image.write_value(parameter::comms, comms_always_set | (fitted == board::dual_setpoint ? comms_second_board : 0));
}

void read_speed_and_zone(const instrument_image& image, config_record& record) {
  record.baud_index = image.read_value(parameter::baud_index);
  record.zone_address = image.read_value(parameter::zone_address);
}

void write_speed_and_zone(instrument_image& image, const config_record& record) {
  image.write_value(parameter::baud_index, record.baud_index);
  image.write_value(parameter::zone_address, record.zone_address);
}

void read_second_input(const instrument_image& image, config_record& record) {
  const int wiring = image.read_value(parameter::rsp_class);
  if (wiring != no_second_input) {
    const int without_rs485 = wiring == setpoint_switch ? board::r380_dual_sp : board::r380_remote_sp;
    // Relies on the numbering of the boards: the number of an RS485 board plus that of a second
    // input must give the combined board.
    record.hw_option = static_cast<word>(record.hw_option + without_rs485);
  }
  // The potentiometer is known by its wiring class, whatever the range says. For other classes the
  // range counts from `first_dc_range`, and one outside the known inputs falls back to 0 to 50 mV.
  const int input =
      wiring == rsp_potentiometer ? rsp_input::potentiometer : image.read_value(parameter::rsp_range) - first_dc_range;
  record.rsp_range = input >= 0 && input <= rsp_input::potentiometer ? static_cast<word>(input) : rsp_input::mv_0_50;
}

// Depends on the inputs being numbered millivolts first, then milliamperes, then volts. The
// potentiometer is tested first, since it would otherwise pass for a voltage.
rsp_class class_of_input(int input) {
  if (input == rsp_input::potentiometer) return rsp_potentiometer;
  if (input < rsp_input::ma_0_20) return rsp_millivolt;
  return input < rsp_input::v_0_5 ? rsp_milliampere : rsp_volt;
}

void write_second_input(instrument_image& image, const config_record& record) {
  // A setpoint switch has no range, so the stored one is left untouched.
  if (is_second_dual_sp_board(record.hw_option)) {
    return image.write_value(parameter::rsp_class, setpoint_switch);
  }
  const bool remote = is_remote_sp_board(record.hw_option);
  const bool potentiometer = record.rsp_range == rsp_input::potentiometer;
  image.write_value(parameter::rsp_class, remote ? class_of_input(record.rsp_range) : no_second_input);
  // Written even when no remote setpoint is fitted, so the recipe's choice of input survives in
  // the image. The potentiometer has a code of its own outside the run of DC ranges.
  image.write_value(parameter::rsp_range, potentiometer ? r380_potentiometer_range : first_dc_range + record.rsp_range);
}

// The R355 has bit 0 set for MODBUS, and the parity in the top two bits.
word read_r355_protocol(const instrument_image& image) {
  const int stored = image.read_value(parameter::protocol);
  // A stored 0x41 has bit 0 set and 1 in the top bits, which gives protocol 2; writing 2 gives 1
  // << 6 | 1 = 0x41 again. Protocol 0 is the case without MODBUS.
  return static_cast<word>((stored & 1) == 0 ? 0 : (stored >> 6) + 1);
}

void write_r355_protocol(instrument_image& image, int protocol) {
  image.write_value(parameter::protocol, protocol == 0 ? 0 : (protocol - 1) << 6 | 1);
}

}  // namespace

// On the R380 the 100 mV range sits where our first milliampere range would be, so the codes from
// there on are one higher in the instrument. If that place is N, a stored N is 100 mV and a stored
// N + 1 is our N.
word read_range_code(const instrument_image& image) {
  const word stored = image.read_value(parameter::range_code);
  if (image.family != R380 || stored < r380_100_millivolt) return stored;
  return stored == r380_100_millivolt ? range_100_millivolt : static_cast<word>(stored - 1);
}

// The inverse of `read_range_code`; a change to one needs the same change in the other.
void write_range_code(instrument_image& image, int range_code) {
  if (image.family == R380 && range_code >= r380_100_millivolt) {
    range_code = range_code == range_100_millivolt ? r380_100_millivolt : range_code + 1;
  }
  image.write_value(parameter::range_code, range_code);
}

word read_tuning(const instrument_image& image) {
  // Each stored item acts as a switch of 0 or 1 that adds its own tuning value, so self-tune and
  // pretune can both be on.
  return static_cast<word>(image.read_value(parameter::self_tune) * tuning::self_tune +
                           image.read_value(parameter::pretune) * tuning::pretune +
                           image.read_value(parameter::nimbl) * tuning::r380_nimbl);
}

void write_tuning(instrument_image& image, int type) {
  image.write_value(parameter::self_tune, (type & tuning::self_tune) != 0);
  image.write_value(parameter::pretune, (type & tuning::pretune) != 0);
  image.write_value(parameter::nimbl, type >= tuning::r380_nimbl);
}

// Outside the R520 the strategy lies in two places, and the flag wins over the number.
word read_sp_strategy(const instrument_image& image) {
  if (image.family == R520) return image.read_value(parameter::sp_strategy);
  if (image.read_value(parameter::strategy_flag) != 0) return strategy_setpoint_only;
  return image.read_value(parameter::strategy_number);
}

void write_sp_strategy(instrument_image& image, int strategy) {
  if (image.family == R520) return image.write_value(parameter::sp_strategy, strategy);
  image.write_value(parameter::strategy_flag, strategy == strategy_setpoint_only);
  // The number is cleared when the flag is set, so that no old strategy stays behind it.
  image.write_value(parameter::strategy_number, strategy == strategy_setpoint_only ? 0 : strategy);
}

void read_output_hardware(const instrument_image& image, config_record& record) {
  const int hardware = image.read_value(parameter::output_hardware);
  if (image.family == R520) {
    record.op1_type = r520_op1_bits.in(hardware);
    record.op2_type = r520_op2_bits.in(hardware);
    record.op3_type = r520_op3_bits.in(hardware);
    record.hw_option = r520_board_bits.in(hardware);
    record.hbty = r520_hbty_bits.in(hardware);
    return;
  }
  // On the R355 bit 15 is masked off before decoding: code 1 with that bit set reads as type 1,
  // not 2.
  record.op1_type = op1_bits.in(image.family == R355 ? hardware & ~op1_bits.extra.holding(1) : hardware);
  record.op2_type = op2_bits.in(hardware);
  record.op3_type = op3_bits.in(hardware);
  // Output 1 is always there, and a limit output is a relay.
  if (record.op1_type == output::not_fitted || (image.family == T460 && record.op1_type == output::ssr)) {
    record.op1_type = output::relay;
  }
}

void write_output_hardware(instrument_image& image, const config_record& record) {
  // The input class follows from the range, so `range_code` must be final before the hardware word
  // is written.
  const auto input = static_cast<int>(input_class(record.range_code));
  if (image.family == R520) {
    return image.write_value(parameter::output_hardware,
                             r520_op1_bits.holding(record.op1_type) | r520_op2_bits.holding(record.op2_type) |
                                 r520_op3_bits.holding(record.op3_type) | r520_input_bits.holding(input) |
                                 r520_board_bits.holding(record.hw_option) | r520_hbty_bits.holding(record.hbty));
  }
  // The R355 keeps the type of output 3 as a plain number: type 2 is stored as 2, not as code 1
  // with the extra bit. `read_output_hardware` still gets it back, as 2 + 0.
  const int op3 = image.family == R355 ? op3_bits.code.holding(record.op3_type) : op3_bits.holding(record.op3_type);
  image.write_value(parameter::output_hardware, op1_bits.holding(record.op1_type) | op2_bits.holding(record.op2_type) |
                                                    op3 | input_bits.holding(input));
}

void read_option_board(const instrument_image& image, config_record& record) {
  if (image.family == R520) {
    // With this board the speed, zone and protocol are not in the image, because `sp2` uses their
    // bytes; the record keeps what it had.
    if (record.hw_option == board::r520_dual_setpoint) return;
    read_speed_and_zone(image, record);
    record.protocol = static_cast<word>(image.read_value(parameter::protocol) & 3);
    return;
  }
  record.hw_option = read_first_board(image);
  // Without RS485 those bits mean something else, so the record's speed and zone are left alone.
  if (record.hw_option == board::rs485) read_speed_and_zone(image, record);
  if (image.family == R380) read_second_input(image, record);
  if (image.family == R355) record.protocol = read_r355_protocol(image);
}

void write_option_board(instrument_image& image, const config_record& record) {
  if (image.family == R520) {
    // Writing on would overwrite the second setpoint, which has these bytes while this board is
    // fitted.
    if (record.hw_option == board::r520_dual_setpoint) return;
    write_speed_and_zone(image, record);
    image.write_value(parameter::protocol, comms_always_set | (record.protocol & 3));
    return;
  }
  // A combined R380 board is stored in two halves: RS485 goes through the first board's flags, and
  // the other half through `write_second_input`.
  const bool rs485_with_second_input = image.family == R380 && is_combined_rs485_board(record.hw_option);
  const int first_board = rs485_with_second_input ? board::rs485 : record.hw_option;
  write_first_board(image, first_board);
  // Must follow `write_first_board`, which has just reset the comms byte that holds the speed.
  if (first_board == board::rs485) write_speed_and_zone(image, record);
  if (image.family == R380) write_second_input(image, record);
  if (image.family == R355) write_r355_protocol(image, record.protocol);
}

}  // namespace confr350
