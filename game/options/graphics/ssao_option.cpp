/*
 * Switches the renderer's ambient-occlusion feature on or off. Awake loads the stored value and
 * checks that the renderer data holds the feature, recording success in featureFound_. Start then
 * applies the value, and ApplySSAO fetches the feature again through ssaoFeature.
 */
#include "options/graphics/ssao_option.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void SSAOOption::Reflect(engine::TypeBuilder<SSAOOption>& t) {
  t.Base<SettingOption<bool>>();
  t.Field("rendererData", &SSAOOption::rendererData);
}

engine::RendererFeature* SSAOOption::ssaoFeature() const {
  // If Awake found no feature, this stays null even when one is added to the renderer data later.
  if (!featureFound_ || !rendererData) return nullptr;
  return rendererData->FindFeature(engine::RendererFeatureKind::ScreenSpaceAmbientOcclusion);
}

void SSAOOption::Awake() {
  Load();
  if (!rendererData) {
    engine::LogError("[SSAOOption] Renderer Data não atribuído: defina o rendererData do SSAOOption.", this);
    return;
  }
  engine::RendererFeature* feature = rendererData->FindFeature(engine::RendererFeatureKind::ScreenSpaceAmbientOcclusion);
  if (feature == nullptr) {
    engine::LogError("[SSAOOption] O Renderer Data não possui a feature Screen Space Ambient Occlusion.", this);
    return;
  }
  // Only the fact is stored, not the pointer, so no pointer into the feature list is held between
  // calls.
  featureFound_ = true;
  engine::Log("SSAO encontrado com sucesso: " + feature->name, this);
}

void SSAOOption::Start() {
  Init([this](bool enabled) { ApplySSAO(enabled); });
  // Applied explicitly, so the feature takes the loaded value at startup.
  ApplySSAO(typedValue);
}

void SSAOOption::ApplySSAO(bool enabled) {
  engine::RendererFeature* feature = ssaoFeature();
  if (feature == nullptr) {
    engine::LogError("SSAO feature não foi encontrada.", this);
    return;
  }
  feature->isActive = enabled;
  engine::Log(std::string("SSAO ") + (enabled ? "ativado" : "desativado"), this);
}

}  // namespace NewUIManager::OptionsManager
