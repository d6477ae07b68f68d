// Any user, any bytes, any moment. They have one fixed seed; for others, run for instance
//   build/test/unit_tests --gtest_filter='*any_*' --gtest_shuffle --gtest_repeat=20
#include <random>

#include "link/instrument_commands.h"
#include "link/instrument_image.h"
#include "link/record_mapping.h"
#include "model/defaults.h"
#include "pages/navigation.h"
#include "pages/page_display.h"
#include "pages/page_tables.h"
#include "platform/display.h"
#include "platform/input.h"
#include "recipes/recipe_file.h"
#include "support/rig.h"

namespace confr350 {
namespace {

// Runs once for each product family. The choices come from one generator, so the same seed repeats
// a failure only while the calls of below() keep their number and order.
class sweep : public rig, public testing::WithParamInterface<product_family> {
 protected:
  product_family family() const { return GetParam(); }
  static model model_of(product_family family) { return model{family}; }

  // The limit is a divisor and must not be 0; the result is 0 to limit - 1.
  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  std::string mutated(std::string bytes) {
    constexpr char awkward[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 48, 49, 0x7F, '\x80', '\xFF'};
    // Needs at least 4 bytes, or the limit would be 0. With 40 bytes, 1 to 10 changes are made; a
    // place may be hit twice or get the value it had, so the result can equal the original.
    for (int changes = 1 + below(bytes.size() / 4); changes > 0; --changes) {
      bytes[below(bytes.size())] = below(2) == 0 ? awkward[below(sizeof awkward)] : static_cast<char>(below(256));
    }
    return bytes;
  }

  // Runs Receive or Send alone, looking for the instrument where it is, and confirms the question.
  void start_command(void (*command)(connection&)) {
    // Zone and speed are copied before the program starts, so a command that changes the
    // instrument later does not move the place where the search begins.
    start([command, zone = instrument().zone, baud = instrument().baud] {
      connection link;
      link.zone_number = zone;
      while (baud_of(link.line.baud_rate) != baud) link.line.baud_rate = next_baud(link.line.baud_rate);
      command(link);
    });
    press(enter);
  }

 private:
  // Without shuffling the seed is the family's number. With it, a random seed of 7 and a family of
  // 3 give 73, so neighbouring seeds stay apart for families below 10.
  std::mt19937 random_{static_cast<unsigned>(
      (testing::GTEST_FLAG(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0) * 10 + GetParam())};
};

class any_user : public sweep {
 protected:
  // One step of a random user. Of 100 choices, 45 are common keys, 8 rare keys, 17 typed entries,
  // 15 clicks on a field's value, 5 clicks and 4 mouse states at random places, 2 pauses, 3
  // arbitrary keys and 1 a break.
  void act() {
    line->frames.clear();
    line->on_send = [this](instant) {  // Nobody holds a button down on Retry for ever.
      if (input.mouse().buttons != 0) console->interruptions = {mouse_state{}};
    };
    constexpr key common[] = {up, down, down, left, right, right, enter, enter, enter, space, page_down};
    constexpr key rare[] = {escape, escape, tab, shift_tab, backspace, page_up, f1, f2, f3, f4, f5, f6, f10, alt_x};
    constexpr const char* entries[] = {"0", "1", "5", "15.5", "40", "-20", "250", "2:30", "9999", "3113 1", "2217 3"};
    const scrinfo& field = scrnfield[1 + below(std::size(scrnfield) - 1)].field;
    const int choice = below(100);
    if (choice < 45) return press(common[below(std::size(common))]);
    if (choice < 53) return press(rare[below(std::size(rare))]);
    if (choice < 70) return type(entries[below(std::size(entries))]), press(enter);
    if (choice < 85) return click(field.value_place().column, field.vrow);
    if (choice < 90) return click(below(83), below(28), 1 + below(2));
    if (choice < 94) return mouse(below(83), below(28), below(3));
    if (choice < 96) return let_pass(600ms);
    if (choice < 99) return press(key{1 + below(255)});
    send(console_request::user_break);
  }

