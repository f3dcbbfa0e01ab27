/*
 * Ties a slider to a numeric setting in both directions: Initialize chooses the range and number
 * kind and then subscribes, OnSliderChanged writes each move to the setting, and RefreshUI copies
 * the setting back to the slider. `isInt` decides both the type written and the label's format, so
 * it is settled before the first label update. The sound cooldown and the double-click test read
 * the unscaled clock, so a changed time scale does not affect them.
 */
#include "options/screen/slider_option.h"

#include "audio/audio_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_engine.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option_base.h"
#include "options/screen/option_title.h"

namespace NewUIManager::OptionsManager {

void SliderOption::Reflect(engine::TypeBuilder<SliderOption>& t) {
  t.Base<BaseSettingOptionPrefab>();
  t.Field("optionTitle", &SliderOption::optionTitle);
  t.Field("slider", &SliderOption::slider);
  t.Field("valueLabel", &SliderOption::valueLabel);
  t.Field("doubleClickThreshold", &SliderOption::doubleClickThreshold);
  t.Field("playCooldown", &SliderOption::playCooldown);
  t.Field("audioSFX", &SliderOption::audioSFX);
}

void SliderOption::Initialize(SettingOptionBase* setting) {
  BaseSettingOptionPrefab::Initialize(setting);
  option = setting;
  if (setting == nullptr) return;
  FollowTitle(*setting, *this, optionTitle.get());
  const SettingValue value = setting->GetValue();
  if (!value.IsInt() && !value.IsFloat()) {
    engine::LogError("SliderOption '" + setting->Key() + "' precisa ser do tipo int ou float.", setting);
    return;
  }
  // Without a range the value's type decides: an int gets 0 to 100 in whole steps, a float 0 to 1.
  // An IRangeOption replaces both ends, and its ShowDecimals replaces the type test, so a float
  // setting that shows no decimals moves in whole numbers.
  isInt = value.IsInt();
  bool wholeNumbers = isInt;
  float min = 0.0f;
  float max = isInt ? 100.0f : 1.0f;
  if (const auto* range = dynamic_cast<const IRangeOption*>(setting)) {
    min = range->Min();
    max = range->Max();
    isInt = !range->ShowDecimals();
    wholeNumbers = isInt;
  }
  engine::ui::Slider* s = slider.get();
  if (s == nullptr) return;
  // The range goes in before the value, so the value meets this setting's limits and not the ones
  // the prefab came with. The label then reads the slider back and shows what the slider kept.
  s->set_wholeNumbers(wholeNumbers);
  s->set_minValue(min);
  s->set_maxValue(max);
  s->set_value(value.ToFloat().value_or(0.0f));
  UpdateLabel(s->value());
  // Bound only now: building the widget changes no setting.
  sliderToken_ = s->onValueChanged.AddListener(*this, [this](float v) { OnSliderChanged(v); });
}

void SliderOption::OnSliderChanged(float newValue) {
  // In whole-number mode the value is rounded before it is stored, so 41.6 is written as the int
  // 42. Without a setting only this write is skipped.
  if (SettingOptionBase* setting = option.get()) {
    setting->SetValue(isInt ? SettingValue::Of(static_cast<std::int32_t>(engine::Mathf::RoundToInt(newValue)))
                            : SettingValue::Of(newValue));
  }
  UpdateLabel(newValue);
  const double now = engine::Time::unscaledTimeAsDouble();
  // At the default cooldown of 0.15, changes at 10.00 (sounded), 10.10 and 10.16 sound at the
  // first and third only. The time is kept even when there is no audio manager.
  if (audioSFX.clip && now - lastPlayTime >= static_cast<double>(playCooldown)) {
    if (GlobalAudio::AudioManager* audio = GlobalAudio::AudioManager::instance.get()) {
      audio->UI().PlayAudioClipElement(&audioSFX, false);
    }
    lastPlayTime = now;
  }
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) {
    if (engine::Status updated = layout->ForceUpdateLayout(); !updated) engine::LogWarning(updated.message(), this);
  }
}

void SliderOption::UpdateLabel(float value) {
  engine::ui::Label* label = valueLabel.get();
  if (label == nullptr) return;
  // Rounds as the write to the setting does, so 41.6 reads "42"; in decimal mode 0.5 reads "0.50".
  label->set_text(isInt ? std::to_string(engine::Mathf::RoundToInt(value)) : engine::Format("{0:0.00}", value));
}

void SliderOption::OnPointerClick(engine::ui::PointerEventData&) {
  const double now = engine::Time::unscaledTimeAsDouble();
  // Each click is measured against the one before it. With a threshold of 0.3, a click at 5.0
  // after a long gap sets the count to 1 and one at 5.2 makes it 2, which restores the default and
  // clears the count. A third quick click therefore begins a new pair.
  if (now - lastClickTime <= static_cast<double>(doubleClickThreshold)) {
    ++clickCount;
    if (clickCount == 2) {
      if (SettingOptionBase* setting = option.get()) setting->RestoreDefault();
      clickCount = 0;
    }
  } else {
    clickCount = 1;
  }
  lastClickTime = now;
}

void SliderOption::RefreshUI() {
  SettingOptionBase* setting = option.get();
  engine::ui::Slider* s = slider.get();
  if (setting == nullptr || s == nullptr) return;
  // A value that differs raises the slider's change, which sets the setting once more.
  s->set_value(setting->GetValue().ToFloat().value_or(0.0f));
  // Needed even though a change updates the label too: an equal value raises no change, so
  // OnSliderChanged would not run.
  UpdateLabel(s->value());
}

void SliderOption::OnDestroy() {
  // The token is empty when Initialize returned before binding, and then there is nothing to
  // remove. Only this widget's own listener is taken off the slider.
  if (sliderToken_) {
    if (engine::ui::Slider* s = slider.get()) s->onValueChanged.RemoveListener(sliderToken_);
  }
}

}  // namespace NewUIManager::OptionsManager
