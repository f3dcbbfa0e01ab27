#pragma once
// SSAOOption: the active flag of the renderer's screen-space ambient-occlusion feature.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/render/render_pipeline.h"
#include "options/model/setting_option.h"

namespace NewUIManager::OptionsManager {

class SSAOOption : public SettingOption<bool> {
 public:
  // --- authoring data: the renderer whose feature list holds the ambient occlusion
  engine::Ref<engine::RendererData> rendererData;

  void ApplySSAO(bool enabled);

  // Creation: the stored value, then the feature is looked up.
  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<SSAOOption>& t);

 private:
  engine::RendererFeature* ssaoFeature() const;
  bool featureFound_ = false;
};

}  // namespace NewUIManager::OptionsManager
