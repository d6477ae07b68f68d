// The one unit that a transfer deals with: how we know it, and where it may be. The line is shared, and while a
// failure box stands the unit may be exchanged, so whatever answers after a break is not yet ours.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "link/connection.h"

namespace confr350 {

class partner {
 public:
  struct checksums {
    std::uint8_t setup;
    std::uint8_t config;
  };

  using byte_reader = std::function<std::optional<std::uint8_t>(int address)>;

  // It is the instrument that has just been connected.
  explicit partner(connection& connected);

  product_family family() const { return family_; }

  // While this is false, no command may go out before `find_again` has succeeded.
  bool is_trusted() const { return trusted_; }

  // A failure box is about to be shown.
  void lose_sight();

  // What moves it to the recipe's zone and speed is about to be written.
  void expect_move();

  // True with our unit in low-level mode. Any other is asked to leave that again.
  bool find_again();

  // Reads the calibration's checksum, up to ten times, until it is the reference.
  bool holds_reference(const byte_reader& read);
  bool calibration_differs() const { return calibration_differs_; }

  connection& link;

  // The reference: that of the calibration which a send read first. The unit is known by it from then on,
  std::optional<std::uint8_t> calib_checksum;
  // until we begin to write that calibration back: then by the two blocks that we have just written.
  std::optional<checksums> in_write_back;

 private:
  bool answers_at(line_place place);
  bool proves_itself();

  product_family family_;
  bool z17_;
  line_place first_found_;
  line_place last_found_;
  std::vector<line_place> possible_places_;
  bool trusted_ = true;
  bool calibration_differs_ = false;
};

}  // namespace confr350
