/*
 * Exposes the environment asset's values to authoring, plus one operation that restores two water
 * colours. ResetColor changes the asset alone; EnvironmentManager has to apply it again before the
 * water material receives the colours.
 */
#include "tenlevels/environment/environment_data.h"

#include "engine/core/type_registry.h"

namespace Environment {

void EnvironmentData::ResetColor() {
  // These values repeat the member defaults in the header; change both together, or a reset asset
  // will differ from a new one.
  waterShallowColor = engine::Color(0.588f, 0.855f, 1.0f, 1.0f);
  waterDeepColor = engine::Color(0.0f, 0.604f, 0.863f, 0.984f);
}

void EnvironmentData::Reflect(engine::TypeBuilder<EnvironmentData>& t) {
  t.Field("skyboxMaterial", &EnvironmentData::skyboxMaterial);
  t.Field("directionalColor", &EnvironmentData::directionalColor);
  t.Field("primaryIntensity", &EnvironmentData::primaryIntensity);
  t.Field("secondaryIntensity", &EnvironmentData::secondaryIntensity);
  t.Field("bounceIntensity", &EnvironmentData::bounceIntensity);
  t.Field("primaryLightRotation", &EnvironmentData::primaryLightRotation);
  t.Field("enableFog", &EnvironmentData::enableFog);
  // The mode decides which values EnvironmentManager uses: the start and end distances for Linear,
  // the density for the two exponential modes.
  t.Field("fogMode", &EnvironmentData::fogMode);
  t.Field("fogColor", &EnvironmentData::fogColor);
  t.Field("fogStartDistance", &EnvironmentData::fogStartDistance);
  t.Field("fogEndDistance", &EnvironmentData::fogEndDistance);
  t.Field("fogDensity", &EnvironmentData::fogDensity);
  t.Field("waterLiteShaderColor", &EnvironmentData::waterLiteShaderColor);
  t.Field("waterShallowColor", &EnvironmentData::waterShallowColor);
  t.Field("waterDeepColor", &EnvironmentData::waterDeepColor);
  // Selects among the colours below: sky, equator and ground for Trilight, ambientColor for Flat,
  // none of them for Skybox.
  t.Field("ambientSource", &EnvironmentData::ambientSource);
  t.Field("ambientSkyColor", &EnvironmentData::ambientSkyColor);
  t.Field("ambientEquatorColor", &EnvironmentData::ambientEquatorColor);
  t.Field("ambientGroundColor", &EnvironmentData::ambientGroundColor);
  t.Field("ambientColor", &EnvironmentData::ambientColor);
  t.Field("ambientIntensity", &EnvironmentData::ambientIntensity);
  t.Operation("ResetColor", &EnvironmentData::ResetColor);
}

}  // namespace Environment
