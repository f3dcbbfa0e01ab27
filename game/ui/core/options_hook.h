#pragma once
// OptionsHook: what the options buttons of the screens open. The options screen fills it; until
// then a button opens the screen manager's options screen when it has one, and otherwise does
// nothing, silently (a game without options logs nothing per click).
#include <functional>

namespace NewUIManager {

class OptionsHook {
 public:
  OptionsHook() = delete;

  // Replaces what the buttons open (an empty function: back to the default).
  static void Set(std::function<void()> open);
  static bool IsSet();
  // The hook, or the default.
  static void Open();
};

}  // namespace NewUIManager
