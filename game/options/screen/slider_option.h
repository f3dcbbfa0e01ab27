#pragma once
// SliderOption: the slider of an int or float setting, with its value shown beside it. Moving it
// sets the setting (applied and saved) and ticks at most every `playCooldown` seconds of real
// time; two clicks on the widget within `doubleClickThreshold` seconds restore the default.
#include "audio/audio_clip_element.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "options/screen/base_setting_option_prefab.h"

namespace NewUIManager::OptionsManager {

class SliderOption : public BaseSettingOptionPrefab, public engine::ui::IPointerClickHandler {
 public:
  // --- authoring data
  engine::Ref<engine::ui::Label> optionTitle;
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Label> valueLabel;
  float doubleClickThreshold = 0.3f;  // seconds of real time
  float playCooldown = 0.15f;         // seconds of real time
  GlobalAudio::AudioClipElement audioSFX;

  double lastClickTime = 0.0;  // seconds of real time
  int clickCount = 0;
  double lastPlayTime = 0.0;   // seconds of real time
  engine::Ref<SettingOptionBase> option;
  bool isInt = false;

  // A setting whose value is neither an int nor a float is logged and the widget stays unbound.
  void Initialize(SettingOptionBase* setting) override;
  void RefreshUI() override;
  void OnSliderChanged(float newValue);
  void UpdateLabel(float value);
  void OnPointerClick(engine::ui::PointerEventData& data) override;

  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<SliderOption>& t);

 private:
  engine::ListenerToken sliderToken_;
};

}  // namespace NewUIManager::OptionsManager
