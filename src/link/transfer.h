// A whole upload and a whole download, with an instrument that is in low-level mode. Both leave it there.
#pragma once

#include "link/connection.h"

namespace confr350 {

enum class outcome {
  done,
  aborted,  // By the user, in the failure box.
  failed,   // And the user has not been told.
};

// Unless it is done, the recipe is as it was.
outcome read_instrument_data(connection& link);

// The instrument must be of the recipe's family. Its calibration is put back if the writing disturbed it.
outcome write_instrument_data(connection& link);

}  // namespace confr350
