/*
 * Checks how pages are drawn and how the keys move between pages and fields. Single tests compare
 * one full picture, the page order and some arrow walks; a parameterised test then sweeps every
 * listed family in three languages, applying each row of each list and checking the page after it.
 * The code works on shared globals: cparms decides which fields exist, current_page and
 * active_parameter say where the user is, and screen and menu_options are overwritten by drawing
 * and querying. The helpers therefore copy what they still need before calling on.
 */
#include <set>

#include "pages/navigation.h"
#include "pages/page_display.h"
#include "pages/page_tables.h"
#include "support/rig.h"

namespace confr350 {
namespace {

using pages = rig;

TEST_F(pages, the_first_is_drawn_cell_for_cell) {
  start_offline(R240);
  EXPECT_EQ(whole_picture(), R"(
 ┌──────────────────── Velk P240/R240/T240 Configurator ──────────────────────┐↑
 │ ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄  │
 │  Product Code:  N P240/R240/T240  Z 2100 0  T2008                        █ │
 │                                                                          █ │
 │  Recipe Type:  All                  Recipe Name:  recipe                 █ │
 │  Comments:  None                                                         █ │
 │ ▀▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█ │
 │ ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█ │
 │                             ∞ CONFIGURATION ∞                            █ │
 │  INPUT / CONTROL                                                         █ │
 │      Range:             t/c J 0 to 761 °C                                █ │
 │      Control Action:    Reverse                                          █ │
 │                                                                          █ │
 │                                                                          █ │
 │  OUTPUTS                                                                 █ │
 │      O/P 1  Type:   Relay           O/P 1  Use:  Output 1                █ │
 │      O/P 2  Type:   Not Fitted                                           █ │
 │      O/P 3  Type:   Not Fitted                                           █ │
 │                                                                          █ │
 │  GENERAL                                                                 █ │
 │      Hardware Option:  None                                              █ │
 │                                                                          █ │
 │                                                                    Page 1█ │
 │  ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀ │
 └─ F1 Load Rec │ F2 Save Rec │ F3 Print │ F4 Receive │ F5 Send │ Alt-X Exit ─┘↓)");
  // The picture holds characters only, so colours are sampled at a few cells, given as column and
  // row. {5, 3} is the label of the product code and {22, 3} the first letter of its value.
  const std::pair<position, colour_pair> cells[] = {
      {{2, 1}, {3, 1}},   {{30, 1}, {15, 3}}, {{80, 1}, {15, 1}}, {{5, 3}, {14, 7}},
      {{22, 3}, {15, 5}}, {{5, 5}, {8, 7}},   {{5, 10}, {0, 7}},  {{28, 11}, {15, 7}},
      {{53, 16}, {8, 7}}, {{77, 9}, {0, 1}},  {{5, 25}, {1, 3}},
  };
  for (const auto& [place, expected] : cells) EXPECT_EQ(colours_at(place.column, place.row), expected) << place.row;
}

TEST_F(pages, come_in_the_familys_order_and_are_numbered_from_one) {
  // Each step gives the page's own number and the digit drawn on it, so 6:3 is page 6 drawn as the
  // third.
  const auto walk = [this](key turn) {
    std::string seen;
    // The key comes before the test because a walk may start on io_page, where a test at the top
    // would end it at once.
    do {
      press(turn);
      seen += std::to_string(current_page) + ':' + text_at(76, 23, 1) + ' ';
    } while (current_page != io_page);
    return seen;
  };
  start_offline(R520);
  EXPECT_EQ(walk(page_down), "2:2 6:3 3:4 1:1 ");
  start_offline(R380);
  EXPECT_EQ(walk(page_up), "4:4 3:3 2:2 1:1 ");
  set(hw_option_scrinfo, "Remote SP");
  // The remote setpoint puts page 5 after the first, and the numbers drawn on the later pages move
  // up by one.
  EXPECT_EQ(walk(page_down), "5:2 2:3 3:4 4:5 1:1 ");
  // Goes to page 5, which is there only because of the remote setpoint.
  press(page_down);
  set(pcode_scrinfo, "R355");  // Which leaves a page on show that this family does not have.
  EXPECT_EQ(walk(page_up), "4:4 3:3 2:2 1:1 ");
}

TEST_F(pages, the_arrows_pass_over_what_is_fixed_or_absent_and_go_round_through_the_header) {
  const auto expect_walk = [this](key arrow, std::initializer_list<const scrinfo*> fields) {
    for (const scrinfo* field : fields) {
      press(arrow);
      EXPECT_EQ(active_parameter, field) << whole_picture();
    }
  };
  start_offline(T460);
  expect_walk(down, {&recipe_type_scrinfo, &comments_scrinfo, &range_scrinfo, &limit_action_scrinfo, &op2type_scrinfo});
  // From the first page this goes round to the last. Going up there passes its fields from the
  // bottom and ends in the header, which the pages share.
  press(page_up);
  expect_walk(up, {&hysteresisT460_scrinfo, &pvfilterT460_scrinfo, &comments_scrinfo});
  start_offline(R240);
  set(hw_option_scrinfo, "RS485 Comms");
  expect_walk(right, {&baud_rate_scrinfo, &zone_address_scrinfo, &pcode_scrinfo});
  expect_walk(left, {&zone_address_scrinfo});
}

// Every page of a family in one language, plain and with everything fitted that brings a field onto it.
class every_page_of : public rig, public testing::WithParamInterface<std::tuple<product_family, language_id>> {
 protected:
  // Relies on the order of field_result, where an editable field ranks above a fixed one. The
  // editors are asked anew on each call, since the answer depends on cparms, and each query may
  // replace menu_options.
  static std::vector<const scrnfield_entry*> entries(field_result at_least) {
    std::vector<const scrnfield_entry*> found;
    for (const scrnfield_entry& entry : scrnfield) {
      if (entry.stands_on(current_page) && entry.field.editor({DO_QUERY}) >= at_least) found.push_back(&entry);
    }
    return found;
  }