  // An exit ends the program, so the walk goes on in a new one, with the same language and the
  // recipe reached so far.
  void come_back_after_an_exit() {
    if (!finished()) return;
    const config_record reached = cparms;
    start_offline(family(), cs.language);
    cparms = reached;
  }

  void close_every_box() {
    mouse(0, 0, 0);  // Keys that waited behind a held button act now.
    come_back_after_an_exit();
    press(escape, escape, escape, escape);
    current_directory = directory.path();
  }

  // All that the family's pages show of the instrument's configuration.
  static std::string pages_of_the_recipe() {
    std::string shown;
    // Pages are followed by page_after() until the first comes round again. Comparing what they
    // show, not the record itself, leaves out values that the family does not display.
    page_id page = io_page;
    do {
      display_page(page);
      for (int row = 9; row <= 22; ++row) shown += to_utf8(screen.row(row)) + '\n';
      shown += to_utf8(screen.row(3)) + '\n';
    } while ((page = page_after(page)) != io_page);
    return shown;
  }

  void check_save_and_load() {
    cparms.recipe_type = 1;
    cparms.recipe_name.assign("reached.cfg");
    cparms.comments.assign(cparms.comments.view().substr(0, 55));
    std::filesystem::remove("reached.cfg");
    press(f2, enter, enter, enter);
    const config_record reached = cparms;
    // One changed bit makes the recipe differ from the file, so a load that does nothing fails the
    // comparison.
    cparms.sp ^= 1;
    press(f1, enter, enter, enter);
    EXPECT_EQ(cparms, reached);
  }

