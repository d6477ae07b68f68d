// The simulated instrument behind a pseudo-terminal, taking as long over every byte as the wire would.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "support/pseudo_terminal.h"
#include "support/simulated_instrument.h"

namespace confr350 {

class instrument_on_pty {
 public:
  struct exchange {
    int baud;
    std::string request;
    std::string reply;
  };

  explicit instrument_on_pty(simulated_instrument instrument);

  // A confR350.ini with this instrument on every COM port.
  std::string ini_file() const;

  simulated_instrument instrument() const;

  // Those since the last call.
  std::vector<exchange> take_exchanges();

 private:
  void serve(const std::string& request);

  pseudo_terminal line_;
  mutable std::mutex mutex_;
  simulated_instrument instrument_;
  std::vector<exchange> exchanges_;
  std::jthread server_;
};

// A confR350.ini with that device on every COM port.
std::string ini_file_for_port(const std::string& path);

}  // namespace confr350
