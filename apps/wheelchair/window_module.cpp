// The window module's entry: the program finds it by name once the module is loaded (see
// game_window.h).
#include <string>
#include <type_traits>

#include "game_window.h"
#include "window_run.h"

extern "C" __attribute__((visibility("default"))) wheelchair::GameWindow* wheelchair_open_window(
    wheelchair::GameSession& session, const wheelchair::WindowPlan& plan, std::string& error) {
  auto opened = wheelchair::WindowRun::Open(session, plan);
  if (!opened) {
    error = opened.message();
    return nullptr;
  }
  return std::move(opened).value().release();
}

// The entry's type is the one the program calls it through.
static_assert(std::is_same_v<decltype(&wheelchair_open_window), wheelchair::OpenWindowFunction>);
