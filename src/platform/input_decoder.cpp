#include "platform/input_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/text.h"

namespace confr350 {
namespace {

using namespace std::chrono_literals;

constexpr char escape = '\033';

// Each decode function tells how many bytes it used, or this when its sequence has not come whole.
constexpr std::size_t unfinished = 0;

struct key_sequences {
  key meaning;
  std::array<std::string_view, 4> after_escape;
};

// What xterm, tmux, screen, rxvt and the Linux console send.
// clang-format off
constexpr key_sequences known_keys[] = {
    {key::up,        {"[A", "OA"}},
    {key::down,      {"[B", "OB"}},
    {key::right,     {"[C", "OC"}},
    {key::left,      {"[D", "OD"}},
    {key::home,      {"[H", "OH", "[1~", "[7~"}},
    {key::end,       {"[F", "OF", "[4~", "[8~"}},
    {key::insert,    {"[2~"}},
    {key::erase,     {"[3~"}},
    {key::page_up,   {"[5~"}},
    {key::page_down, {"[6~"}},
    {key::f1,        {"OP", "[11~", "[[A"}},
    {key::f2,        {"OQ", "[12~", "[[B"}},
    {key::f3,        {"OR", "[13~", "[[C"}},
    {key::f4,        {"OS", "[14~", "[[D"}},
    {key::f5,        {"[15~", "[[E"}},
    {key::f6,        {"[17~"}},
    {key::f7,        {"[18~"}},
    {key::f8,        {"[19~"}},
    {key::f9,        {"[20~"}},
    {key::f10,       {"[21~"}},
    {key::enter,     {"OM"}},
    {key::shift_tab, {"[Z", "\t"}},
    {key::alt_x,     {"x", "X"}},
};
// clang-format on

std::optional<key> key_after_escape(std::string_view sequence) {
  for (const auto& [meaning, spellings] : known_keys) {
    if (std::ranges::find(spellings, sequence) != spellings.end()) return meaning;
  }
  return std::nullopt;
}

std::optional<input_event> meaning_of(char32_t character) {
  switch (character) {
    case 0x00: return std::nullopt;
    case 0x03: return console_request::user_break;
    case 0x1A: return console_request::suspend;
    case '\n': return key::enter;
    case 0x7F: return key::backspace;
    case U'ø': return key::alt_x;  // As xterm sends it by default: x with its top bit set.
    default: break;
  }
  if (character < U' ') return key_of(static_cast<char>(character));
  const std::optional<char> byte = from_unicode(character);
  if (!byte) return std::nullopt;
  // These glyphs share their bytes with keys: a typed ♪ must not act as Enter.
  const key typed = key_of(*byte);
  const bool passes_for_a_key = typed == key::backspace || typed == key::tab || typed == key::enter ||
                                typed == key::ctrl_o || typed == key::escape;
  return passes_for_a_key ? std::nullopt : std::optional<input_event>(typed);
}

bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' '; }

// The length of the first character in UTF-8, or `unfinished`.
std::size_t character_length(std::string_view bytes) {
  std::string_view rest = bytes;
  take_code_point(rest);
  return rest.empty() && bytes.size() < utf8_length(bytes.front()) ? unfinished : bytes.size() - rest.size();
}

// A terminal's answer in words. It runs up to a bell, or to the next control code, which is decoded by itself.
std::size_t control_string_length(std::string_view bytes) {
  const auto end = std::find_if(bytes.begin() + 2, bytes.end(), is_control);
  if (end == bytes.end()) return unfinished;
  return end - bytes.begin() + (*end == '\a' ? 1 : 0);
}

// rxvt ends some of its keys with '$'.
bool is_parameter(char byte) { return byte >= ' ' && byte < '@' && byte != '$'; }

}  // namespace

