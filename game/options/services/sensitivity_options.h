#pragma once
// The four look-sensitivity sliders: multipliers handed unchanged to the game manager's
// sensitivity holder, which the player camera reads every frame. The mouse, mobile and gamepad
// settings write the value of their own name. The gamepad interface sensitivity has no look
// value to drive: it is stored, shown and restored like the others, and its apply keeps the
// value for the interface without writing any look sensitivity.
#include "engine/core/type_builder_fwd.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option.h"

namespace GameManager {
class ControllerManager;
}

namespace NewUIManager::OptionsManager {

class SensitivityOption : public SettingOption<float>, public IRangeOption {
 public:
  // --- authoring data
  float min = 0.0f;
  float max = 1.5f;
  bool showDecimals = true;

  float Min() const override { return min; }
  float Max() const override { return max; }
  bool ShowDecimals() const override { return showDecimals; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<SensitivityOption>& t);

 protected:
  SensitivityOption() = default;
  virtual void OnApplySensitivity(float value) = 0;
  // The game manager's sensitivity holder, or null with `missingMessage` logged as an error.
  GameManager::ControllerManager* Controllers(const char* missingMessage) const;
};

class MouseSensitivityOption final : public SensitivityOption {
 public:
  static void Reflect(engine::TypeBuilder<MouseSensitivityOption>& t);

 protected:
  void OnApplySensitivity(float value) override;
};

class MobileSensitivityOption final : public SensitivityOption {
 public:
  static void Reflect(engine::TypeBuilder<MobileSensitivityOption>& t);

 protected:
  void OnApplySensitivity(float value) override;
};

class GamepadSensitivityOption final : public SensitivityOption {
 public:
  static void Reflect(engine::TypeBuilder<GamepadSensitivityOption>& t);

 protected:
  void OnApplySensitivity(float value) override;
};

class GamepadInterfaceSensitivityOption final : public SensitivityOption {
 public:
  // The value last applied, for the interface's gamepad navigation.
  float AppliedSensitivity() const { return appliedSensitivity_; }

  static void Reflect(engine::TypeBuilder<GamepadInterfaceSensitivityOption>& t);

 protected:
  void OnApplySensitivity(float value) override { appliedSensitivity_ = value; }

 private:
  float appliedSensitivity_ = 0.0f;
};

}  // namespace NewUIManager::OptionsManager
