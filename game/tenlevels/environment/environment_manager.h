#pragma once
// Applies a level's look to the scene: sky, fog, water colours, the referenced directional
// lights and ambient light. It lives on an object kept across scene loads, so its referenced
// lights light every level; directional lights a level brings beyond those are removed.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "tenlevels/environment/environment_data.h"

namespace Environment {

class EnvironmentManager final : public engine::Behaviour {
 public:
  engine::Ref<EnvironmentData> environmentData;
  engine::Ref<EnvironmentData> defaultEnvironmentData;
  // Slot 0 is the primary (sun) light, every further slot a secondary light facing the other way.
  std::vector<engine::Ref<engine::Light>> directionalLights = std::vector<engine::Ref<engine::Light>>(2);
  engine::Ref<engine::Material> waterMaterial;

  // Shader property ids of the water shader's shallow and deep colours.
  static const int ShallowColorID;
  static const int DeepColorID;
  // The colour property of the lite water shader.
  static constexpr const char* baseColorKey = "_BaseColor";

  bool applyOnStart = true;
  bool removeExtraDirectionalLights = true;
  // Authoring-time switches; nothing reads them while the game runs.
  bool autoApplyInEditor = true;
  bool applyOnValidate = true;

  // The last applied values, for inspection.
  engine::Ref<engine::Material> currentSkybox;
  bool fogEnabled = false;
  engine::Color currentWaterShallowColor;
  engine::Color currentWaterDeepColor;

  void Start() override;

  void SetEnvironmentData(EnvironmentData* newData);
  void ApplyEnvironmentSettings();
  // environmentData, else the default (with a warning), else none (with an error).
  EnvironmentData* GetCurrentEnvironmentData();

  void SetupSkybox(const EnvironmentData& data);
  void SetupFog(const EnvironmentData& data);
  void SetupWaterColors(const EnvironmentData& data);
  void SetupDirectionalLights(const EnvironmentData& data);
  void SetupAmbientLighting(const EnvironmentData& data);
  void RemoveExtraDirectionalLights();

  // Bindable tools without callers in code.
  void Refresh();
  void GenerateLighting();

  static void Reflect(engine::TypeBuilder<EnvironmentManager>& t);

 private:
  void ValidateDirectionalLights();
};

}  // namespace Environment
