/*
 * Plays the user, the serial line and the printer against one virtual clock. A wait for input or
 * for a byte takes no real time: the clock jumps to the arrival or to the deadline. A sent frame
 * is logged, then heard byte by byte by the units set to the same speed and format, and their
 * answers queue up with arrival times that receive() waits for.
 */
#include "support/stand_ins.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace confr350 {
namespace {

input_event take_first(std::deque<input_event>& events) {
  const input_event first = events.front();
  events.pop_front();
  return first;
}

std::string described(std::string_view frame, const line_settings& settings) {
  std::string line =
      formatted("%d %d%c1 ", settings.baud, settings.data_bits, "NOE"[static_cast<int>(settings.parity)]);
  // The second byte alone decides: a control character there turns the whole frame into
  // hexadecimal, and a frame of one byte stays text.
  const bool binary = frame.size() > 1 && frame[1] < ' ';
  for (const char byte : frame) line += binary ? formatted("%02X", byte & 0xFF) : std::string{byte};
  return line;
}

}  // namespace

void scripted_console::show(const picture& next) {
  shown = next;
  if (on_show) on_show();
}

std::optional<input_event> scripted_console::next_event(std::optional<instant> deadline) {
  if (!interruptions.empty()) return take_first(interruptions);
  if (deadline && *deadline <= clock_.time) return std::nullopt;
  while (script.empty()) {
    // With the user idle beyond the deadline, time stops there. Otherwise on_script_end has to
    // supply events or prolong the idle time, or the loop goes on.
    if (deadline && *deadline <= user_idle_until) {
      clock_.time = *deadline;
      return std::nullopt;
    }
    clock_.time = std::max(clock_.time, user_idle_until);
    on_script_end();
  }
  return take_first(script);
}

void simulated_line::open(const std::string& path) {
  opened = path;
  port_lost_ = unplugged;
}

instant simulated_line::send(std::string_view frame) {
  if (frames.size() > 100'000) throw std::logic_error("the link never stops sending");
  frames.push_back(described(frame, settings_));
  // Bytes that have arrived unread are lost; what is left is still on its way and collides with
  // this frame.
  std::erase_if(incoming_, [this](const auto& byte) { return byte.first <= clock_.time; });
  if (!incoming_.empty()) ++collisions;

  const instant gone = clock_.time + settings_.wire_time(frame.size());
  if (on_send) on_send(gone);
  port_lost_ = port_lost_ || unplugged;
  for (auto* unit : {&instrument, &neighbour}) {
    if (port_lost_ || !*unit || (*unit)->listens_at() != settings_) continue;
    for (const char byte : frame) {
      if (const auto answer = (*unit)->hear(byte)) deliver(answer->bytes, gone + answer->delay + latency);
    }
  }
  return gone;
}

void simulated_line::deliver(std::string_view bytes, instant start) {
  // Starting no earlier than the last queued byte keeps the queue in order of arrival, so
  // receive() need look only at its front.
  if (!incoming_.empty()) start = std::max(start, incoming_.back().first);
  for (std::size_t i = 0; i < bytes.size(); ++i) incoming_.emplace_back(start + settings_.wire_time(i + 1), bytes[i]);
}

std::optional<char> simulated_line::receive(instant deadline) {
  if (incoming_.empty() || incoming_.front().first > std::max(deadline, clock_.time)) {
    clock_.time = std::max(clock_.time, deadline);
    return std::nullopt;
  }
  const auto [arrival, byte] = incoming_.front();
  incoming_.pop_front();
  clock_.time = std::max(clock_.time, arrival);
  return byte;
}

std::size_t paper::print(std::string_view job) {
  job = job.substr(0, room);
  printed += job;
  room -= job.size();
  return job.size();
}

}  // namespace confr350
