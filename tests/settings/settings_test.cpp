/*
 * Covers the binary settings file and the text file with devices and access values. The first is
 * tested through the bytes on disk and through the conversion from bytes, which has to cope with
 * short or odd contents. The second is parsed from strings, and an error must name the line and
 * what was expected there.
 */
#include <gmock/gmock.h>

#include "settings/ini_file.h"
#include "settings/settings_record.h"
#include "support/failing_disk.h"
#include "support/scratch_directory.h"

namespace confr350 {
namespace {

// The first 23 bytes of the file, one per setting. The language and title_screen follow with two
// bytes each, low byte first.
const std::string default_colours{8, 7, 15, 5, 15, 3, 14, 4, 1, 15, 3, 0, 0, 1, 4, 14, 1, 15, 3, 15, 5, 1, 15};

TEST(settings_file, is_created_with_the_defaults_and_read_the_next_time) {
  const scratch_directory directory;
  load_settings();
  // The length 4 is needed because the literal starts with zeros.
  EXPECT_EQ(file_contents("confR350.cnf"), default_colours + std::string("\0\0\xFF\xFF", 4));

  put_file("confR350.cnf",
           std::string{1, 2, 3, 4, 5, 6, 7, 0, 3, 9, 1, 10, 2, 3, 4, 11, 5, 12, 6, 13, 7, 0, 14, 2, 0, 1, 0});
  load_settings();
  EXPECT_EQ(cs, (settings_record{
                    1, 2, 3, 4, 5, 6, 7, 0, 3, 9, 1, 10, 2, 3, 4, 11, 5, 12, 6, 13, 7, 0, 14, language_id::german, 1}));
}

TEST(settings_file, that_is_short_or_out_of_range_still_gives_usable_settings) {
  // What is missing takes its default, except title_screen, which becomes 0.
  EXPECT_EQ(settings_from_bytes(""), (settings_record{.title_screen = 0}));
  EXPECT_EQ(settings_from_bytes("\x02\x03"), (settings_record{.general_fg = 2, .general_bg = 3, .title_screen = 0}));

  std::string bytes = default_colours + std::string{3, 0, 1, 0};
  // Foregrounds keep four bits and backgrounds three: 0xF2 gives 2 and 11 gives 3. The 4 in byte 8
  // and language 3 are out of range and fall back to the defaults.
  bytes[0] = '\xF2';
  bytes[1] = 11;
  bytes[8] = 4;
  EXPECT_EQ(settings_from_bytes(bytes), (settings_record{.general_fg = 2, .general_bg = 3, .title_screen = 1}));
}

TEST(settings_file, and_the_ini_file_are_not_taken_for_missing_on_a_failing_disk) {
  const scratch_directory directory;
  // One failure for each of the two calls below. If load_settings took the error for a missing
  // file, it would write the defaults over the user's settings.
  disk_fails = {true, true};
  load_settings();
  EXPECT_THROW(load_ini(), ini_error);
  EXPECT_THAT(directory.names(), testing::IsEmpty());
}

TEST(ini_file, gives_devices_and_access_values) {
  // A # starts a comment at the beginning or after a space, not within a path. The leading zero
  // does not make 016383 octal, and ports not named keep their devices.
  const ini_settings read =
      parse_ini("# ports\n\n com3=/dev/a#1 # mine\r\nprinter = my file\nunlock_z17 = 0xfFfF\naccess_value\t= 016383");
  EXPECT_THAT(read.com, testing::ElementsAre("/dev/ttyS0", "/dev/ttyS1", "/dev/a#1", "/dev/ttyS3"));
  EXPECT_EQ(read.printer, "my file");
  EXPECT_EQ(read.unlock_z17, 0xFFFF);
  EXPECT_EQ(read.unlock_r355, std::nullopt);
  EXPECT_EQ(read.access_value, 16383);
}

TEST(ini_file, names_the_line_that_is_wrong) {
  // 0x4000 and 65536 are one above the highest values allowed.
  const std::pair<const char*, const char*> cases[] = {
      {"com5 = x", "unknown key 'com5'"},
      {"com1", "expected key = value"},
      {"printer =", "printer needs a path"},
      {"access_value = 0x4000", "access_value must be a number from 0 to 16383 (0x3FFF)"},
      {"unlock_r355 = 65536", "unlock_r355 must be a number from 0 to 65535 (0xFFFF)"},
      {"unlock_r355 = -1", "unlock_r355 must be a number from 0 to 65535 (0xFFFF)"},
      {"unlock_r520 = 12x", "unlock_r520 must be a number from 0 to 65535 (0xFFFF)"},
  };
  for (const auto& [line, complaint] : cases) {
    // The comment put in front makes the wrong line the second, which shows that comment lines are
    // counted.
    EXPECT_THAT([text = std::string("# fine\n") + line] { parse_ini(text); },
                testing::ThrowsMessage<ini_error>(testing::StrEq(std::string("confR350.ini:2: ") + complaint)));
  }
}

}  // namespace
}  // namespace confr350
