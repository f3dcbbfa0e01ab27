#pragma once
// The look of one level at one difficulty: sky, fog, directional and ambient light, water.
// Colours are linear RGBA in 0..1; the light rotation is Euler angles in degrees.
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace Environment {

class EnvironmentData final : public engine::DataAsset {
 public:
  engine::Ref<engine::Material> skyboxMaterial;
  engine::Color directionalColor{1.0f, 1.0f, 1.0f, 1.0f};
  float primaryIntensity = 1.0f;
  float secondaryIntensity = 0.5f;
  float bounceIntensity = 1.0f;
  engine::Vector3 primaryLightRotation{45.0f, 145.0f, 0.0f};
  bool enableFog = true;
  engine::FogMode fogMode = engine::FogMode::Linear;
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStartDistance = 5.0f;  // metres
  float fogEndDistance = 200.0f;  // metres
  float fogDensity = 0.01f;       // per metre
  engine::Color waterLiteShaderColor{0.588f, 0.855f, 1.0f, 1.0f};
  engine::Color waterShallowColor{0.588f, 0.855f, 1.0f, 1.0f};
  engine::Color waterDeepColor{0.0f, 0.604f, 0.863f, 0.984f};
  engine::AmbientMode ambientSource = engine::AmbientMode::Trilight;
  engine::Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  engine::Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  engine::Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  engine::Color ambientColor{0.212f, 0.227f, 0.259f, 1.0f};
  float ambientIntensity = 1.0f;

  // Puts the two water colours back to the stock look; the lite-shader colour is left alone.
  void ResetColor();

  static void Reflect(engine::TypeBuilder<EnvironmentData>& t);
};

}  // namespace Environment
