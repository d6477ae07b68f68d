#include "link/serial_driver.h"

#include <algorithm>

#include "model/family_rules.h"
#include "platform/input.h"
#include "settings/ini_file.h"

namespace confr350 {
namespace {

constexpr auto timeout = 75ms;
constexpr auto longest_babble = 600ms;
constexpr int longest_reply = 49;

// The silence that ends a MODBUS frame: 3.5 characters at 1200 baud, and longer than a USB adapter's pauses.
constexpr auto modbus_silence = 35ms;

void drop_input_until(std::chrono::milliseconds silence, instant start, instant latest) {
  while (start < latest && host.serial->receive(start + silence)) start = std::max(start, host.clock->now());
}

}  // namespace

void serial_driver::open_port() { host.serial->open(ini.com[cs.com_port]); }

void serial_driver::configure(int data_bits, line_parity parity, bool modbus) {
  modbus_ = modbus;
  host.serial->configure({baud_of(baud_rate), data_bits, parity});
}

void serial_driver::set_comms_ascii() { configure(7, line_parity::even, false); }
void serial_driver::set_comms_modbus(line_parity parity) { configure(8, parity, true); }

void serial_driver::set_comms_low_level(product_family family) {
  if (is_any_of(family, R380, R355, R520)) return configure(7, line_parity::odd, false);
  configure(8, line_parity::none, false);
}

void serial_driver::transmit_data(std::string_view frame) {
  trace.frame(frame);
  exchange(frame);
}

void serial_driver::exchange(std::string_view frame) {
  rx_buffer_ = {};
  rx_ptr_ = 0;
  frame_gone_ = host.serial->send(frame);
  delay();
}

void serial_driver::delay() {
  const instant start = std::max(host.clock->now(), frame_gone_);
  input.keep_up();

  bool end_of_rx = false;
  while (!end_of_rx) {
    const std::optional<char> byte = host.serial->receive(start + (reply().empty() ? timeout : 3 * timeout));
    if (!byte) break;
    end_of_rx = int_server(*byte);
  }
  // A MODBUS reply may hold a byte that ends a reply of the other protocols. The rest of it is still on the wire,
  // which carries one direction at a time.
  if (end_of_rx && modbus_) drop_input_until(modbus_silence, host.clock->now(), start + 3 * timeout);
  if (rx_ptr_ != 0) trace.unfinished_reply({rx_buffer_.data(), rx_buffer_.size()});
}

void serial_driver::await_silence() const {
  const instant start = std::max(host.clock->now(), frame_gone_);
  drop_input_until(timeout, start, start + longest_babble);
}

// Stores a byte, and tells whether it ends the reply. An overlong reply is spoilt by a CR in its first place.
bool serial_driver::int_server(char byte) {
  rx_buffer_[rx_ptr_] = byte;
  if (byte != '\r' && byte != '*' && rx_ptr_ <= longest_reply) {
    ++rx_ptr_;
    return false;
  }
  if (rx_ptr_ >= longest_reply) rx_buffer_[0] = '\r';
  rx_ptr_ = 0;
  return true;
}

}  // namespace confr350
