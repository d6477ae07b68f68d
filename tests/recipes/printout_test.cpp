/*
 * Prints through a simulated printer and checks the sheets line by line, as code page bytes. The
 * fixture splits what was printed at its line ends and builds the framed lines to compare with.
 * The last test limits the printer's room to make it fail halfway.
 */
#include "support/rig.h"

namespace confr350 {
namespace {

class printout : public rig {
 protected:
  std::vector<std::string> printed_lines() const {
    std::vector<std::string> lines;
    // Drops a line and its two end bytes at a time, so the last line needs its "\r\n" as well.
    for (std::string_view rest = printer->printed; !rest.empty(); rest.remove_prefix(lines.back().size() + 2)) {
      lines.emplace_back(rest.substr(0, rest.find("\r\n")));
    }
    return lines;
  }

  // Gives 79 columns; most lines on a sheet have one more space behind the frame.
  static std::string framed(const std::string& inside) { return " \xB3" + padded(inside, 76) + "\xB3"; }

  const std::string closing = " \xC0" + std::string(76, '*') + "\xD9";
  const std::string opening = " \xDA" + std::string(76, '*') + "\xBF";
};

TEST_F(printout, of_three_pages_is_one_sheet) {
  start_offline(R350);
  press(page_down, f3, enter, enter);
  const std::vector<std::string> lines = printed_lines();
  ASSERT_EQ(lines.size(), 22 + 16 + 16 + 2);
  EXPECT_EQ(lines[0],
            " \xDA" + std::string(25, '\xC4') + " Velk R350 Configurator " + std::string(27, '\xC4') + "\xBF ");
  EXPECT_EQ(lines[1], framed("") + ' ');
  // The literal is split because C is a hexadecimal digit and would otherwise become part of
  // "\xF8".
  EXPECT_EQ(lines[10], framed("      Range:             t/c J 0 to 761 \xF8"
                              "C") +
                           ' ');
  EXPECT_EQ(lines[25], framed("  ALARMS") + ' ');
  EXPECT_EQ(lines[53], framed("      Tuning Type: None") + ' ');
  EXPECT_EQ(lines[54], closing);
  EXPECT_EQ(lines[55], "\f");
  // Printing covers all pages and leaves the one on the screen where it was.
  EXPECT_TRUE(shows("Page 2"));
}

TEST_F(printout, of_four_pages_is_two_sheets_and_has_the_comment_on_top) {
  start_offline(R520);
  press(f3);
  type("7.5% ▄");
  press(enter, enter);
  const std::vector<std::string> lines = printed_lines();
  ASSERT_EQ(lines.size(), 24 + 16 + 16 + 3 + 16 + 2);
  EXPECT_EQ(lines[2], framed("  Instrument Comments: 7.5% \xDC"));
  EXPECT_EQ(lines[3], framed(""));
  EXPECT_EQ(lines[43], framed("  HEATER BREAK") + ' ');
  EXPECT_THAT(std::vector(&lines[56], &lines[59]), testing::ElementsAre(closing, "\f", opening));
  EXPECT_EQ(lines[62], framed("  INPUTS") + ' ');
}

TEST_F(printout, goes_on_where_the_printer_failed_or_is_given_up_with_one_key) {
  start_offline(R350, language_id::french);
  press(f3, enter, enter);
  const std::string whole = std::exchange(printer->printed, "");

  printer->room = 100;
  press(f3, enter, enter);
  EXPECT_EQ(text_at(17, 13, 47), " │         ∞ Erreur d'imprimante ∞           │ ");
  printer->room = whole.size();
  type("r");
  // Retry goes on behind the 100 bytes already taken; starting again would print them twice.
  EXPECT_EQ(printer->printed, whole);

  press(f3, enter, enter);
  type("A");
  EXPECT_FALSE(shows("Erreur"));
}

}  // namespace
}  // namespace confr350
