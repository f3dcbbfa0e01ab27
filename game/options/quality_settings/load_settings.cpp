/*
 * Brings the stored quality preferences into force when a scene starts. Start first makes sure
 * that defaults exist, then gathers the cameras and pipeline assets once and hands them to the
 * switches, which do the actual work. The frame counter is handled here, as a component added to
 * or removed from this same object, and Update_DisplayFPS can also be run by name as a registered
 * operation.
 */
#include "options/quality_settings/load_settings.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/display/display.h"
#include "engine/render/render_pipeline.h"
#include "options/quality_settings/display_fps.h"
#include "options/quality_settings/quality_preferences.h"
#include "options/quality_settings/quality_switches.h"

namespace prefs = QualityPreferences;

void Load_Settings::Reflect(engine::TypeBuilder<Load_Settings>& t) {
  t.Base<engine::Behaviour>();
  // Before the settings of its scene: the switches it applies (the resolution in full screen,
  // vertical sync, bloom) are also the settings' to decide, and whichever applies last wins, so
  // the window-mode, vertical-sync and bloom options the player chose keep the last word.
  t.ExecutionOrder(-100);
  t.Field("isFirstScene", &Load_Settings::isFirstScene);
  t.Field("fpsColor", &Load_Settings::fpsColor);
  t.Field("alignment", &Load_Settings::alignment);
  t.Field("fontStyle", &Load_Settings::fontStyle);
  t.Field("globalVolume", &Load_Settings::globalVolume);
  t.Operation("Update_DisplayFPS", &Load_Settings::Update_DisplayFPS);
}

void Load_Settings::WriteFirstRunDefaults() {
  // The resolution and anti-aliasing keys are not written here; until something stores them,
  // GetInt reads them as 0.
  for (const char* key : {prefs::kDisplayFps, prefs::kBloomEffect, prefs::kPostEffects, prefs::kFogEffect,
                          prefs::kDynamicResolution, prefs::kVSync, prefs::kHdr, prefs::kQualityLevel}) {
    prefs::SetInt(key, 0);
  }
  // The size is taken before Start applies a resolution, so it is the screen's own size and not an
  // already scaled one.
  prefs::SetInt(prefs::kOriginalX, engine::Screen::width());
  prefs::SetInt(prefs::kOriginalY, engine::Screen::height());
  // The marker keeps later starts from overwriting the player's choices with these defaults.
  prefs::SetInt(prefs::kFirstRun, 1);
  prefs::Save();
}

void Load_Settings::Start() {
  // Has to come before the other reads. A key that was never stored reads as 0, so a missing
  // marker counts as a first run.
  if (prefs::GetInt(prefs::kFirstRun) != 1) WriteFirstRunDefaults();

  const std::vector<engine::Camera*> cameras = QualitySwitches::ActiveCameras();
  const std::vector<engine::RenderPipelineAsset*> assets = QualitySwitches::LevelAssets();
  Update_DisplayFPS();
  QualitySwitches::ApplyBloom(globalVolume ? globalVolume.get() : engine::FindObjectOfType<engine::Volume>());
  QualitySwitches::ApplyPostEffects(cameras);
  QualitySwitches::ApplyFog();
  QualitySwitches::ApplyDynamicResolution(cameras);
  if (isFirstScene) {
    QualitySwitches::ApplyResolution(prefs::GetInt(prefs::kResolutionQuality));
    QualitySwitches::ApplyAntiAliasing(assets, prefs::GetInt(prefs::kAntiAliasing));
    // A level the pipeline does not have is refused with a warning and nothing changes.
    engine::QualitySettings::Current().SetQualityLevel(prefs::GetInt(prefs::kQualityLevel), false);
  }
  // These two follow the quality level, so the stored choices are applied over whatever level is
  // then in force.
  QualitySwitches::ApplyVSync();
  QualitySwitches::ApplyHdr(assets);
}

void Load_Settings::Update_DisplayFPS() {
  auto* counter = gameObject().GetComponent<Display_FPS>();
  // Destruction is deferred, so a counter switched off a moment ago can still be found. Treating
  // it as absent makes switching back on in the same frame add a fresh one, not restyle one about
  // to vanish.
  if (counter != nullptr && counter->isPendingDestroy()) counter = nullptr;
  if (prefs::GetInt(prefs::kDisplayFps) == 1) {
    if (counter == nullptr) counter = &gameObject().AddComponent<Display_FPS>();
    // Set on an existing counter as well, so calling this again passes on changed colours and
    // styles.
    counter->color = fpsColor;
    counter->fontStyle = fontStyle;
    counter->alignment = alignment;
  } else if (counter != nullptr) {
    engine::Destroy(counter);
  }
}

// This and the two methods below ignore a null target, so an unassigned reference does nothing.
void Load_Settings::Enable_Object(engine::GameObject* target) {
  if (target != nullptr) target->SetActive(true);
}

void Load_Settings::Disable_Object(engine::GameObject* target) {
  if (target != nullptr) target->SetActive(false);
}

void Load_Settings::Toggle_Object(engine::GameObject* target) {
  // Flips the object's own flag, so a second call undoes the first.
  if (target != nullptr) target->SetActive(!target->activeSelf());
}
