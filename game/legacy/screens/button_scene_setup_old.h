#pragma once
// Binds a legacy button to one of the legacy manager's navigation actions (or to a function the
// screen gives), by its authored `loadSceneType`. The navigation bindings go when the button's
// object is destroyed.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "legacy/screens/legacy_ui_enums.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace OldUIManager {

class ButtonSceneSetupOld final : public engine::Behaviour {
 public:
  LoadSceneType loadSceneType = LoadSceneType::NextScene;
  // Authoring data; no operation reads them.
  std::string buttonText;
  engine::Ref<engine::ui::Label> buttonTextTmp;
  engine::Ref<engine::ui::Button> getButton;

  // Adds the click action of `loadSceneType` (`Other`: `function`, when given).
  void StartSetup(std::function<void()> function = {});
  // Changes the type before binding (the screens set `Other` for their own actions).
  void SetType(LoadSceneType type) { loadSceneType = type; }
  engine::ui::Button* GetButton() const;

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ButtonSceneSetupOld>& t);

 private:
  engine::ListenerToken navigation_;
};

}  // namespace OldUIManager
