/*
 * Serves a simulated instrument over a pseudo-terminal from a thread of its own. The thread reads
 * a request, feeds it to the instrument byte by byte, logs the exchange and writes the reply at
 * the pace of the wire. One mutex guards the instrument and the log, so a test may copy the one
 * and take the other while the thread runs.
 */
#include "support/instrument_on_pty.h"

#include <sys/prctl.h>

#include <utility>

namespace confr350 {

std::string ini_file_for_port(const std::string& path) {
  return "com1 = " + path + "\ncom2 = " + path + "\ncom3 = " + path + "\ncom4 = " + path + "\n";
}

instrument_on_pty::instrument_on_pty(simulated_instrument instrument)
    : instrument_(std::move(instrument)), server_([this](const std::stop_token& stop) {
        prctl(PR_SET_TIMERSLACK, 1);
        while (!stop.stop_requested()) {
          if (const std::string request = line_.read(100ms); !request.empty()) serve(request);
        }
      }) {}

std::string instrument_on_pty::ini_file() const { return ini_file_for_port(line_.path()) + simulated_access_values(); }

simulated_instrument instrument_on_pty::instrument() const {
  const std::lock_guard lock(mutex_);
  return instrument_;
}

std::vector<instrument_on_pty::exchange> instrument_on_pty::take_exchanges() {
  const std::lock_guard lock(mutex_);
  return std::exchange(exchanges_, {});
}

// A pseudo-terminal shows the speed that it is set to, but not the format.
void instrument_on_pty::serve(const std::string& request) {
  const instant began = std::chrono::steady_clock::now();
  std::unique_lock lock(mutex_);
  // Read before the request is heard, since a request may change the speed, and its reply still
  // goes out at the old one.
  const line_settings settings = instrument_.listens_at();
  const int baud = line_.baud();
  simulated_instrument::reply answer;
  if (baud == settings.baud) {
    for (const char byte : request) answer = instrument_.hear(byte).value_or(answer);
  }
  exchanges_.push_back({baud, request, answer.bytes});
  // Released before the paced writing, so that a test need not wait for the whole reply to look at
  // the instrument.
  lock.unlock();

  for (std::size_t i = 0; i < answer.bytes.size(); ++i) {
    std::this_thread::sleep_until(began + answer.delay + settings.wire_time(request.size() + i + 1));
    line_.write(answer.bytes.substr(i, 1));
  }
}

}  // namespace confr350
