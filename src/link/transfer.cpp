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

partner::checksums write_configuration(connection& link, byte_access& memory, const family_blocks& blocks) {
  if (link.cd_special) cparms.manual_power = 0;
  configurator_to_instrument();
  const partner::checksums written{write_data(memory, blocks.setup), write_data(memory, blocks.config)};
  link.GetZone();
  if (link.iv == R355) run_r355_sequence(memory);
  return written;
}

outcome run_transfer(partner& unit, progress_kind kind,
                     const std::function<void(byte_access&, const family_blocks&)>& transfer) {
  instr_data.use_for(unit.family());
  byte_access memory(unit, kind);
  try {
    transfer(memory, blocks_of(unit.family()));
    return outcome::done;
  } catch (const transfer_aborted&) {
    return outcome::aborted;
  } catch (const transfer_failed&) {
    return outcome::failed;
  }
}

}  // namespace

outcome read_instrument_data(partner& unit) {
  return run_transfer(unit, progress_kind::reading, [](byte_access& memory, const family_blocks& blocks) {
    for (const block_range block : {blocks.calib, blocks.config, blocks.setup}) read_data(memory, block);
    if (!decode_instrument_data()) throw transfer_failed{};
  });
}

outcome write_instrument_data(partner& unit) {
  return run_transfer(unit, progress_kind::writing, [&unit](byte_access& memory, const family_blocks& blocks) {
    if (!unit.calib_checksum) unit.calib_checksum = read_data(memory, blocks.calib);
    if (!unit.in_write_back) {
      const partner::checksums written = write_configuration(unit.link, memory, blocks);
      if (unit.holds_reference([&memory](int address) { return memory.get_byte(address); })) return;
      unit.in_write_back = written;
    }
    write_data(memory, blocks.calib);
  });
}

}  // namespace confr350
