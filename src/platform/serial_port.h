// A real serial port, or a pseudo-terminal in its place.
#pragma once

#include <memory>
#include <string>

#include "platform/devices.h"

namespace confr350 {

class serial_port final : public serial_device {
 public:
  serial_port();
  ~serial_port() override;

  void open(const std::string& path) override;
  void configure(const line_settings& settings) override;
  instant send(std::string_view frame) override;
  std::optional<char> receive(instant deadline) override;

  // Which port could not be opened when last tried, and why; empty if it could.
  const std::string& problem() const { return problem_; }

 private:
  class open_port;

  std::unique_ptr<open_port> port_;
  line_settings settings_;
  instant wire_free_;
  std::string problem_;
};

}  // namespace confr350
