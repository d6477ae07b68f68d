// A whole upload and a whole download, with an instrument that is in low-level mode. Both leave it there.
#pragma once

#include "link/partner.h"

namespace confr350 {

enum class outcome {
  done,
  aborted,  // By the user, in the failure box.
  failed,   // And the user has not been told.
};

// Unless it is done, the recipe is as it was.
outcome read_instrument_data(partner& unit);

// The instrument must be of the recipe's family. Its calibration is put back if the writing disturbed it.
// After a failure it may be called again for the same unit, and then keeps to the calibration that it read first.
outcome write_instrument_data(partner& unit);

}  // namespace confr350
