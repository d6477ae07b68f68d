// The order code, which sums up input, outputs and option board as in "2110 1", and the input's variant number.
#include <algorithm>
#include <optional>

#include "model/defaults.h"
#include "model/family_rules.h"
#include "model/input_ranges.h"
#include "pages/editors/editors.h"
#include "pages/editors/output_types.h"
#include "pages/editors/shapes.h"
#include "pages/editors/variant_numbers.h"

namespace confr350 {
namespace {

// The characters that a family takes for the input class and for each of the three outputs.
using accepted_digits = std::array<std::string_view, 4>;

// clang-format off
constexpr accepted_digits digits_by_family[family_count] = {
    {"1234", "123457", "0123457",  "0123457"},   // R240
    {"12",   "12",     "012",      "012"},       // R350
    {"1234", "1",      "1",        "01234567"},  // R275
    {"1234", "123457", "01234567", "01234567"},  // R380
    {"1234", "1",      "01",       "0134567"},   // T460
    {"1234", "1",      "013457",   "018"},       // R355
    {"12",   "12",     "0129",     "013457"},    // R520
};
// clang-format on

// The character of a code stands at that code's place in one of these strings.
constexpr std::string_view type_digits = "0123457**9";
// Several input ranges share a character, so the way back is not exact: ranges 5 to 8 are all
// written as 4.
constexpr std::string_view rsp_classes = "1113344449";
// On the R520 the string starts one place later, so code 0 is written as 1; elsewhere code 0 is
// written as 0.
std::string_view op1_digits() { return family_is(R520) ? type_digits.substr(1) : type_digits; }

// The families number the types of output 3 differently. Code 2, for example, is written as 8 on
// the R355 and as 2 where type_digits applies.
std::string_view op3_digits() {
  if (family_is(R520)) return "01*345*7";
  return family_is(R355) ? "0183457**9" : type_digits;
}

// A star stands for a code beyond the string as well as for one that has no character of its own.
char character_for(int code, std::string_view characters) {
  return code >= 0 && code < length_of(characters) ? characters[code] : '*';
}

// Gives code 0 for a character that names nothing.
word code_for(char character, std::string_view characters) {
  // The first place wins: 4 among rsp_classes gives range 5, though 6, 7 and 8 are written with it
  // too.
  return static_cast<word>(is_one_of(character, characters) ? characters.find(character) : 0);
}

// Classes count from 0 and their characters from 1; apply_order_code takes the same step back.
char get_input_code() { return static_cast<char>('1' + static_cast<int>(input_class(cparms.range_code))); }

std::string option_characters() {
  // The R520 has one option character: boards 1 and 2 give 3, boards 3 and 4 give 1.
  if (family_is(R520)) return {character_for(cparms.hw_option, " 3311")};
  const bool remote_sp = is_remote_sp_board(cparms.hw_option);
  // The first character tells the board, the second its setpoint input. With a remote setpoint the
  // second is the class of the input range; otherwise it is 8 for boards 5 and 6 and a blank below
  // them.
  return {character_for(cparms.hw_option, "0130101"),
          remote_sp ? character_for(cparms.rsp_range, rsp_classes) : character_for(cparms.hw_option, "     88")};
}

std::string order_code() {
  const std::string hardware{get_input_code(), character_for(cparms.op1_type, op1_digits()),
                             character_for(cparms.op2_type, type_digits), character_for(cparms.op3_type, op3_digits())};
  return has_option_board() ? hardware + ' ' + option_characters() : hardware;
}

struct board_choice {
  word hw_option;
  word rsp_range;
};

// A first character of 3 settles the board whatever follows. After 0 or 1, which says whether
// RS485 is fitted, the second picks plain, dual or remote setpoint: "14" gives RS485 with a remote
// setpoint at range 5. Anything else yields no board and refuses the whole code.
std::optional<board_choice> r380_board(char first, char second) {
  if (first == '3') return board_choice{board::dual_setpoint, rsp_input::mv_0_50};
  if (!is_one_of(first, "01")) return std::nullopt;
  const bool rs485 = first == '1';
  if (is_one_of(second, " 0")) return board_choice{rs485 ? board::rs485 : board::none, rsp_input::mv_0_50};
  if (second == '8') return board_choice{rs485 ? board::r380_rs485_dual_sp : board::r380_dual_sp, rsp_input::mv_0_50};
  if (!is_one_of(second, rsp_classes)) return std::nullopt;
  return board_choice{rs485 ? board::r380_rs485_remote_sp : board::r380_remote_sp, code_for(second, rsp_classes)};
}

std::optional<board_choice> ordered_board(char first, char second) {
  if (family_is(R380)) return r380_board(first, second);
  // A family without an option board must leave the place blank.
  if (!is_one_of(first, has_option_board() ? " 013" : " ")) return std::nullopt;
  // Outside the R380 the second character is not looked at and the remote setpoint's range stays
  // as it is.
  const auto with = [](word fitted) { return board_choice{fitted, cparms.rsp_range}; };
  switch (first) {
    case '1': return with(family_is(R520) ? board::r520_rs485 : board::rs485);
    case '3': return with(family_is(R520) ? board::r520_dual_setpoint : board::dual_setpoint);
    case '0': return with(board::none);
    // A blank removes the board on the R350 and R520; the other families that get here keep the
    // one they have.
    default: return with(family_is(R350, R520) ? board::none : cparms.hw_option);
  }
}

// Each character is tested against the string at its own place, and fewer than four characters
// fail because the lengths differ. The rows of digits_by_family must stay in the order of the
// product codes.
bool family_takes(std::string_view digits) {
  return std::ranges::equal(digits, digits_by_family[cparms.product_code], is_one_of);
}

bool apply_order_code(std::string_view typed) {
  const std::string_view digits = typed.substr(0, 4);
  // The blank before the options may be left out. The line must be long enough for two option
  // characters to be read, so a short code needs trailing blanks.
  const std::string_view options = typed.substr(typed[4] == ' ' ? 5 : 4);
  // Board and digits are both checked before the first store, so a refused code leaves the record
  // untouched.
  const std::optional<board_choice> fitted = ordered_board(options[0], options[1]);
  if (!fitted) return false;
  if (!family_takes(digits)) return family_is(R355);  // Which refuses these without the bell.

  cparms.hw_option = fitted->hw_option;
  cparms.rsp_range = fitted->rsp_range;
  // A specific range chosen earlier survives when its class is the same; another class brings that
  // class's default range.
  if (digits[0] != get_input_code()) {
    cparms.range_code = default_range_type(range_class{digits[0] - '1'});
    default_setup();
  }
  // The setters are used instead of plain stores so that the uses and the action follow the new
  // types.
  set_op1_type(code_for(digits[1], op1_digits()));
  set_op2_type(code_for(digits[2], type_digits));
  set_op3_type(code_for(digits[3], op3_digits()));
  if (family_is(R355, R520)) default_comms();
  // This comes last, when range, board and outputs are all in place, and also runs when the code
  // typed is the present one.
  default_setup();
  return true;
}

bool apply_variant_number(std::string_view typed) {
  // The leading T may be typed in either case or left out: "t1234" and "1234" both look for
  // "T1234". The line must not be empty, as its first character is read.
  const std::string wanted = std::string("T").append(typed.substr(is_one_of(typed.front(), "Tt") ? 1 : 0, 4));
  // Numbers beyond the family's ranges are not searched, so they are refused like unknown ones.
  // The place found is itself the range code.
  const auto offered = std::span(t_number).first(family_range_count());
  const auto found = std::ranges::find(offered, wanted);
  if (found == offered.end()) return false;
  cparms.range_code = static_cast<word>(found - offered.begin());
  default_setup();
  return true;
}

}  // namespace

field_result do_z_code(const field_request& request) {
  return edit(request, order_code(), [&] { return apply_order_code(request.line); });
}

field_result do_tnum_code(const field_request& request) {
  return edit(request, t_number[cparms.range_code], [&] { return apply_variant_number(request.line); });
}

}  // namespace confr350
