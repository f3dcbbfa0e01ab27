#pragma once
// LanguageOptionPrefab: one language of the language picker: its locale, its button (whose style
// record holds the language's icon) and an outline shown while it is the chosen one. A click on
// it chooses its language through the picker.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/locale.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/sprite.h"

namespace NewUIManager {

class ButtonSettingsUI;
class LanguageSelectionManager;

class LanguageOptionPrefab : public engine::Behaviour, public engine::ui::IPointerClickHandler {
 public:
  // --- authoring data
  engine::Ref<engine::localization::Locale> Locale;
  // The option's button; the one on its own object when unset.
  engine::Ref<ButtonSettingsUI> thisButton;
  engine::Ref<engine::ui::Image> borderSelected;
  // Set by the picker's set-up.
  engine::Ref<LanguageSelectionManager> manager;

  // The icon of the button's style record.
  engine::ui::Sprite* Icon() const;
  ButtonSettingsUI* ThisButton();

  void SetColor(engine::Color color);
  // The outline image is enabled or disabled; the object stays active.
  void ShowOutline();
  void HideOutline();

  void OnPointerClick(engine::ui::PointerEventData& data) override;

  static void Reflect(engine::TypeBuilder<LanguageOptionPrefab>& t);
};

}  // namespace NewUIManager
