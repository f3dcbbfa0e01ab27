/*
 * Registers the light's fields for reflection, each under a name given as a string, so renaming a
 * member does not by itself change its reflected name.
 */
#include "engine/render/light.h"

#include "engine/core/type_registry.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& t) {
  t.Field("type", &Light::type);
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
  t.Field("bounceIntensity", &Light::bounceIntensity);
  t.Field("useColorTemperature", &Light::useColorTemperature);
  t.Field("colorTemperature", &Light::colorTemperature);
  t.Field("range", &Light::range);
  t.Field("spotAngle", &Light::spotAngle);
  t.Field("shadows", &Light::shadows);
}

}  // namespace engine
