#pragma once
// ToggleOptionReference: one state button of an on/off widget; its background shows while its
// state is the setting's.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace NewUIManager::OptionsManager {

class ToggleOptionReference : public engine::Behaviour {
 public:
  // --- authoring data
  engine::Color activeTextColor = engine::Color::white();
  engine::Color disableTextColor = engine::Color::gray();
  engine::Ref<engine::ui::Label> stateTextTmp;
  engine::Ref<engine::ui::Image> bgActive;
  engine::Ref<engine::ui::Button> toggleStateButton;

  void SetState(bool active);
  void SetLabel(const std::string& text);
  void TrueState() { SetState(true); }
  void FalseState() { SetState(false); }

  static void Reflect(engine::TypeBuilder<ToggleOptionReference>& t);
};

}  // namespace NewUIManager::OptionsManager
