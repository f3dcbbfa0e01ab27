/*
 * Applies one EnvironmentData asset to the scene through the current render settings, the water
 * material and the listed lights. Start and SetEnvironmentData both lead to
 * ApplyEnvironmentSettings, which chooses the asset and passes it through the Setup steps in turn.
 * A step that lacks its skybox, water material or lights logs that and returns, and the others
 * still run. Removal of extra lights is optional and comes last. The skybox, fog and water steps
 * also record what they applied in members of the manager.
 */
#include "tenlevels/environment/environment_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/render/render_settings.h"

namespace Environment {

// The string has to match a property name of the water shader. If it does not, SetupWaterColors
// takes its baseColorKey branch and the deep colour is skipped as well.
const int EnvironmentManager::ShallowColorID = engine::Shader::PropertyToID("Color_F01C36BF");
const int EnvironmentManager::DeepColorID = engine::Shader::PropertyToID("Color_7D9A58EC");

void EnvironmentManager::Start() {
  if (applyOnStart) ApplyEnvironmentSettings();
}

// Passing null does not clear the look: the default asset is applied instead, or, if there is
// none, an error is logged and the scene stays as it was.
void EnvironmentManager::SetEnvironmentData(EnvironmentData* newData) {
  environmentData = newData;
  ApplyEnvironmentSettings();
}

EnvironmentData* EnvironmentManager::GetCurrentEnvironmentData() {
  if (environmentData) return environmentData.get();
  if (defaultEnvironmentData) {
    // The fallback is not stored in environmentData, so this warning comes back on each call until
    // an asset is assigned.
    engine::LogWarning("<color=yellow>[Environment]</color> Using default environment data", this);
    return defaultEnvironmentData.get();
  }
  engine::LogError("<color=red>[Environment]</color> No environment data assigned!", this);
  return nullptr;
}

void EnvironmentManager::ApplyEnvironmentSettings() {
  EnvironmentData* data = GetCurrentEnvironmentData();
  if (data == nullptr) return;
  SetupSkybox(*data);
  SetupFog(*data);
  SetupWaterColors(*data);
  SetupDirectionalLights(*data);
  SetupAmbientLighting(*data);
  if (removeExtraDirectionalLights) RemoveExtraDirectionalLights();
  engine::Log("<color=green>[Environment]</color> Environment settings applied: " + data->name(), this);
}

void EnvironmentManager::SetupSkybox(const EnvironmentData& data) {
  engine::Material* sky = data.skyboxMaterial.get();
  if (sky == nullptr) {
    engine::LogWarning("<color=yellow>[Environment]</color> No skybox material assigned", this);
    // The previous skybox stays in place, and currentSkybox goes on naming the last one applied.
    return;
  }
  auto& settings = engine::RenderSettings::Current();
  settings.skybox = sky;
  currentSkybox = sky;
  // Has to follow the assignment above, so that the update works from the new sky.
  settings.UpdateEnvironment();
  engine::Log("<color=blue>[Environment]</color> Skybox applied: " + sky->name(), this);
}

void EnvironmentManager::SetupFog(const EnvironmentData& data) {
  auto& settings = engine::RenderSettings::Current();
  settings.fog = data.enableFog;
  fogEnabled = data.enableFog;
  // With fog off, the earlier mode, colour and distances stay in the render settings. They have no
  // effect until fog is enabled again, when the mode and colour are overwritten first.
  if (!data.enableFog) return;
  settings.fogMode = data.fogMode;
  settings.fogColor = data.fogColor;
  // Only the values the chosen mode uses are copied; switching from Linear to Exponential leaves
  // the old distances behind.
  switch (data.fogMode) {
    case engine::FogMode::Linear:
      settings.fogStartDistance = data.fogStartDistance;
      settings.fogEndDistance = data.fogEndDistance;
      break;
    case engine::FogMode::Exponential:
    case engine::FogMode::ExponentialSquared:
      settings.fogDensity = data.fogDensity;
      break;
  }
  engine::Log(engine::Format("<color=cyan>[Environment]</color> Fog enabled: {0}", engine::FogModeName(data.fogMode)),
              this);
}

void EnvironmentManager::SetupWaterColors(const EnvironmentData& data) {
  engine::Material* water = waterMaterial.get();
  if (water == nullptr) {
    engine::LogWarning("<color=yellow>[Environment]</color> No water material assigned", this);
    return;
  }
  // The shallow property tells the two kinds of water material apart. A material that has it gets
  // the shallow colour and, if present, the deep one; baseColorKey is tried only when it is
  // missing.
  if (water->HasProperty(ShallowColorID)) {
    water->SetColor(ShallowColorID, data.waterShallowColor);
    currentWaterShallowColor = data.waterShallowColor;
    engine::Log("<color=cyan>[Environment]</color> Water shallow color applied", this);
    if (water->HasProperty(DeepColorID)) {
      water->SetColor(DeepColorID, data.waterDeepColor);
      currentWaterDeepColor = data.waterDeepColor;
      engine::Log("<color=cyan>[Environment]</color> Water deep color applied", this);
    }
  } else if (water->HasProperty(baseColorKey)) {
    water->SetColor(baseColorKey, data.waterLiteShaderColor);
  }
}

void EnvironmentManager::SetupDirectionalLights(const EnvironmentData& data) {
  if (directionalLights.empty()) {
    engine::LogError("<color=red>[Environment]</color> No directional lights assigned", this);
    return;
  }
  // For example, a rotation of (45, 145, 0) turns the first light to a yaw of 145 and the others
  // to 145 + 180 = 325, all at a pitch of 45.
  const engine::Quaternion primary = engine::Quaternion::Euler(data.primaryLightRotation);
  // Secondary lights keep the sun's elevation but face the other way.
  const engine::Quaternion secondary =
      engine::Quaternion::Euler(data.primaryLightRotation + engine::Vector3(0.0f, 180.0f, 0.0f));
  for (size_t i = 0; i < directionalLights.size(); ++i) {
    engine::Light* light = directionalLights[i].get();
    if (light == nullptr) {
      engine::LogWarning(
          engine::Format("<color=yellow>[Environment]</color> Directional light at index {0} is null", i), this);
      // Skipping does not shift the roles: if slot 0 is empty, slot 1 still gets the secondary
      // values and no light gets the primary ones.
      continue;
    }
    // Forces the type, so a listed light of another kind becomes directional and is then counted
    // by RemoveExtraDirectionalLights.
    light->type = engine::LightType::Directional;
    light->color = data.directionalColor;
    light->bounceIntensity = data.bounceIntensity;
    // Turned off so that a colour temperature does not alter the authored colour.
    light->useColorTemperature = false;
    // The order of the list matters: slot 0 is the main light, and all later slots share the
    // secondary intensity and rotation.
    if (i == 0) {
      light->intensity = data.primaryIntensity;
      light->transform().SetRotation(primary);
    } else {
      light->intensity = data.secondaryIntensity;
      light->transform().SetRotation(secondary);
    }
  }
  engine::Log(engine::Format("<color=green>[Environment]</color> {0} directional lights configured",
                             directionalLights.size()),
              this);
}

void EnvironmentManager::SetupAmbientLighting(const EnvironmentData& data) {
  auto& settings = engine::RenderSettings::Current();
  settings.ambientMode = data.ambientSource;
  settings.ambientIntensity = data.ambientIntensity;
  // Mode and intensity are set for any source, but colours only for the one in use; the remaining
  // ambient colours keep their earlier values.
  switch (data.ambientSource) {
    case engine::AmbientMode::Skybox:
      engine::Log("<color=magenta>[Environment]</color> Ambient lighting: Skybox source", this);
      break;
    case engine::AmbientMode::Trilight:
      settings.ambientSkyColor = data.ambientSkyColor;
      settings.ambientEquatorColor = data.ambientEquatorColor;
      settings.ambientGroundColor = data.ambientGroundColor;
      engine::Log("<color=magenta>[Environment]</color> Ambient lighting: Gradient (Trilight) source", this);
      break;
    case engine::AmbientMode::Flat:
      settings.ambientLight = data.ambientColor;
      engine::Log("<color=magenta>[Environment]</color> Ambient lighting: Flat color source", this);
      break;
    default:
      break;
  }
}

void EnvironmentManager::RemoveExtraDirectionalLights() {
  std::vector<engine::Light*> found;
  // Collected into a list first, because the total must be known before deciding whether anything
  // is removed.
  for (engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
    if (light->type == engine::LightType::Directional) found.push_back(light);
  }
  // The decision rests on counts: with 2 lights listed and 3 found the removal goes ahead, with 2
  // and 2 it ends here. Empty slots count as listed.
  if (directionalLights.size() >= found.size()) return;
  engine::LogWarning(engine::Format("<color=magenta>[Environment]</color> Found {0} directional lights. ", found.size()) +
                         engine::Format("You have {0} referenced. Removing extras.", directionalLights.size()),
                     this);
  for (engine::Light* light : found) {
    const bool referenced = std::any_of(directionalLights.begin(), directionalLights.end(),
                                        [light](const engine::Ref<engine::Light>& r) { return r.get() == light; });
    if (referenced) continue;
    engine::Scene* scene = light->gameObject().scene();
    // Lights in a persistent scene are spared even when not listed, so more directional lights
    // than the list holds may remain.
    if (scene != nullptr && scene->isPersistent()) continue;
    // The whole object goes, including its other components and children, not just the light.
    engine::Destroy(&light->gameObject());
  }
}

// Runs the light check and nothing else; changed asset values need ApplyEnvironmentSettings to
// show.
void EnvironmentManager::Refresh() { ValidateDirectionalLights(); }

// Warns without changing anything; the type is corrected the next time SetupDirectionalLights
// runs. Empty slots pass silently here, since that method reports them.
void EnvironmentManager::ValidateDirectionalLights() {
  for (size_t i = 0; i < directionalLights.size(); ++i) {
    const engine::Light* light = directionalLights[i].get();
    if (light != nullptr && light->type != engine::LightType::Directional) {
      engine::LogWarning(
          engine::Format("<color=yellow>[Environment]</color> Light at index {0} is not directional type", i), this);
    }
  }
}

void EnvironmentManager::GenerateLighting() {
  engine::LogWarning("<color=yellow>[EnvironmentManager]</color> Lighting generation only available in editor", this);
}

void EnvironmentManager::Reflect(engine::TypeBuilder<EnvironmentManager>& t) {
  t.Field("environmentData", &EnvironmentManager::environmentData);
  t.Field("defaultEnvironmentData", &EnvironmentManager::defaultEnvironmentData);
  t.Field("directionalLights", &EnvironmentManager::directionalLights);
  t.Field("waterMaterial", &EnvironmentManager::waterMaterial);
  t.Field("applyOnStart", &EnvironmentManager::applyOnStart);
  t.Field("removeExtraDirectionalLights", &EnvironmentManager::removeExtraDirectionalLights);
  t.Field("autoApplyInEditor", &EnvironmentManager::autoApplyInEditor);
  t.Field("applyOnValidate", &EnvironmentManager::applyOnValidate);
  t.Operation("ApplyEnvironmentSettings", &EnvironmentManager::ApplyEnvironmentSettings);
  t.Operation("Refresh", &EnvironmentManager::Refresh);
  t.Operation("GenerateLighting", &EnvironmentManager::GenerateLighting);
  // Run as an operation, the removal ignores the removeExtraDirectionalLights flag, which guards
  // only the call made from ApplyEnvironmentSettings.
  t.Operation("RemoveExtraDirectionalLights", &EnvironmentManager::RemoveExtraDirectionalLights);
}

}  // namespace Environment
