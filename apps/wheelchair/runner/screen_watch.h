#pragma once
// The game's screens as the runner sees them, each named by its root object ("Result", "Death",
// "Pause"...): which one shows now, and a callback each time one is shown.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace NewUIManager {
class BaseUIScreen;
}

namespace wheelchair {

class ScreenWatch {
 public:
  ScreenWatch() = default;
  ~ScreenWatch() { Detach(); }
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Listens to every screen the screen manager found at start-up (none without one).
  void Attach(std::function<void(const std::string& name)> onShown);
  void Detach();
  // Whether a screen of that name shows now.
  bool Shows(const std::string& name) const;

  // A screen's name: its root object's.
  static std::string NameOf(const NewUIManager::BaseUIScreen& screen);

 private:
  struct Watched {
    engine::Ref<NewUIManager::BaseUIScreen> screen;
    engine::ListenerToken token;
  };
  std::vector<Watched> watched_;
};

}  // namespace wheelchair
