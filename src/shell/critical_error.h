// The box for a disk or a printer that fails.
#pragma once

#include "platform/devices.h"

namespace confr350 {

// Waits for one key: A gives up, and any other is true for another try. The screen is as before afterwards.
bool hhandler(failed_device failed);

}  // namespace confr350
