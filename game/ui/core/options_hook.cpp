/*
 * Holds one shared callback in a function-local static, built on first use whatever the order of
 * static initialisers, and falls back to the screen manager when it is empty.
 */
#include "ui/core/options_hook.h"

#include <utility>

#include "engine/core/static_reset.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
const bool g_reset = engine::RegisterStaticReset([] { Hook() = nullptr; });
}  // namespace

void OptionsHook::Set(std::function<void()> open) {
  (void)g_reset;
  Hook() = std::move(open);
}

bool OptionsHook::IsSet() { return static_cast<bool>(Hook()); }

void OptionsHook::Open() {
  if (const std::function<void()>& hook = Hook()) {
    hook();
    return;
  }
  UIManagerNew* manager = UIManagerNew::instance.get();
  // ShowOptions logs an error without an options screen, so that case is tested first to stay
  // silent.
  if (manager != nullptr && manager->OptionsMenuManager() != nullptr) manager->ShowOptions();
}

}  // namespace NewUIManager
