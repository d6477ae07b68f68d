// The ten patterns by which the title's dots choose where to start.
#pragma once

#include <random>

namespace confr350 {

struct pixel {
  int x = 0;
  int y = 0;
};

class start_chooser {
 public:
  static constexpr int pattern_count = 10;

  explicit start_chooser(int pattern) : pattern_(pattern) {}

  // Where the next dot starts. Two of the patterns also move the end of its flight.
  pixel set_start_position(pixel& flight_end);

 private:
  int random_below(int limit);
  pixel random_pixel();
  pixel next_in_block();

  int pattern_;
  int dots_started_ = 0;
  pixel block_;
  std::minstd_rand random_;
};

}  // namespace confr350
