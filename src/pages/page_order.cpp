#include "pages/page_order.h"

#include <algorithm>
#include <vector>

#include "model/family_rules.h"

namespace confr350 {
namespace {

std::vector<page_id> family_pages() {
  if (has_heater_break()) return {io_page, alarm_page, heater_page, setup_page};
  if (displaying_rsp()) return {io_page, rsp_page, alarm_page, setup_page, operator_page};
  if (family_is(R350, T460, R355)) return {io_page, alarm_page, setup_page};
  return {io_page, alarm_page, setup_page, operator_page};
}

}  // namespace

page_id page_after(page_id page) {
  const std::vector pages = family_pages();
  const auto found = std::ranges::find(pages, page);
  return pages.end() - found > 1 ? found[1] : pages.front();
}

page_id page_before(page_id page) {
  const std::vector pages = family_pages();
  const auto found = std::ranges::find(pages, page);
  if (found == pages.end()) return static_cast<page_id>(page - 1);
  return found == pages.begin() ? pages.back() : found[-1];
}

int shown_page_number(page_id page) {
  const std::vector pages = family_pages();
  const auto found = std::ranges::find(pages, page);
  if (found != pages.end()) return static_cast<int>(found - pages.begin()) + 1;
  const bool has_page_inserted = has_heater_break() || displaying_rsp();
  return has_page_inserted ? page + 1 : page;
}

}  // namespace confr350
