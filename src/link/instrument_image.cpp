/*
 * Reads and writes one parameter inside the byte image, most significant byte first, by the
 * address, size, mask and shift from entry_of().
 */
#include "link/instrument_image.h"

namespace confr350 {
namespace {

int stored_at(const instrument_image& image, const parameter_entry& entry) {
  int stored = 0;
  for (int i = 0; i < entry.size; ++i) stored = stored << 8 | image.bytes[entry.address + i];
  return stored;
}

}  // namespace

word instrument_image::read_value(parameter wanted) const {
  const parameter_entry entry = entry_of(wanted, family);
  return static_cast<word>((stored_at(*this, entry) & entry.mask) >> entry.shift);
}

void instrument_image::write_value(parameter wanted, int value) {
  const parameter_entry entry = entry_of(wanted, family);
  // The mask applies after the shift: writing 2 to bits 4 to 7 over 0x35 gives 0x25.
  int stored = (stored_at(*this, entry) & ~entry.mask) | (value << entry.shift & entry.mask);
  for (int i = entry.size - 1; i >= 0; --i, stored >>= 8) bytes[entry.address + i] = static_cast<std::uint8_t>(stored);
}

}  // namespace confr350
