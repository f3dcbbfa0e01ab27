#pragma once
// Scene-wide lighting state that a renderer reads: fog, ambient light, the sky material and
// the environment-lighting refresh requests. One per runtime, created on first use.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"

namespace engine {

class Material;

// Distance fog falloff. The values match the authoring data's numbers.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Where ambient light comes from. Trilight is the sky/equator/ground gradient.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// Member names ("Linear", "Trilight"), also for values the registry does not know.
std::string FogModeName(FogMode mode);
std::string AmbientModeName(AmbientMode mode);

class RenderSettings final : public RuntimeService {
 public:
  explicit RenderSettings(Runtime&) {}
  // The settings of the current runtime.
  static RenderSettings& Current();

  // Fog: distances in metres for Linear, density per metre for the exponential modes.
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;

  // Ambient light. Flat uses ambientLight; Trilight the three gradient colours.
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  float ambientIntensity = 1.0f;

  // The sky material; empty draws no sky.
  Ref<Material> skybox;

  // Asks the renderer to recompute ambient and reflection lighting from the sky.
  void UpdateEnvironment() { ++environmentUpdates_; }
  int environmentUpdateCount() const { return environmentUpdates_; }

 private:
  int environmentUpdates_ = 0;
};

// The usual spelling of the environment refresh.
namespace DynamicGI {
inline void UpdateEnvironment() { RenderSettings::Current().UpdateEnvironment(); }
}  // namespace DynamicGI

}  // namespace engine
