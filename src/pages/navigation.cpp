/*
 * Finds the field an arrow key leads to and moves the highlight there. Links are looked up by the
 * address of the field's record, and two marker records stand for links that depend on the page
 * and the family; these are resolved before the highlight lands. Fields that can't be selected are
 * stepped over. A page turn puts the highlight back on `pcode_scrinfo`.
 */
#include "pages/navigation.h"

#include <stdexcept>

#include "model/family_rules.h"
#include "pages/field_links.h"
#include "pages/page_order.h"

namespace confr350 {
namespace {

const scrinfo& down_from_comments() {
  switch (current_page) {
    case alarm_page: return alm1type_scrinfo;
    case setup_page: return family_is(T460) ? pvfilter_scrinfo : pvoffset_scrinfo;
    case operator_page: return maen_scrinfo;
    case rsp_page: return rsp_range_scrinfo;
    case heater_page: return hb_rmax_scrinfo;
    default: return range_scrinfo;
  }
}

// Only the default case looks at the way: up leads to the baud rate, any other direction to the
// zone address.
const scrinfo& up_from_zcode(direction way) {
  switch (current_page) {
    case alarm_page: return sp_strategy_scrinfo;
    case setup_page: return family_is(T460) ? hysteresis_scrinfo : tunetype_scrinfo;
    case operator_page: return manpower_scrinfo;
    case rsp_page: return rsp_offset_scrinfo;
    case heater_page: return manpowerK9_scrinfo;
    default: return way == direction::up ? baud_rate_scrinfo : zone_address_scrinfo;
  }
}

// A field in `alternates` goes to its partner whichever way was asked, before `neighbours` is
// searched. A copy of a record would match nothing and end in the throw.
const scrinfo& linked_to(const scrinfo& field, direction way) {
  for (const alternate_field& pair : alternates) {
    if (&pair.field == &field) return pair.partner;
  }
  for (const field_links& links : neighbours) {
    if (&links.field != &field) continue;
    switch (way) {
      case direction::up: return links.up;
      case direction::down: return links.down;
      case direction::left: return links.left;
      case direction::right: return links.right;
    }
  }
  throw std::logic_error("a field has no neighbours");
}

const scrinfo& neighbour(const scrinfo& field, direction way) {
  const scrinfo& next = linked_to(field, way);
  if (&next == &comments_down_scrinfo) return down_from_comments();
  return &next == &zcode_up_scrinfo ? up_from_zcode(way) : next;
}

void turn_to(page_id page) {
  current_page = page;
  active_parameter = &pcode_scrinfo;
}

}  // namespace

bool is_selectable(const scrinfo& field) { return field.editor({DO_QUERY}) == FIELD_EDITABLE; }

// Every chain of links passes the header, whose fields can always be selected.
void move_highlight(direction way) {
  // The step comes before the test, so a highlight on a selectable field still moves.
  do {
    active_parameter = &neighbour(*active_parameter, way);
  } while (!is_selectable(*active_parameter));
}

void pageup_func() { turn_to(page_before(current_page)); }
void pagedown_func() { turn_to(page_after(current_page)); }

}  // namespace confr350
