/*
 * Runs the program from its first settings to a cleared screen. The hooks are set first, because
 * start-up already repaints a page through them. Then come the settings, the optional animated
 * title, the search for an instrument and the event loop. If program_ended is thrown during
 * start-up nothing more is done; if it is thrown later, the shutdown steps still run.
 */
#include "shell/application.h"

#include "link/instrument_commands.h"
#include "pages/page_display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "recipes/recipe_file.h"
#include "shell/critical_error.h"
#include "shell/event_loop.h"
#include "shell/title_page.h"
#include "shell/title_screen.h"
#include "ui/mouse.h"
#include "ui/primitives.h"
#include "ui/user_action.h"

namespace confr350 {
namespace {

// Hands the lower floors what they need from above.
void connect_floors() {
  host.retry_after_error = hhandler;
  repaint_page = [] { current_page == title_page ? draw_title_page() : display_page(current_page); };
  exit_legend_column = [] {
    return per_language<int>{eng_altx_scrinfo.x, fre_altx_scrinfo.x, ger_altx_scrinfo.x}.current();
  };
}

// False if the program was told to end meanwhile.
bool completes(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const program_ended&) {
    return false;
  }
}

void start_up() {
  load_settings();
  current_directory = working_directory();
  if (cs.title_screen != 0) draw_title_screen();
  repaint_page();
}

}  // namespace

void run_configurator() {
  connect_floors();
  if (!completes(start_up)) return;

  // Declared outside the guarded work, so that the last line can still use it after program_ended.
  connection link;
  init_mouse();
  show_mouse();
  completes([&link] {
    check_for_instrument_connected(link);
    current_page = io_page;
    run_event_loop(link);
  });

  hide_mouse();
  screen = {};
  link.comms_x_init();
}

}  // namespace confr350