  // What the field's editor writes when it has the screen to itself.
  static std::string own_text(const scrinfo& field) {
    // Wipes the shared screen, so a caller that still needs the page has to copy it first.
    screen = {};
    display_parameter(field);
    const int column = field.value_place().column;
    // The cursor stands just after the text, which gives its length. Columns count from one: a
    // value from column 22 with the cursor at 36 is 14 characters from index 21.
    const std::string written = screen.row(field.vrow).substr(column - 1, screen.cursor().column - column);
    // For a text of blanks alone the search gives npos, and adding one makes it 0, so the result
    // is empty.
    return written.substr(0, written.find_last_not_of(' ') + 1);
  }

  static void check_nothing_is_covered() {
    display_page(current_page);
    // A copy, because own_text clears the screen for each value. A label or value that a neighbour
    // has overwritten no longer matches here.
    const text_screen page = screen;
    const auto holds = [&page](position place, std::string_view words) {
      return page.row(place.row).substr(place.column - 1).starts_with(words);
    };
    for (const scrnfield_entry* entry : entries(FIELD_FIXED)) {
      const std::string label = to_utf8(entry->label.current());
      EXPECT_TRUE(holds(entry->field.label_place(), entry->label.current())) << label;
      EXPECT_TRUE(holds(entry->field.value_place(), own_text(entry->field))) << "the value of " << label;
    }
  }

  // Follows all four arrows from the product code until no new field turns up. Comparing the sets
  // for equality finds both an editable field that no arrow reaches and an arrow that stops on a
  // fixed or absent one.
  static void check_walks() {
    std::set<const scrinfo*> selectable;
    for (const scrnfield_entry* entry : entries(FIELD_EDITABLE)) selectable.insert(&entry->field);
    std::set<const scrinfo*> reached{&pcode_scrinfo};
    for (std::vector<const scrinfo*> to_visit{&pcode_scrinfo}; !to_visit.empty();) {
      const scrinfo* from = to_visit.back();
      to_visit.pop_back();
      for (const direction way : {direction::up, direction::down, direction::left, direction::right}) {
        active_parameter = from;
        move_highlight(way);
        // Only a field seen for the first time is queued, so the search ends although the arrows
        // go round in circles.
        if (reached.insert(active_parameter).second) to_visit.push_back(active_parameter);
      }
    }
    EXPECT_EQ(reached, selectable);
  }

  void check_every_row(const scrinfo& field) {
    const config_record unchanged = cparms;
    field.editor({DO_QUERY});
    // Copied because the checks in the loop query other editors, which fill the same table.
    const option_table rows = menu_options;
    for (int row = 0; row < std::ssize(rows); ++row) {
      field.editor({DO_APPLY, row});
      // A row that rings was refused and need not be shown as chosen, but the page must still be
      // sound after it.
      if (bells() == 0) {
        EXPECT_EQ(trimmed(own_text(field)), trimmed(rows[row].current()));
        EXPECT_EQ(menu_index, row);
      }
      check_nothing_is_covered();
      check_walks();
      // Each row starts from the same record; otherwise one choice could remove fields or rows
      // that the next one needs.
      cparms = unchanged;
    }
  }

  void check_pages() {
    do {
      SCOPED_TRACE(testing::Message() << "page " << current_page);
      for (const scrnfield_entry* entry : entries(FIELD_EDITABLE)) {
        // Only fields with a list can be swept completely; typed values are left out.
        if (std::holds_alternative<const menu_box*>(entry->field.entry)) check_every_row(entry->field);
      }
      pagedown_func();
    } while (current_page != io_page);
  }
};

TEST_P(every_page_of, shows_all_reaches_all_and_shows_what_was_chosen) {
  const auto [family, language] = GetParam();
  start_offline(family, language);
  check_pages();

  // Indexed by the family, so the codes must stay in the order of product_family.
  constexpr const char* fully_fitted[] = {"3213 3", "1221", "3113 1", "3213 13", "3113 1", "3171 1", "1293 1"};
  press(escape);
  set(zcode_scrinfo, fully_fitted[family]);
  // If the code were refused, the second sweep would only repeat the plain one.
  ASSERT_EQ(bells(), 0);
  if (is_heat_cool_controller()) cparms.op2_use = 0;
  // Written directly to the record, since some of these fields appear only once another has been
  // set.
  cparms.manual_enable = cparms.manual_mode = cparms.am_key = cparms.alm3_type = 1;
  op4_extended = true;
  check_pages();
  if (drives_valve()) return;
  // On-off control replaces fields such as the reset by others, which gives the pages one more
  // layout to check.
  cparms.pb1 = 0;
  check_pages();
}

// Texts differ in length between languages, so an overlap may show in only one of them.
INSTANTIATE_TEST_SUITE_P(all, every_page_of,
                         testing::Combine(testing::ValuesIn(listed_families),
                                          testing::Values(language_id::english, language_id::french,
                                                          language_id::german)));

}  // namespace
}  // namespace confr350
