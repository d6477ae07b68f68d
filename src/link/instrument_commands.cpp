/*
 * Turns the outcome of each connection and transfer into a message, a retry or the end of the
 * command. Each command first tries where the instrument last answered, and searches everywhere
 * only after the user agrees. A connection that succeeds leaves the instrument in low-level mode,
 * so upload() and download() both finish with exit_low_level(), whatever their result. After a
 * failed transfer, the partner carries the link into offer_retry().
 */
#include "link/instrument_commands.h"

#include <vector>

#include "link/byte_access.h"
#include "link/messages.h"
#include "link/transfer.h"
#include "model/defaults.h"
#include "model/family_rules.h"
#include "recipes/dialog.h"
#include "ui/list_box.h"
#include "ui/primitives.h"

namespace confr350 {
namespace {

constexpr int retry_button = 0;
// comms_err4 lists the seven families as buttons 0 to 6, so the Z17 is button 7 and the search
// button 8.
constexpr int z17_button = family_count;
constexpr int search_button = family_count + 1;

// The completion message covers the progress box.
constexpr int completion_row = 10;

void show_r520_warning() {
  constexpr per_language<rectangle> panel{{11, 2, 69, 23}, {5, 2, 75, 23}, {5, 2, 75, 25}};
  const std::span<const text> lines = comms_err5.current();
  display_menu(panel.current(), 0, std::vector<std::string_view>(lines.begin(), lines.end()));
  repaint_page();
}

// After an attempt that found nothing. True if the user wants to search everywhere.
bool offer_search() {
  if (family_is(R520)) show_r520_warning();
  if (display_error_mesg(comms_err2, 1) != retry_button) return false;
  please_wait();
  return true;
}

outcome upload(partner& unit) {
  const outcome result = read_instrument_data(unit);
  unit.link.exit_low_level();
  return result;
}

outcome download(partner& unit) {
  const outcome result = write_instrument_data(unit);
  if (result == outcome::done) confirm_box(completion_row, DLG_SEND_DONE, dialog_form::info);
  unit.link.exit_low_level();
  return result;
}

// These two are false if the user gives up.
bool connect_for_receive(connection& link) {
  display_help(progress_kind::preparing_to_read);
  for (search_mode search = search_mode::where_last_found; !link.establish_comms(search);) {
    if (!offer_search()) return false;
    search = search_mode::everywhere;
  }
  return true;
}

// An instrument of another family leaves low-level mode before the message opens. Retry then
// repeats the kind of search in force, while a failed connection switches to searching everywhere.
bool connect_for_send(connection& link) {
  display_help(progress_kind::preparing_to_write);
  for (search_mode search = search_mode::where_last_found;;) {
    const bool connected = link.establish_comms(search);
    if (connected && link.iv == cparms.product_code) return true;
    link.exit_low_level();
    if (connected) {
      if (display_error_mesg(comms_err3, 2) != retry_button) return false;
    } else {
      if (!offer_search()) return false;
      search = search_mode::everywhere;
    }
  }
}

}  // namespace

void check_for_instrument_connected(connection& link) {
  for (search_mode search = search_mode::where_last_found;; search = search_mode::everywhere) {
    if (link.establish_comms(search)) {
      if (partner unit(link); upload(unit) == outcome::done) return;
    }

    link.forget_variant();
    const int choice = display_error_mesg(comms_err4, 1);
    if (choice != search_button) {
      // The Z17 runs as an R240 with `z17` set; its choice, 7, must not index listed_families.
      z17 = choice == z17_button;
      link.iv = z17 ? R240 : listed_families[choice];
      return load_family_defaults(link.iv);
    }
    please_wait();
  }
}

void instrument_to_configurator(connection& link) {
  if (confirm_box(dialog_row, DLG_RECEIVE) != DLG_OK) return;
  while (connect_for_receive(link)) {
    partner unit(link);
    const outcome result = upload(unit);
    if (result == outcome::done) confirm_box(completion_row, DLG_RECEIVE_DONE, dialog_form::info);
    // Only a failed transfer is offered again. A retry connects afresh and builds a new partner.
    if (result != outcome::failed || !offer_retry(unit)) return;
  }
}

void write_recipe(connection& link) {
  if (confirm_box(dialog_row, DLG_SEND) != DLG_OK || !connect_for_send(link)) return;
  partner unit(link);  // One send serves one unit, however many Retries it takes.
  for (outcome result = download(unit); result == outcome::failed && offer_retry(unit);) {
    display_help(progress_kind::preparing_to_write);
    // If the unit is not found again, `result` stays failed and the loop asks once more.
    if (unit.find_again()) result = download(unit);
  }
}

}  // namespace confr350
