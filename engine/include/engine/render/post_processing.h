#pragma once
// Post-processing: a Volume in the scene carries a profile of effects (bloom, colour
// adjustments, channel mixer) that the renderer applies to the 3D picture before the UI is
// drawn. Each effect is in the profile or not (`present`), is switched by `active`, and each of
// its parameters has a value and an override flag: a parameter whose override is off renders
// its default, whatever its value says.
//
// The renderer blends the enabled global volumes by weight in priority order (higher last);
// the game uses one.
#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"

namespace engine {

struct FloatParameter {
  FloatParameter() = default;
  explicit FloatParameter(float defaultValue) : value(defaultValue), defaultValue_(defaultValue) {}
  float value = 0.0f;
  bool overrideState = false;

  // What the renderer uses: the value when overridden, else the default.
  float resolved() const { return overrideState ? value : defaultValue_; }
  float defaultValue() const { return defaultValue_; }
  void Override(float v) {
    value = v;
    overrideState = true;
  }

  static void Reflect(TypeBuilder<FloatParameter>& t);

 private:
  float defaultValue_ = 0.0f;
};

struct ColorParameter {
  ColorParameter() = default;
  explicit ColorParameter(Color defaultValue) : value(defaultValue), defaultValue_(defaultValue) {}
  Color value = Color::white();
  bool overrideState = false;

  Color resolved() const { return overrideState ? value : defaultValue_; }
  Color defaultValue() const { return defaultValue_; }
  void Override(Color v) {
    value = v;
    overrideState = true;
  }

  static void Reflect(TypeBuilder<ColorParameter>& t);

 private:
  Color defaultValue_ = Color::white();
};

// Bright parts of the picture glow: pixels above `threshold` (linear brightness) spread by
// `scatter` (0 tight to 1 wide) and are added back scaled by `intensity` and tinted.
struct Bloom {
  bool present = false;
  bool active = true;
  FloatParameter intensity{0.0f};
  FloatParameter threshold{0.9f};
  FloatParameter scatter{0.7f};
  ColorParameter tint{Color::white()};

  static void Reflect(TypeBuilder<Bloom>& t);
};

// Exposure in stops, contrast and saturation from -100 to 100 (0 leaves the picture alone), hue
// shift in degrees from -180 to 180, and a colour filter multiplied in.
struct ColorAdjustments {
  bool present = false;
  bool active = true;
  FloatParameter postExposure{0.0f};
  FloatParameter contrast{0.0f};
  ColorParameter colorFilter{Color::white()};
  FloatParameter hueShift{0.0f};
  FloatParameter saturation{0.0f};

  static void Reflect(TypeBuilder<ColorAdjustments>& t);
};

// Each output channel as a mix of the input channels, in percent (-200 to 200): the default
// leaves every channel as it is.
struct ChannelMixer {
  bool present = false;
  bool active = true;
  FloatParameter redOutRedIn{100.0f};
  FloatParameter redOutGreenIn{0.0f};
  FloatParameter redOutBlueIn{0.0f};
  FloatParameter greenOutRedIn{0.0f};
  FloatParameter greenOutGreenIn{100.0f};
  FloatParameter greenOutBlueIn{0.0f};
  FloatParameter blueOutRedIn{0.0f};
  FloatParameter blueOutGreenIn{0.0f};
  FloatParameter blueOutBlueIn{100.0f};

  static void Reflect(TypeBuilder<ChannelMixer>& t);
};

class VolumeProfile final : public DataAsset {
 public:
  Bloom bloom;
  ColorAdjustments colorAdjustments;
  ChannelMixer channelMixer;

  // The effect when the profile has it, else null.
  template <class T>
  T* TryGet();

  static void Reflect(TypeBuilder<VolumeProfile>& t);
};

template <>
inline Bloom* VolumeProfile::TryGet<Bloom>() {
  return bloom.present ? &bloom : nullptr;
}
template <>
inline ColorAdjustments* VolumeProfile::TryGet<ColorAdjustments>() {
  return colorAdjustments.present ? &colorAdjustments : nullptr;
}
template <>
inline ChannelMixer* VolumeProfile::TryGet<ChannelMixer>() {
  return channelMixer.present ? &channelMixer : nullptr;
}

class Volume final : public Behaviour {
 public:
  bool isGlobal = true;
  float weight = 1.0f;    // 0 to 1
  float priority = 0.0f;  // higher is applied later
  Ref<VolumeProfile> sharedProfile;

  // The same object as sharedProfile: profiles are shared assets here, so changing the
  // volume's profile changes every volume that uses it.
  VolumeProfile* profile() const { return sharedProfile.get(); }

  static void Reflect(TypeBuilder<Volume>& t);
};

// What the renderer applies this frame: the enabled global volumes' effects, blended.
struct PostProcessState {
  bool bloom = false;
  float bloomIntensity = 0.0f;
  float bloomThreshold = 0.9f;
  float bloomScatter = 0.7f;
  Color bloomTint = Color::white();
  bool colorAdjustments = false;
  float postExposure = 0.0f;
  float contrast = 0.0f;
  Color colorFilter = Color::white();
  float hueShift = 0.0f;
  float saturation = 0.0f;
  bool channelMixer = false;
  // Rows are output channels (red, green, blue), columns input channels; 1 is 100 %.
  float mixer[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// Gathers the volumes of the current runtime's loaded scenes.
PostProcessState GatherPostProcessState();

}  // namespace engine