  void check_send_and_receive() {
    const config_record reached = cparms;
    const model kind = is_z17_recipe() ? model::r240_z17 : model_of(reached.product_code);
    const std::string expected = pages_of_the_recipe();
    reset();
    cparms = reached;
    line->instrument.emplace(kind);
    start_command(write_recipe);
    ASSERT_TRUE(shows("successfully"));
    press(enter);
    // The recipe is emptied so that what the pages show afterwards must have come from the
    // instrument.
    cparms = {};
    start_command(instrument_to_configurator);
    press(enter);
    EXPECT_EQ(pages_of_the_recipe(), expected);
  }
};

TEST_P(any_user, reaches_only_recipes_that_survive_the_disk_and_the_wire) {
  for (int run = 0; run < 18; ++run) {
    start_offline(family(), language_id{run % language_count});
    cparms.rsp_range = static_cast<word>(below(10));  // As an earlier recipe may have left it.
    if (below(2) == 0) line->instrument.emplace(model_of(family()));
    z17 = run % 2 != 0;
    // The walks grow with the square of the run: 20 steps in run 0, 170 in run 5 and 1754 in run
    // 17.
    for (int step = 0; step < 20 + 6 * run * run; ++step) {
      act();
      come_back_after_an_exit();
      // A visit to another family ends, and leaves behind whatever the defaults do not cover.
      if (cparms.product_code != family() && below(100) == 0) {
        close_every_box();
        load_family_defaults(family());
      }
      current_directory = directory.path();  // Whatever was typed there, nothing is saved elsewhere.
      // Whatever hides the pointer during a step must have shown it again by the end.
      ASSERT_EQ(pointer.hidden, 0);
    }
    close_every_box();
    check_save_and_load();
    // The next check looks for English words in the boxes.
    cs.language = language_id::english;
    check_send_and_receive();
  }
}

class any_bytes : public sweep {
 protected:
  // Opens and cancels the selectable fields of six pages, then turns the recipe into the
  // instrument's form, so that an accepted but odd value reaches the code that edits and converts
  // it.
  void use_the_recipe() {
    for (const page_id page : {io_page, alarm_page, setup_page, operator_page, rsp_page, heater_page}) {
      current_page = page;
      for (const scrnfield_entry& entry : scrnfield) {
        if (entry.page != page || !is_selectable(entry.field)) continue;
        active_parameter = &entry.field;
        press(enter, escape);
      }
      press(up, right);
    }
    instr_data.use_for(cparms.product_code);
    configurator_to_instrument();
    ASSERT_FALSE(finished());
  }
};

TEST_P(any_bytes, in_a_recipe_file_are_refused_with_nothing_lost_or_are_safe) {
  start_with(model_of(family()));
  const config_record pristine = cparms;
  for (int run = 0; run < 60; ++run) {
    const std::string file = mutated(recipe_file_bytes(pristine));
    // One file in eight is also cut short, anywhere from empty to one byte less than whole.
    put_file("recipe.cfg", file.substr(0, below(8) == 0 ? below(file.size()) : file.size()));
    cparms = pristine;
    press(f1, enter, enter, escape);
    // A bell marks a refusal, after which the recipe must be untouched; without one the file was
    // accepted, and its values must be usable.
    if (bells() > 0) {
      EXPECT_EQ(cparms, pristine);
    } else {
      use_the_recipe();
    }
  }
}

TEST_P(any_bytes, in_an_instrument_are_refused_with_nothing_lost_or_are_safe) {
  start_with(model_of(family()));
  const memory_bytes pristine = instrument().memory;
  for (int run = 0; run < 30; ++run) {
    std::ranges::copy(mutated({pristine.begin(), pristine.end()}), instrument().memory.begin());
    // Runs 0, 10 and 20 have wholly random memory instead; the others start from the pristine
    // image again, so damage does not add up.
    if (run % 10 == 0) std::ranges::generate(instrument().memory, [this] { return below(256); });
    const config_record before_receive = cparms;
    press(f4, enter);
    if (!shows("successfully")) {
      EXPECT_TRUE(shows("failing to respond"));
      EXPECT_EQ(cparms, before_receive);
    }
    press(escape);
    use_the_recipe();
  }
}

TEST_P(any_bytes, in_the_settings_file_are_safe) {
  for (int run = 0; run < 10; ++run) {
    reset();
    put_file("confR350.cnf", mutated(to_bytes(settings_record{})).substr(0, 10 + below(30)));
    line->instrument.emplace(model_of(family()));
    start_program();
    press(f10, up, right, enter);
    use_the_recipe();
  }
}

// Disturbs a command at one exchange after another and compares the outcome with that of an
// undisturbed run.
class any_moment : public sweep {
 protected:
  // The instrument has its sample image, at zone 2. The recipe is another, which moves it to zone 5.
  void prepare() {
    reset();
    line->latency = below(2) * 16ms;
    // Lateness is 60 to 418 ms: up to 59 ms are added in each case, and up to 299 ms more in about
    // half of them.
    line->instrument.emplace(model_of(family())).lateness = 60ms + below(2) * below(300) * 1ms + below(60) * 1ms;

    // Read with one of its zeros twice, as after a late reply, it has the sum that is then taken for its checksum.
    std::vector<std::uint8_t> calibration(instrument().calibration().size());
    calibration[1] = calibration.back() = 0x30;
    instrument().calibrate(calibration);

    load_family_defaults(family());
    if (!has_option_board()) return;
    instrument().set_comms(2, 4800);
    cparms.hw_option = family_is(R520) ? board::r520_rs485 : board::rs485;
    cparms.baud_index = recipes_baud_index;
    // Zones count from 0 here, so this is zone 5.
    cparms.zone_address = 4;
  }

  // What the boxes told until the command ended. The first two hold for the last box alone, while
  // failures add up.
  struct ending {
    bool completed = false;
    bool warned = false;  // Of the calibration, by the last box.
    int failure_boxes = 0;
  };

  // The cable is back for the second Retry at the latest. Three are more than it should ever take.
  ending answer_the_boxes(int retries = 3) {
    ending seen;
    while (!finished()) {
      seen.completed = shows("successfully");
      seen.warned = shows("have it calibrated");
      if (shows("Abort")) ++seen.failure_boxes;
      // From the second failure box on the cable is surely back; before that, each box brings it
      // back with a chance of one half.
      if (seen.failure_boxes > 1 || below(2) == 0) instrument().silent = false;
      // With 0 retries the first failure box is answered by Escape, with 3 the fourth.
      press(seen.failure_boxes <= retries ? enter : escape);
    }
    EXPECT_TRUE(seen.completed || seen.failure_boxes > 0);
    return seen;
  }

