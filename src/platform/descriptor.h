// An open file descriptor, and the waiting and writing that all devices share.
#pragma once

#include <poll.h>

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/devices.h"

namespace confr350 {

class descriptor {
 public:
  descriptor() = default;
  explicit descriptor(int number) : number_(number) {}
  descriptor(descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  descriptor& operator=(descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }

 private:
  int number_ = -1;
};

// Opens without ever blocking or taking a terminal for our own.
descriptor open_descriptor(const std::string& path, int flags);

// Sleeps until one of them is ready, which is true, or until the deadline, if any.
bool wait_until_ready(std::span<pollfd> watched, std::optional<instant> deadline);

// Tells how many bytes were written. If not all, errno says why: an error, or no progress within `patience`.
std::size_t write_all(int file, std::string_view bytes, std::chrono::milliseconds patience = 1s);

}  // namespace confr350