void input_decoder::feed(std::string_view bytes) {
  pending_ += bytes;
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const std::size_t used = rest.front() == escape ? decode_escape(rest) : decode_character(rest);
    if (used == unfinished) break;
    rest.remove_prefix(used);
  }
  pending_ = std::string(rest);
}

std::optional<std::chrono::milliseconds> input_decoder::patience() const {
  if (pending_.empty()) return std::nullopt;
  return pending_ == "\033" ? 40ms : 500ms;
}

void input_decoder::give_up_waiting() {
  if (pending_ == "\033") events_.emplace_back(key::escape);
  pending_.clear();
}

void input_decoder::release_buttons() {
  if (std::exchange(buttons_, 0) != 0) events_.emplace_back(mouse_state{});
}

std::optional<input_event> input_decoder::next_event() {
  if (events_.empty()) return std::nullopt;
  const input_event first = events_.front();
  events_.pop_front();
  return first;
}

std::size_t input_decoder::decode_character(std::string_view bytes) {
  const std::size_t length = character_length(bytes);
  if (length == unfinished) return unfinished;
  if (const auto event = meaning_of(take_code_point(bytes))) events_.push_back(*event);
  return length;
}

std::size_t input_decoder::decode_escape(std::string_view bytes) {
  if (bytes.size() < 2) return unfinished;
  if (is_one_of(bytes[1], "[O")) return decode_control_sequence(bytes);
  if (is_one_of(bytes[1], "]P_^")) return control_string_length(bytes);
  if (const auto known = key_after_escape(bytes.substr(1, 1))) {
    events_.emplace_back(*known);
    return 2;
  }
  if (is_control(bytes[1])) {  // Esc with another key hard on its heels.
    events_.emplace_back(key::escape);
    return 1;
  }
  const std::size_t alt_character = character_length(bytes.substr(1));
  return alt_character == unfinished ? unfinished : 1 + alt_character;
}

std::size_t input_decoder::decode_control_sequence(std::string_view bytes) {
  if (bytes.starts_with("\033[M")) {  // The mouse report of a terminal without mode 1006.
    if (bytes.size() < 6) return unfinished;
    const auto number = [bytes](int index) { return static_cast<unsigned char>(bytes[index]) - ' '; };
    report_mouse(number(3), {number(4), number(5)}, false);
    return 6;
  }
  std::size_t last = bytes.starts_with("\033[[") ? 3 : 2;
  while (last < bytes.size() && is_parameter(bytes[last])) ++last;
  if (last >= bytes.size()) return unfinished;
  if (is_control(bytes[last])) return last;  // Broken off; what broke it is a key of its own.

  if (bytes.starts_with("\033[<") && is_one_of(bytes[last], "Mm")) {
    decode_sgr_mouse(bytes.substr(3, last - 3), bytes[last] == 'm');
  } else if (const auto known = key_after_escape(bytes.substr(1, last))) {
    events_.emplace_back(*known);
  }
  return last + 1;
}

void input_decoder::decode_sgr_mouse(std::string_view parameters, bool released) {
  std::array<std::int16_t, 3> numbers{};  // A drag may end left of or above the window.
  for (std::int16_t& number : numbers) {
    const std::string_view digits = before(';', parameters);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) return;
    parameters.remove_prefix(std::min(digits.size() + 1, parameters.size()));
  }
  report_mouse(numbers[0], {numbers[1], numbers[2]}, released);
}

void input_decoder::report_mouse(int code, position place, bool released) {
  constexpr int motion = 32;
  constexpr int first_wheel_code = 64;
  constexpr int button_of_code[] = {left_button, middle_button, right_button, 0};
  if (code < 0 || code >= first_wheel_code) return;

  const int button = button_of_code[code & 3];
  if (button == 0) {
    buttons_ = 0;
  } else if (released) {
    buttons_ &= ~button;
  } else if ((code & motion) == 0) {
    buttons_ |= button;
  }
  events_.emplace_back(mouse_state{place, buttons_});
}

}  // namespace confr350
