// The recipe into the instrument's image, and back.
#pragma once

namespace confr350 {

// Encodes `cparms` into `instr_data`, which must be of the same family.
void configurator_to_instrument();

// Decodes `instr_data` into `cparms`; fields that the family does not supply keep their values. False, with nothing
// changed, if the image names no input range that we know.
bool decode_instrument_data();

}  // namespace confr350
