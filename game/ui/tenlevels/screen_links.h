#pragma once
// What the in-game screens share: the ten-levels mode found through the screen manager, and
// button bindings that outlive neither the button nor the object they call.
#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "ui/widgets/button_settings_ui.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class UIManagerNew;

// The ten-levels mode registered with the screen manager's game manager; null (the registry logs
// why) when there is none.
GameManager::TenLevelsManager::TenLevelsGameMode* TenLevelsModeOf(const UIManagerNew* manager);

// Binds the button (when there is one) to `callback`.
inline void BindButton(const engine::Ref<ButtonSettingsUI>& button, std::function<void()> callback) {
  if (ButtonSettingsUI* settings = button.get()) settings->SetupButton(std::move(callback));
}

// Binds the button to `target`'s `method`; once the target is destroyed the click does nothing.
template <class T>
void BindButton(const engine::Ref<ButtonSettingsUI>& button, T* target, void (T::*method)()) {
  if (target == nullptr) return;
  BindButton(button, [self = engine::Ref<T>(target), method] {
    if (T* live = self.get()) (live->*method)();
  });
}

}  // namespace NewUIManager
