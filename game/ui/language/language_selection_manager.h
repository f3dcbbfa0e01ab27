#pragma once
// LanguageSelectionManager: the language picker, a screen listing the offered languages. At
// start-up (its one-time set-up, before any screen shows) it chooses the stored language, else
// the device's, else the first offered, and every choice is stored under "selectedLocaleCode".
// It opens and closes itself (its open and close buttons call its own Show and Hide), outside the
// screen manager's navigation.
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "ui/core/base_ui_screen.h"

namespace NewUIManager {

class ButtonSettingsUI;
class LanguageOptionPrefab;

class LanguageSelectionManager : public BaseUIScreen {
 public:
  static constexpr std::string_view KvqKey = "selectedLocaleCode";

  // --- authoring data
  // Given to every option's outline.
  engine::Color outlineColor = engine::Color::white();
  std::vector<engine::Ref<LanguageOptionPrefab>> languageOptionList;
  // Opens the picker; shows the chosen language's icon.
  engine::Ref<ButtonSettingsUI> openOptionsButton;
  engine::Ref<ButtonSettingsUI> closeButton;

  // --- state
  engine::Ref<LanguageOptionPrefab> selectedElement;

  LanguageOptionPrefab* SelectedElement() const;

  // Binds the buttons, sets the options up and chooses the language of this start.
  void AwakeSetup() override;
  // Chooses `clicked`'s language: outline, selected locale (every localized text follows), the
  // stored code and the open button's icon.
  void OnOptionClicked(LanguageOptionPrefab* clicked);

  static void Reflect(engine::TypeBuilder<LanguageSelectionManager>& t);

 private:
  LanguageOptionPrefab* OptionWithCode(std::string_view code) const;
  LanguageOptionPrefab* FirstOption() const;
};

}  // namespace NewUIManager
