#pragma once
// WindowModeOption: full screen as a borderless window at the display's native size, or a
// maximised window. Quitting the game leaves the display mode windowed.
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/enum_setting_option.h"

namespace NewUIManager::OptionsManager {

class WindowModeOption : public EnumSettingOption<WindowMode> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    WindowMode preset = WindowMode::Windowed;
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  std::vector<OptionLabel> optionLabels;

  void ApplyWindowMode(WindowMode mode);

  void Start() override;
  void OnApplicationQuit() override;

  static void Reflect(engine::TypeBuilder<WindowModeOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  // The native resolution in the borderless full-screen mode; a display of 0x0 is skipped with a
  // warning.
  void ApplyNativeResolution();
};

}  // namespace NewUIManager::OptionsManager
