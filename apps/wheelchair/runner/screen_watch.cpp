/*
 * Subscribes to the show event of the screens in the manager's list and keeps each reference
 * beside its listener token, the list that Shows searches and Detach unsubscribes from. Until
 * Attach has run with a manager present, Shows answers false for any name.
 */
#include "runner/screen_watch.h"

#include "engine/core/game_object.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/ui_manager_new.h"

namespace wheelchair {

std::string ScreenWatch::NameOf(const NewUIManager::BaseUIScreen& screen) {
  const engine::GameObject* root = screen.Root();
  return root != nullptr ? root->name() : screen.gameObject().name();
}

void ScreenWatch::Attach(std::function<void(const std::string& name)> onShown) {
  // Attaching again replaces the earlier listeners, so one show is not reported twice.
  Detach();
  const NewUIManager::UIManagerNew* manager = NewUIManager::UIManagerNew::instance.get();
  if (manager == nullptr) return;
  for (const auto& ref : manager->allScreens) {
    NewUIManager::BaseUIScreen* screen = ref.get();
    if (screen == nullptr) continue;
    const std::string name = NameOf(*screen);
    // The callback carries the name as it was at Attach, whereas Shows reads it afresh.
    watched_.push_back({ref, screen->OnScreenShowEvent.AddListener([onShown, name] { onShown(name); })});
  }
}

void ScreenWatch::Detach() {
  for (Watched& w : watched_) {
    if (NewUIManager::BaseUIScreen* screen = w.screen.get()) screen->OnScreenShowEvent.RemoveListener(w.token);
  }
  watched_.clear();
}

bool ScreenWatch::Shows(const std::string& name) const {
  for (const Watched& w : watched_) {
    const NewUIManager::BaseUIScreen* screen = w.screen.get();
    if (screen != nullptr && screen->IsVisible() && NameOf(*screen) == name) return true;
  }
  return false;
}

}  // namespace wheelchair
