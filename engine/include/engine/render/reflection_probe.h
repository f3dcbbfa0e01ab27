#pragma once
// A reflection probe: a captured view of its surroundings that shiny surfaces reflect.
// Nothing is drawn headless; the probe counts the captures a renderer would make, so the
// refresh policy can be checked: every frame while refreshMode is EveryFrame (counted late in
// the frame, after the updates), once when it starts in OnAwake mode, and once per RenderProbe.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };

class ReflectionProbe final : public Behaviour {
 public:
  ReflectionProbeRefreshMode refreshMode = ReflectionProbeRefreshMode::OnAwake;

  static void Reflect(TypeBuilder<ReflectionProbe>& t);

  // Captures the probe once; returns the capture's id (1, 2, ...).
  int RenderProbe();

  // Captures made because of the refresh mode (every frame, or the start capture).
  int automaticRefreshCount() const { return automaticRefreshes_; }
  // Captures asked for with RenderProbe.
  int scriptedRenderCount() const { return scriptedRenders_; }
  int refreshCount() const { return automaticRefreshes_ + scriptedRenders_; }

  void Start() override;
  void LateUpdate() override;

 private:
  int automaticRefreshes_ = 0;
  int scriptedRenders_ = 0;
};

}  // namespace engine
