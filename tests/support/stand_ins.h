// What takes the place of the clock, the console, the serial line and the printer in a test.
#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "support/simulated_instrument.h"

namespace confr350 {

// Moves only when the program waits.
class virtual_clock final : public clock_device {
 public:
  instant now() const override { return time; }
  std::chrono::seconds since_1970() const override { return 1'000'000'000s; }

  instant time;
};

class scripted_console final : public console_device {
 public:
  explicit scripted_console(virtual_clock& clock) : clock_(clock) {}

  void show(const picture& next) override;
  bool can_show_graphics() const override { return has_graphics; }
  void ring_bell() override { ++bells; }
  std::optional<input_event> next_event(std::optional<instant> deadline) override;

  std::deque<input_event> script;         // Handed out when the program waits for input,
  std::deque<input_event> interruptions;  // and these even while it is busy.
  instant user_idle_until;
  std::function<void()> on_script_end;  // Returns when there is more to do.
  std::function<void()> on_show;

  picture shown;
  bool has_graphics = false;
  int bells = 0;

 private:
  virtual_clock& clock_;
};

// A wire with up to two instruments on it, each of which hears only what comes at its own speed and format.
class simulated_line final : public serial_device {
 public:
  explicit simulated_line(virtual_clock& clock) : clock_(clock) {}

  void open(const std::string& path) override;
  void configure(const line_settings& settings) override { settings_ = settings; }
  instant send(std::string_view frame) override;
  std::optional<char> receive(instant deadline) override;

  // Puts bytes on the wire towards the PC, from that moment on.
  void deliver(std::string_view bytes, instant start);

  std::optional<simulated_instrument> instrument;
  std::optional<simulated_instrument> neighbour;
  std::chrono::milliseconds latency{0};  // Of every reply, as in a USB adapter.
  bool unplugged = false;                // The adapter. Plugged in again, it works only once it is opened afresh.
  std::function<void(instant frame_gone)> on_send;
  std::string opened;
  std::vector<std::string> frames;  // Such as "4800 7E1 L01??*"; a binary frame is in hexadecimal.
  int collisions = 0;               // Frames sent while a reply was on the wire.

 private:
  virtual_clock& clock_;
  line_settings settings_;
  bool port_lost_ = false;
  std::deque<std::pair<instant, char>> incoming_;
};

class paper final : public printer_device {
 public:
  std::size_t print(std::string_view job) override;

  std::string printed;
  std::size_t room = std::numeric_limits<std::size_t>::max();
};

}  // namespace confr350
