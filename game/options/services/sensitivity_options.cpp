/*
 * Sends sensitivity settings to the controller manager along one shared path. Start registers a
 * callback with Init, and that callback calls the virtual OnApplySensitivity, where the concrete
 * class picks its setter. The mouse, mobile and gamepad classes look up their target through
 * Controllers at each apply and keep no pointer, so a game manager that appears later is found at
 * the next apply.
 */
#include "options/services/sensitivity_options.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void SensitivityOption::Reflect(engine::TypeBuilder<SensitivityOption>& t) {
  t.Base<SettingOption<float>>();
  t.Field("min", &SensitivityOption::min);
  t.Field("max", &SensitivityOption::max);
  t.Field("showDecimals", &SensitivityOption::showDecimals);
}
// The concrete types register no fields of their own; naming SensitivityOption as base links them
// to its `min`, `max` and `showDecimals`.
void MouseSensitivityOption::Reflect(engine::TypeBuilder<MouseSensitivityOption>& t) { t.Base<SensitivityOption>(); }
void MobileSensitivityOption::Reflect(engine::TypeBuilder<MobileSensitivityOption>& t) { t.Base<SensitivityOption>(); }
void GamepadSensitivityOption::Reflect(engine::TypeBuilder<GamepadSensitivityOption>& t) { t.Base<SensitivityOption>(); }
void GamepadInterfaceSensitivityOption::Reflect(engine::TypeBuilder<GamepadInterfaceSensitivityOption>& t) {
  t.Base<SensitivityOption>();
}

void SensitivityOption::Start() {
  Init([this](float value) { OnApplySensitivity(value); });
}

// The caller supplies the message, so the log tells which setting could not be applied. Callers
// must test for null before use.
GameManager::ControllerManager* SensitivityOption::Controllers(const char* missingMessage) const {
  GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
  if (manager == nullptr) {
    engine::LogError(missingMessage, this);
    return nullptr;
  }
  return &manager->ControllerManager();
}

void MouseSensitivityOption::OnApplySensitivity(float value) {
  if (auto* controllers = Controllers("ControllerManager não encontrado ao aplicar MouseSensitivity.")) {
    controllers->SetMouseSensitivity(value);
  }
}

void MobileSensitivityOption::OnApplySensitivity(float value) {
  if (auto* controllers = Controllers("ControllerManager não encontrado ao aplicar MobileSensitivity.")) {
    controllers->SetMobileSensitivity(value);
  }
}

void GamepadSensitivityOption::OnApplySensitivity(float value) {
  if (auto* controllers = Controllers("ControllerManager não encontrado ao aplicar GamepadSensitivity.")) {
    controllers->SetGamepadSensitivity(value);
  }
}

}  // namespace NewUIManager::OptionsManager
