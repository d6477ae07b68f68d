// The machine's own time.
#pragma once

#include "platform/devices.h"

namespace confr350 {

// Answers now() from the steady clock, which never steps back, and since_1970() from the wall
// clock in whole seconds.
class system_clock final : public clock_device {
 public:
  instant now() const override { return std::chrono::steady_clock::now(); }

  std::chrono::seconds since_1970() const override {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  }
};

}  // namespace confr350
