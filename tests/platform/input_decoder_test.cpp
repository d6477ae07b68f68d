/*
 * Feeds terminal input to the decoder as raw bytes and compares the keys, mouse states and console
 * requests that come out. The table pairs a byte string with its events, and every string is
 * decoded several times, cut into pieces of different sizes. A separate test covers the time to
 * wait for the rest of a sequence.
 */
#include "platform/input_decoder.h"

#include <gmock/gmock.h>

namespace confr350 {
namespace {

using enum key;
using events = std::vector<input_event>;

// Giving up has to come after the last piece and before the events are fetched: only then does an
// unfinished sequence get settled, such as a lone "\033" becoming Escape. The last piece may be
// shorter, as substr stops at the end.
events decoded(std::string_view bytes, std::size_t piece) {
  input_decoder decoder;
  for (std::size_t at = 0; at < bytes.size(); at += piece) decoder.feed(bytes.substr(at, piece));
  decoder.give_up_waiting();
  events all;
  while (const auto event = decoder.next_event()) all.push_back(*event);
  return all;
}

mouse_state at(int column, int row, int buttons) { return {{column, row}, buttons}; }

TEST(input_decoder, gives_the_same_events_however_the_bytes_are_split) {
  // In the old mouse report three bytes follow "\033[M", each with 32 added: ' ', '*' and '%' are
  // button code 0, column 10 and row 5, and '#' is code 3, a release. The newer form writes the
  // numbers in decimal and ends in 'm' for a release.
  const std::pair<std::string_view, events> cases[] = {
      {"\033[A\033OB\033[C\033OD\033[5~\033[6~", {up, down, right, left, page_up, page_down}},
      {"\033OP\033[12~\033[[C\033OS\033[15~\033[[E\033[18~\033[21~", {f1, f2, f3, f4, f5, f5, f7, f10}},
      {"\033[Z\033\t\033x\033Xø", {shift_tab, shift_tab, alt_x, alt_x, alt_x}},
      {"\r\n\b\x7F\t\x13", {enter, enter, backspace, backspace, tab, key{0x13}}},
      {"\x03\x1A", {console_request::user_break, console_request::suspend}},
      {"éü°§", {key{0x82}, key{0x81}, key{0xF8}, key{0x15}}},
      {"\033", {escape}},
      {"\033\033\r", {escape, escape, enter}},
      // What has no meaning here leaves no trace.
      {"€漢😀♪←\xC3z\xFF\xC0\xAF", {key_of('z')}},
      {"\033[1;5A\033[24~\033[?1;2c\033a\033éq\033]11;rgb:0\a\033P>|x\033\\\033[1;", {key_of('q')}},
      {"\033[1\033[A\033[3$a\033P\r", {up, key_of('a'), enter}},
      // A tap, a drag with the right button, a move, the wheel, a broken report, and the old form of report.
      {"\033[<0;12;5M\033[<0;12;5m", {at(12, 5, 1), at(12, 5, 0)}},
      {"\033[<2;1;1M\033[<34;200;2Mk\033[<2;200;2m", {at(1, 1, 2), at(200, 2, 2), key_of('k'), at(200, 2, 0)}},
      {"\033[<35;7;8M\033[<64;7;8M\033[<0;7M\033[<0;99999999999;1M", {at(7, 8, 0)}},
      // Released left of and above the window, as urxvt reports it.
      {"\033[<0;3;2M\033[<0;-18;-1m", {at(3, 2, 1), at(-18, -1, 0)}},
      {"\033[M *%\033[M#*%", {at(10, 5, 1), at(10, 5, 0)}},
  };
  for (const auto& [bytes, expected] : cases) {
    // Pieces of 1, 2 and 5 bytes cut through escape sequences and UTF-8 characters; 100 is longer
    // than any case and gives it whole.
    for (const std::size_t piece : {1, 2, 5, 100}) {
      EXPECT_EQ(decoded(bytes, piece), expected) << testing::PrintToString(bytes) << " in pieces of " << piece;
    }
  }
}

// An Escape may be the key itself or the start of a sequence, so there is a limit to the wait.
// Once "[A" completes the sequence nothing is pending and the limit is gone again.
TEST(input_decoder, waits_briefly_for_a_lone_escape_and_not_at_all_when_idle) {
  input_decoder decoder;
  EXPECT_FALSE(decoder.patience());
  decoder.feed("\033");
  EXPECT_LE(decoder.patience().value().count(), 50);
  decoder.feed("[A");
  EXPECT_FALSE(decoder.patience());
}

}  // namespace
}  // namespace confr350
