// Where each family keeps its parameters, and the checksummed blocks that hold them.
#pragma once

#include <cstdint>

#include "model/config_record.h"

namespace confr350 {

enum class parameter {
  access_value,  // Written on every send, and never read.
  range_code,
  point_position,
  range_max,
  range_min,
  op2_use,
  op3_use,
  ctrl_action,
  alm1_type,
  alm2_type,
  alm1_value,
  alm2_value,
  sp,
  sp2,  // On the R520 its bytes hold the comms settings instead, unless there are two setpoints.
  spmax,
  spmin,
  rec_max,
  rec_min,
  sp_ramp_rate,
  pb1,
  rate,
  pb2,
  reset,
  man_reset,
  pv_offset,
  filter_tc,
  op1_max,
  op1_cycle_time,
  op2_cycle_time,
  manual_mode,
  manual_enable,
  loop_alarm_enable,
  ramp_enable,  // On the T460, `display_enable`.
  overlap,      // On the R275, `mt_time`.
  manual_power,
  hysteresis,  // On the R275, `min_on_time`.
  sp_strategy,
  inhibit_alarms,  // On a Z17, `protocol`.
  pretune,
  self_tune,
  strategy_number,
  strategy_flag,
  option_flags,  // The low byte of `output_hardware`.
  output_hardware,
  comms,  // The byte that holds `baud_index`.
  params_default,
  baud_index,
  zone_address,
  rsp_class,
  rsp_range,
  rsp_max,
  rsp_min,
  rsp_offset,
  alm1_hyst,
  alm2_hyst,
  nimbl,
  alm3_type,
  alm3_value,
  alm3_hyst,
  protocol,
  op1_use,
  am_key,
  hb_sc,
  hb_low,
  hb_high,
  hb_rmax,
  hb_nominal,
  ss_time,
  ss_sp,
  op4_use,
  hbst,
};

struct parameter_entry {
  int address = 0;
  int size = 0;  // 1 is a byte and 2 a big-endian word; 0 if the family lacks the parameter.
  std::uint16_t mask = 0;
  int shift = 0;
};

parameter_entry entry_of(parameter wanted, product_family family);

// The bytes from `start` up to `end`, where the instrument keeps their 8-bit sum.
struct block_range {
  int start;
  int end;
};

struct family_blocks {
  block_range setup;
  block_range config;
  block_range calib;
};

family_blocks blocks_of(product_family family);

// Whether a byte of a block is the instrument's own, and never to be written.
bool is_read_only(int address, product_family family);

}  // namespace confr350
