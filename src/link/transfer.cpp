#include "link/transfer.h"

#include "link/blocks.h"
#include "link/instrument_image.h"
#include "link/record_mapping.h"

namespace confr350 {
namespace {

// Where the R355 is told to act on its new configuration.
constexpr int r355_control = 0x24, r355_step = 0x40, r355_argument = 0x41;
constexpr int r355_busy = 0x10;
constexpr int r355_steps = 3;
constexpr auto r355_patience = 5s;

constexpr int most_calibration_reads = 10;

bool run_r355_step(byte_access& memory, int step) {
  memory.set_byte(r355_step, step);
  memory.set_byte(r355_argument, 1);
  memory.set_byte(r355_control, memory.get_byte(r355_control) | r355_busy);
  const instant deadline = host.clock->now() + r355_patience;
  while ((memory.get_byte(r355_control) & r355_busy) != 0) {
    if (host.clock->now() >= deadline) return false;
  }
  return true;
}

void run_r355_sequence(byte_access& memory) {
  const int control = memory.get_byte(r355_control);
  const int step_before = memory.get_byte(r355_step);
  memory.set_byte(r355_control, 1);
  bool finished = true;
  for (int step = 1; step <= r355_steps && finished; ++step) finished = run_r355_step(memory, step);
  // Also after a failure, or the next send would take our values for the instrument's own.
  memory.set_byte(r355_control, control);
  memory.set_byte(r355_step, step_before);
  if (!finished) throw transfer_failed{};
}

struct checksums {
  std::uint8_t setup;
  std::uint8_t config;
  std::uint8_t calib;
};

// After a failure box it goes on only with a unit that holds what we have just written.
void restore_calibration(byte_access& memory, const family_blocks& blocks, checksums ours) {
  memory.report_resumptions();
  for (;;) {
    try {
      if (memory.was_interrupted() &&
          (memory.get_byte(blocks.setup.end) != ours.setup || memory.get_byte(blocks.config.end) != ours.config)) {
        throw transfer_failed{};
      }
      write_data(memory, blocks.calib);
      return;
    } catch (const transfer_resumed&) {  // From the start, then.
    }
  }
}

void guard_calibration(byte_access& memory, const family_blocks& blocks, checksums ours) {
  for (int read = 0; read < most_calibration_reads; ++read) {
    if (memory.get_byte(blocks.calib.end) == ours.calib) return;
  }
  // One unit's calibration must never be written into another.
  if (memory.was_interrupted()) throw transfer_failed{};
  restore_calibration(memory, blocks, ours);
}

outcome run_transfer(connection& link, progress_kind kind,
                     const std::function<void(byte_access&, const family_blocks&)>& transfer) {
  instr_data.use_for(link.iv);
  byte_access memory(link, kind);
  try {
    transfer(memory, blocks_of(link.iv));
    return outcome::done;
  } catch (const transfer_aborted&) {
    return outcome::aborted;
  } catch (const transfer_failed&) {
    return outcome::failed;
  }
}

}  // namespace

outcome read_instrument_data(connection& link) {
  return run_transfer(link, progress_kind::reading, [](byte_access& memory, const family_blocks& blocks) {
    for (const block_range block : {blocks.calib, blocks.config, blocks.setup}) read_data(memory, block);
    if (!decode_instrument_data()) throw transfer_failed{};
  });
}

outcome write_instrument_data(connection& link) {
  return run_transfer(link, progress_kind::writing, [&link](byte_access& memory, const family_blocks& blocks) {
    const std::uint8_t calib_checksum = read_data(memory, blocks.calib);
    if (link.cd_special) cparms.manual_power = 0;
    configurator_to_instrument();
    const std::uint8_t setup_checksum = write_data(memory, blocks.setup);
    const std::uint8_t config_checksum = write_data(memory, blocks.config);
    link.GetZone();
    if (link.iv == R355) run_r355_sequence(memory);
    guard_calibration(memory, blocks, {setup_checksum, config_checksum, calib_checksum});
  });
}

}  // namespace confr350
