// The parameters that the instrument codes in a way of its own, or spreads over several places.
#pragma once

#include "link/instrument_image.h"

namespace confr350 {

// The bit of `parameter::option_flags` that is set while the RS485 board is fitted.
inline constexpr int rs485_flag = 0x40;

word read_range_code(const instrument_image& image);
void write_range_code(instrument_image& image, int range_code);

word read_tuning(const instrument_image& image);
void write_tuning(instrument_image& image, int type);

word read_sp_strategy(const instrument_image& image);
void write_sp_strategy(instrument_image& image, int strategy);

// The output types and, when writing, the input class. On the R520 also `hw_option` and `hbty`.
void read_output_hardware(const instrument_image& image, config_record& record);
void write_output_hardware(instrument_image& image, const config_record& record);

// The option board and its comms settings; on the R380 also the remote setpoint's input. The board shares a byte with
// the output hardware, and on the R520 its settings share two with `sp2`: write it after both, and read it after the
// output hardware.
void read_option_board(const instrument_image& image, config_record& record);
void write_option_board(instrument_image& image, const config_record& record);

}  // namespace confr350
