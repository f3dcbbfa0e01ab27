#pragma once
// IUIScreen: what every screen offers the screen manager.
#include "ui/core/screen_enums.h"

namespace engine {
class GameObject;
}

namespace NewUIManager {

class UIManagerNew;

class IUIScreen {
 public:
  virtual ~IUIScreen() = default;
  // The screen's root object, active while the screen is visible (null when unset).
  virtual engine::GameObject* Root() const = 0;
  virtual EScreenMode ScreenMode() const = 0;
  virtual void Initialize(UIManagerNew* manager) = 0;
  virtual void AwakeSetup() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ResetValues() = 0;
};

}  // namespace NewUIManager
