// The whole program, from its settings to its shutdown, on whatever devices `host` holds.
#pragma once

namespace confr350 {

void run_configurator();

}  // namespace confr350
