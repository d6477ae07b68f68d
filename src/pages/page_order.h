// The pages, and the order in which each family goes through them.
#pragma once

namespace confr350 {

enum page_id { title_page, io_page, alarm_page, setup_page, operator_page, rsp_page, heater_page, every_page };

// A change of family keeps the page, so it may be one that is not in the family's order.
inline page_id current_page = title_page;

page_id page_after(page_id page);
page_id page_before(page_id page);

// Every family counts its pages from 1.
int shown_page_number(page_id page);

}  // namespace confr350
