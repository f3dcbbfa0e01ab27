#pragma once
// A light: what it emits. Where it points is its object's rotation (a directional light shines
// along its transform's forward axis).
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Behaviour {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  // Multiplier of the light's contribution to indirect (bounced) lighting.
  float bounceIntensity = 1.0f;
  // When on, the colour is tinted by colorTemperature (kelvin).
  bool useColorTemperature = false;
  float colorTemperature = 6570.0f;
  float range = 10.0f;      // metres, point and spot lights
  float spotAngle = 30.0f;  // degrees, spot lights
  LightShadows shadows = LightShadows::None;

  static void Reflect(TypeBuilder<Light>& t);
};

}  // namespace engine