  // Runs the command undisturbed, and then once for each of its exchanges, after `inject` has been told which.
  void at_every_exchange(void (*command)(connection&), const std::function<void(int)>& inject,
                         const std::function<void(int, const ending&, bool gave_up)>& check) {
    // The undisturbed run gives the number of exchanges to disturb and the results to expect.
    prepare();
    const config_record recipe_before = cparms;
    start_command(command);
    ASSERT_TRUE(answer_the_boxes().completed);
    agreed = instrument();
    const config_record recipe_after = cparms;

    for (int exchange = 0; exchange < agreed.requests && !HasFailure(); ++exchange) {
      SCOPED_TRACE(testing::Message() << "at exchange " << exchange << ", speed " << recipes_baud_index);
      prepare();
      inject(exchange);
      start_command(command);
      const bool gives_up = below(4) == 0;
      const ending seen = answer_the_boxes(gives_up ? below(2) : 3);
      // The recipe changes wholly or not at all: an unfinished command must leave it as it was.
      EXPECT_EQ(cparms, seen.completed ? recipe_after : recipe_before);
      EXPECT_TRUE(!seen.completed || instrument().setup_and_config() == agreed.setup_and_config());
      check(exchange, seen, gives_up);
    }
  }

  void with_every_fault(void (*command)(connection&)) {
    for (int number = 0; number <= static_cast<int>(fault::fall_silent); ++number) {
      SCOPED_TRACE(testing::Message() << "fault " << number);
      const fault kind{number};
      if (command != write_recipe && is_any_of(kind, fault::lose_write, fault::disturb_calibration)) continue;
      const auto inject = [&](int exchange) { instrument().inject(kind, exchange); };
      at_every_exchange(command, inject, [&](int exchange, const ending& seen, bool gave_up) {
        EXPECT_TRUE(seen.completed || gave_up);
        EXPECT_EQ(instrument().calibration(), agreed.calibration());
        // The first probe has one try only, and no checksum covers the R355's registers.
        EXPECT_TRUE(kind != fault::delay_reply || exchange == 0 || seen.failure_boxes == 0);
        if (!seen.completed || is_any_of(kind, fault::falsify_reply, fault::lose_write)) return;
        for (const int address : {0x24, 0x40}) EXPECT_EQ(instrument().memory[address], agreed.memory[address]);
      });
    }
  }

  word recipes_baud_index = 3;
  simulated_instrument agreed{model::r240};
};

TEST_P(any_moment, of_a_receive_may_go_wrong) { with_every_fault(instrument_to_configurator); }
TEST_P(any_moment, of_a_send_may_go_wrong) { with_every_fault(write_recipe); }

TEST_P(any_moment, of_a_send_that_moves_the_zone_alone_may_go_wrong) {
  // Set before prepare() reads it, so the recipe keeps the default speed and the send moves only
  // the zone.
  recipes_baud_index = default_baud_index;
  with_every_fault(write_recipe);
}

// The last cuts fall into the write-back, which makes the send longer by that many exchanges.
TEST_P(any_moment, of_a_send_may_cut_the_line_before_or_after_the_calibration_is_disturbed) {
  // With a delay of 25 the cut for exchange 10 falls at 35, so the last ones lie beyond the length
  // of the undisturbed run.
  for (const int delay : {0, 25}) {
    const auto inject = [&](int exchange) {
      instrument().inject(fault::disturb_calibration, 40);
      instrument().inject(fault::fall_silent, exchange + delay);
    };
    at_every_exchange(write_recipe, inject, [&](int, const ending& seen, bool gave_up) {
      const bool intact = instrument().calibration() == agreed.calibration();
      // A completed send implies an intact calibration. If the user did not give up, a damaged one
      // must end in the warning.
      EXPECT_TRUE(intact || !seen.completed);
      EXPECT_TRUE(gave_up || (intact ? seen.completed : seen.warned));
    });
  }
}

INSTANTIATE_TEST_SUITE_P(family, any_user, testing::ValuesIn(listed_families), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(family, any_bytes, testing::ValuesIn(listed_families), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(family, any_moment, testing::ValuesIn(listed_families), testing::PrintToStringParamName());

}  // namespace
}  // namespace confr350
