// The instrument's memory, one byte at a time, for the length of one transfer. A byte that fails is tried again
// after a re-connect, and then put to the user.
#pragma once

#include <cstdint>
#include <functional>

#include "link/partner.h"
#include "link/progress_box.h"

namespace confr350 {

// Either unwinds a transfer: the user chose Abort, or it cannot go on and the user has not been told yet.
struct transfer_aborted {};
struct transfer_failed {};

// Shows the box for a transfer that has broken down; true for Retry.
bool offer_retry(partner& unit);

class byte_access {
 public:
  // The instrument is in low-level mode. Draws the progress box.
  byte_access(partner& unit, progress_kind kind);

  std::uint8_t get_byte(int address);
  void set_byte(int address, int value);

  product_family family() const { return unit_.family(); }

  // Set while the block being written will move the instrument to the recipe's speed.
  bool change_PC_settings = false;

 private:
  void persist(progress_kind kind, const std::function<bool()>& attempt);
  bool succeeds_with_reconnects(const std::function<bool()>& attempt);
  bool moves_instrument(int address) const;
  bool write_and_follow(std::string_view command);

  partner& unit_;
  int bytes_shown_ = 0;
};

}  // namespace confr350
