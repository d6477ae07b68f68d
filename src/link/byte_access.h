// The instrument's memory, one byte at a time, for the length of one transfer. A byte that fails is tried again
// after a re-connect, and then put to the user.
#pragma once

#include <cstdint>
#include <functional>

#include "link/connection.h"
#include "link/progress_box.h"

namespace confr350 {

// Either unwinds a transfer: the user chose Abort, or it cannot go on and the user has not been told yet.
struct transfer_aborted {};
struct transfer_failed {};

// Stands in for going on after Retry, where the caller has asked for that.
struct transfer_resumed {};

// Shows the box for a transfer that has broken down; true for Retry.
bool offer_retry();

class byte_access {
 public:
  // The instrument is in low-level mode. Draws the progress box.
  byte_access(connection& link, progress_kind kind);

  std::uint8_t get_byte(int address);
  void set_byte(int address, int value);

  product_family family() const { return link_.iv; }

  // While the failure box stood, someone may have exchanged the instrument for another of its kind.
  bool was_interrupted() const { return interrupted_; }

  // From now on Retry does not repeat the byte, but throws `transfer_resumed`.
  void report_resumptions() { reports_resumptions_ = true; }

  // Set while the block being written will move the instrument to the recipe's speed.
  bool change_PC_settings = false;

 private:
  void persist(progress_kind kind, const std::function<bool()>& attempt);
  void restart_progress(progress_kind kind);
  bool succeeds_with_reconnects(const std::function<bool()>& attempt);
  bool reconnect();
  bool moves_instrument(int address) const;
  bool write_and_follow(std::string_view command);

  connection& link_;
  int bytes_shown_ = 0;
  bool stranger_on_line_ = false;
  bool interrupted_ = false;
  bool reports_resumptions_ = false;
};

}  // namespace confr350
