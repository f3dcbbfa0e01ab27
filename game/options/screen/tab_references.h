#pragma once
// TabReferences: the button of one tab of the options screen, coloured as the active tab or not.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace OptionsManager {

class TabReferences : public engine::Behaviour {
 public:
  // --- authoring data
  engine::Color activeTextColor = engine::Color::white();
  engine::Color disableTextColor = engine::Color::gray();
  engine::Color activeBgColor = engine::Color::white();
  engine::Color disableBgColor = engine::Color::gray();
  engine::Ref<engine::ui::Label> tabNameTmp;
  engine::Ref<engine::ui::Image> bgActive;
  engine::Ref<engine::ui::Button> tabButton;

  // The background and label in the active colours, or in the others.
  void SetState(bool active);
  void SetLabel(const std::string& text);
  void TrueState() { SetState(true); }
  void FalseState() { SetState(false); }

  static void Reflect(engine::TypeBuilder<TabReferences>& t);
};

}  // namespace OptionsManager
