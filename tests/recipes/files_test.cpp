/*
 * Loads, saves and lists recipe files in a scratch directory, and compares the files, the record
 * in memory, the bell and the messages on the screen. Recipes are built in memory from a valid
 * one, which single tests then damage at chosen offsets. Failures come from real causes such as a
 * size limit or a read-only file, and from disk_fails, which makes chosen directory searches fail.
 * After a failed save the old file must be intact and no other file left behind.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "pages/navigation.h"
#include "recipes/file_list.h"
#include "support/failing_disk.h"
#include "support/rig.h"

namespace confr350 {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// An R380 recipe of the type All on a 4 to 20 mA input, scaled to 500, with a setpoint of 291.
std::string a_recipe(std::string_view comment = "Oven") {
  // Six bytes of header and 236 of record make 242. Numbers stand low byte first: "\xF4\x01" is
  // 0x01F4, or 500, and "\x23\x01" is 0x0123, or 291.
  std::string file = "\x02R350\n" + std::string(236, '\0');
  const auto put = [&file](int offset, std::string_view bytes) { file.replace(6 + offset, bytes.size(), bytes); };
  put(0, "\x03");
  put(2, "\x01");
  put(4, "oven.cfg");
  put(19, comment);
  put(105, "\x2B");
  put(109, "\xF4\x01");
  put(135, "\x23\x01");
  put(234, "\x77\x77");
  return file;
}

// Overwrites in place, so the length stays the same as long as the bytes fit. Offset -1 is the
// last byte of the header.
std::string with(std::string file, int record_offset, std::string_view bytes) {
  return file.replace(6 + record_offset, bytes.size(), bytes);
}

// Needs the explicit length: a literal "\0" would turn into an empty string and replace nothing.
const std::string zero(1, '\0');

class recipe_files : public rig {
 protected:
  void SetUp() override { start_offline(R240); }

  // Goes as far as the dialog's action. When a save finds the name in use, the question about it
  // is still open afterwards and takes another Enter.
  void confirm(key command, std::string_view name) {
    press(command);
    type(name);
    press(enter, enter);
  }
};

TEST_F(recipe_files, are_loaded_and_saved_byte_for_byte) {
  // The comment ends at offset 23. What lies behind its end, here 29 bytes from offset 60, must
  // survive loading and saving too.
  const std::string file = with(a_recipe(), 60, "left behind the comment's end");
  put_file("oven.cfg", file);
  press(down);
  confirm(f1, "oven");
  EXPECT_TRUE(shows("Recipe has been read from"));
  press(enter);
  EXPECT_EQ(active_parameter, &pcode_scrinfo);
  EXPECT_EQ(value_of(sp_scrinfo), "291");

  fs::remove("oven.cfg");
  // The name is cut at the space, so this writes oven.cfg.
  confirm(f2, "oven x");
  EXPECT_TRUE(shows("Current recipe has been written"));
  EXPECT_EQ(file_contents("oven.cfg"), file);
}

TEST_F(recipe_files, of_the_type_config_give_their_first_part_and_defaults_for_the_rest) {
  // 137 bytes are the header and 131 of the record, which ends before the setpoint at offset 135.
  // The protocol set here beforehand must outlast the load.
  put_file("oven.cfg", with(a_recipe(), 2, zero).substr(0, 137));
  cparms.protocol = 2;
  confirm(f1, "oven");
  EXPECT_EQ(std::tuple(cparms.product_code, cparms.range_max, cparms.pb1, cparms.protocol),
            std::tuple(R380, 1000, 100, 2));
}

TEST_F(recipe_files, have_texts_without_an_end_cut_and_never_overflow_the_record) {
  // Fifteen letters fill the name from offset 4 right up to the comment at 19, with no zero
  // between. Reading must stop at 14 and 59 characters by itself.
  put_file("oven.cfg", with(a_recipe(std::string(80, 'c')), 4, std::string(15, 'n')));
  confirm(f1, "oven");
  click(52, 14);
  EXPECT_EQ(cparms.recipe_name.view(), std::string(14, 'n'));
  EXPECT_EQ(cparms.comments.view(), std::string(59, 'c'));
  confirm(f2, "");
  EXPECT_EQ(bells(), 1);
  press(f7, enter);
  EXPECT_TRUE(finished());
  EXPECT_THAT(directory.names(), ElementsAre("confR350.cnf", "debug.txt", "oven.cfg"));
}

TEST_F(recipe_files, that_are_bad_ring_the_bell_and_leave_the_record_alone) {
  // Every entry has one fault. The two short ones lack a single byte of the 242 and 137 that are
  // accepted.
  const std::pair<const char*, std::string> files[] = {
      {"empty", ""},
      {"header", with(a_recipe(), -1, "\r")},
      {"short", a_recipe().substr(0, 241)},
      {"shortcfg", with(a_recipe(), 2, zero).substr(0, 136)},
      {"family", with(a_recipe(), 0, "\x07")},
      {"negative", with(a_recipe(), 0, "\xFF\xFF")},
      {"range", with(a_recipe(), 105, "\x31")},
      {"point", with(a_recipe(), 107, "\x04")},
  };
  std::vector<std::string> names{"missing", "fifo", "folder"};
  // Opening a fifo to read it blocks until someone writes, so a loader that did not look at the
  // kind of file would hang here.
  mkfifo("fifo.cfg", 0600);
  fs::create_directory("folder.cfg");
  for (const auto& [name, contents] : files) put_file(names.emplace_back(name) + ".cfg", contents);

  for (const std::string& name : names) {
    config_record expected = cparms;
    // The name typed is kept although the load failed; all other fields must be as they were.
    expected.recipe_name.assign(name + ".cfg");
    confirm(f1, name);
    EXPECT_EQ(bells(), 1) << name;
    EXPECT_EQ(cparms, expected) << name;
    ASSERT_FALSE(shows("successfully")) << name;
  }
}

TEST_F(recipe_files, are_never_named_by_a_path_or_a_pattern) {
  fs::create_directory("sub");
  put_file("sub/a.cfg", a_recipe());
  const config_record unchanged = cparms;
  // Covers a path to a file that exists, a path to one that a save would create, two patterns, and
  // a character whose code page byte is a control code.
  for (const char* name : {"sub/a", "sub/b", "a*", "a?", "a☺"}) {
    confirm(f1, name);
    confirm(f2, name);
    EXPECT_EQ(bells(), 2) << name;
  }
  EXPECT_EQ(cparms, unchanged);
  EXPECT_THAT(directory.names(), ElementsAre("confR350.cnf", "debug.txt", "sub"));
  EXPECT_FALSE(fs::exists("sub/b.cfg"));
}

TEST_F(recipe_files, in_capitals_are_found_and_replaced_after_the_question) {
  put_file("ÖL.CFG", a_recipe());
  confirm(f2, "öl");
  EXPECT_TRUE(shows("Recipe name already used"));
  press(escape);
  EXPECT_EQ(file_contents("ÖL.CFG"), a_recipe());
  confirm(f2, "öl");
  press(enter, enter);
  // The name field starts at 6 + 4 = 10. The file keeps its name in capitals while the record
  // inside holds the name as typed, with ö as 0x94.
  EXPECT_EQ(file_contents("ÖL.CFG").substr(10, 7), "\x94l.cfg" + zero);
  EXPECT_FALSE(fs::exists("öl.cfg"));

  // With both spellings present the exact one wins.
  put_file("öl.cfg", a_recipe("exact"));
  confirm(f1, "öl");
  EXPECT_EQ(cparms.comments.view(), "exact");
}

TEST_F(recipe_files, survive_a_save_that_fails_or_that_may_not_replace_them) {
  put_file("oven.cfg", a_recipe());
  set(sp_scrinfo, "5");
  // The recipe still counts as unsaved after a failure, and the directory list would show a
  // temporary file left over.
  const auto expect_failed_save = [this] {
    EXPECT_EQ(bells(), 1);
    EXPECT_FALSE(shows("successfully"));
    EXPECT_TRUE(save_before_exit);
    EXPECT_EQ(file_contents("oven.cfg"), a_recipe());
    EXPECT_THAT(directory.names(), ElementsAre("confR350.cnf", "debug.txt", "oven.cfg"));
  };

  confirm(f2, "oven");
  // Going past the limit raises SIGXFSZ, which would end the test program; ignored, it lets the
  // write fail instead. The limit of 100 bytes breaks off the 242 of the recipe midway. Only the
  // soft limit is lowered, so that it can be raised again.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit disk_full{100, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &disk_full);
  press(enter);
  setrlimit(RLIMIT_FSIZE, &limit);
  expect_failed_save();

  // Putting a new file in place of an old one takes write permission for the directory alone, so
  // the old file's own mode has to be respected here.
  chmod("oven.cfg", 0444);
  confirm(f2, "oven");
  press(enter);
  expect_failed_save();
}

TEST_F(recipe_files, on_a_failing_disk_raise_the_box_whose_retry_reads_again) {
  fs::create_symlink("/proc/self/mem", "oven.cfg");  // A regular file that gives EIO.
  confirm(f1, "oven");
  EXPECT_EQ(text_at(26, 13, 29), " │     ∞ Disk Error ∞      │ ");
  EXPECT_EQ(colours_at(54, 18), colour_pair(14, 4));
  type("a");
  EXPECT_EQ(bells(), 1);

  confirm(f1, "oven");
  // Escape does not answer the box; it takes R or A.
  press(escape);
  EXPECT_TRUE(shows("Disk Error"));
  fs::remove("oven.cfg");
  put_file("oven.cfg", a_recipe());
  type("r");
  EXPECT_TRUE(shows("Recipe has been read from"));
}

TEST_F(recipe_files, are_left_alone_after_abort_wherever_the_search_for_their_name_fails) {
  put_file("OVEN.CFG", a_recipe());
  // The flags are used up by successive searches: {false, true} lets the first succeed and fails
  // the second. A save is tried with its first, second and third search failing, a load with its
  // first.
  const std::pair<key, std::deque<bool>> cases[] = {
      {f2, {true}}, {f2, {false, true}}, {f2, {false, false, true}}, {f1, {true}}};
  for (const auto& [command, failures] : cases) {
    SCOPED_TRACE(testing::PrintToString(failures));
    start_offline(R240);
    disk_fails = failures;
    confirm(command, "OVEN");
    // The question appears only in the cases whose first search succeeds.
    if (shows("Recipe name already used")) press(enter);
    ASSERT_TRUE(shows("Disk Error"));
    type("a");
    EXPECT_EQ(bells(), 1);
    EXPECT_FALSE(shows("successfully"));
    EXPECT_EQ(file_contents("OVEN.CFG"), a_recipe());
    EXPECT_THAT(directory.names(), ElementsAre("OVEN.CFG", "confR350.cnf", "debug.txt"));
  }
}

TEST_F(recipe_files, keep_their_owner_and_group_when_the_superuser_replaces_them) {
  put_file("oven.cfg", a_recipe());
  if (chown("oven.cfg", 1234, 5678) != 0) GTEST_SKIP() << "Only the superuser can give a file away.";
  confirm(f2, "oven");
  press(enter);
  ASSERT_TRUE(shows("successfully"));
  struct stat status{};
  stat("oven.cfg", &status);
  EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(1234U, 5678U));
}

TEST_F(recipe_files, are_listed_only_where_their_row_would_load_them) {
  // A row stands for its name plus ".cfg", or the same in capitals if there is no exact match.
  // Thus x.cfg hides x.CFG, and y.CFG is left out because y.cfg comes first and is no recipe. The
  // comment tells which file was read.
  for (const char* name : {"x.CFG", "x.cfg", "X.Cfg", "X.CFG", "y.CFG"}) put_file(name, a_recipe(name));
  put_file("y.cfg", "not a recipe");
  EXPECT_THAT(get_filelist(), ElementsAre("X         X.CFG", "x         x.cfg"));
  press(f1, up, enter, enter, enter);
  EXPECT_EQ(cparms.comments.view(), "X.CFG");
}

TEST_F(recipe_files, are_all_listed_in_order_with_their_comments) {
  // Four of these are listed. Eleven letters, a space, a dot, a letter outside the code page and
  // another extension keep the others out.
  for (const char* name :
       {"ABC.CFG", "AB.cfg", "é.cfg", "tenletters.cfg", "elevenchars.cfg", "a b.cfg", "a.b.cfg", "ж.cfg", "x.txt"}) {
    put_file(name, a_recipe("0 to 100mV"));
  }
  put_file("other.cfg", "not a recipe");
  mkfifo("fifo.cfg", 0600);
  press(f1, up, enter);
  EXPECT_EQ(picture_of({17, 15, 45, 19}), R"(
é         0 to 100mV
AB        0 to 100mV
ABC       0 to 100mV
tenletters0 to 100mV
)");
  // Three steps down lead to the ten letters, more than can be typed into the name field but
  // loaded from the list all the same.
  press(down, down, down, enter, enter);
  EXPECT_TRUE(shows("Recipe has been read from"));

  for (int number = 0; number < 300; ++number)
    put_file(std::to_string(number) + ".cfg", a_recipe(std::string(59, 'c')));
  EXPECT_EQ(get_filelist().size(), 304);
}

TEST_F(recipe_files, an_empty_list_hands_the_focus_back_to_the_name) {
  press(f1);
  const std::string before_list = whole_picture();
  click(58, 18);
  EXPECT_EQ(whole_picture(), before_list);
  EXPECT_EQ(console->shown.cursor, (position{34, 18}));
}

}  // namespace
}  // namespace confr350
