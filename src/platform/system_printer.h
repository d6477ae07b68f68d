// The printer: a device or file that takes the bytes as they are, or else the system's default printer.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/devices.h"

namespace confr350 {

class system_printer final : public printer_device {
 public:
  explicit system_printer(std::optional<std::string> path) : path_(std::move(path)) {}

  std::size_t print(std::string_view job) override;

 private:
  std::optional<std::string> path_;
};

}  // namespace confr350
