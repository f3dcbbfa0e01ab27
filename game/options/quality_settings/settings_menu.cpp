/*
 * Connects the controls of a quality menu to the preferences store and to the engine. Start copies
 * the stored values into the controls, and each setter goes the other way, from control to store
 * and engine. The toggle setters share StoreToggleAtEndOfFrame and differ in the toggle, the key
 * and the action they hand it, while the drop-down setters work directly. The store is the shared
 * state: most of the QualitySwitches actions read it back, so the value must be written before the
 * action runs.
 */
#include "options/quality_settings/settings_menu.h"

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_pipeline.h"
#include "options/quality_settings/load_settings.h"
#include "options/quality_settings/quality_preferences.h"
#include "options/quality_settings/quality_switches.h"

namespace prefs = QualityPreferences;

// The strings are the names under which the fields and setters are registered, separate from the
// C++ names; renaming a member while keeping its string leaves the registered name as it was.
void Settings_Menu::Reflect(engine::TypeBuilder<Settings_Menu>& t) {
  t.Base<engine::Behaviour>();
  t.Field("displayFPS", &Settings_Menu::displayFPS);
  t.Field("bloomEffect", &Settings_Menu::bloomEffect);
  t.Field("postEffects", &Settings_Menu::postEffects);
  t.Field("fogEffect", &Settings_Menu::fogEffect);
  t.Field("dynamicResolution", &Settings_Menu::dynamicResolution);
  t.Field("vSync", &Settings_Menu::vSync);
  t.Field("HDR", &Settings_Menu::HDR);
  t.Field("qualityLevel", &Settings_Menu::qualityLevel);
  t.Field("resolutionQuality", &Settings_Menu::resolutionQuality);
  t.Field("antiAliasing", &Settings_Menu::antiAliasing);
  t.Operation("Set_Quality_Level", &Settings_Menu::Set_Quality_Level);
  t.Operation("Set_Resolution_Quality", &Settings_Menu::Set_Resolution_Quality);
  t.Operation("Set_Anti_Aliasing", &Settings_Menu::Set_Anti_Aliasing);
  t.Operation("Set_Display_FPS", &Settings_Menu::Set_Display_FPS);
  t.Operation("Set_Bloom_Effect", &Settings_Menu::Set_Bloom_Effect);
  t.Operation("Set_Post_Effects", &Settings_Menu::Set_Post_Effects);
  t.Operation("Set_Dynamic_Resolution", &Settings_Menu::Set_Dynamic_Resolution);
  t.Operation("Set_Fog_Effect", &Settings_Menu::Set_Fog_Effect);
  t.Operation("Set_vSync", &Settings_Menu::Set_vSync);
  t.Operation("Set_HDR", &Settings_Menu::Set_HDR);
}

void Settings_Menu::Start() {
  // Pairs each toggle with its key so that one loop can fill them all; the raw pointers are needed
  // only during Start, and an unassigned toggle is a null entry.
  const std::pair<engine::ui::Toggle*, const char*> toggles[] = {
      {displayFPS.get(), prefs::kDisplayFps},   {bloomEffect.get(), prefs::kBloomEffect},
      {postEffects.get(), prefs::kPostEffects}, {fogEffect.get(), prefs::kFogEffect},
      {vSync.get(), prefs::kVSync},             {HDR.get(), prefs::kHdr},
      {dynamicResolution.get(), prefs::kDynamicResolution}};
  for (const auto& [toggle, key] : toggles) {
    if (toggle != nullptr) toggle->set_isOn(prefs::GetInt(key) == 1);
  }
  // The stored number goes to the drop-down unchanged, so the position of an entry in its list is
  // the level itself.
  if (qualityLevel) qualityLevel->set_value(prefs::GetInt(prefs::kQualityLevel));
  if (resolutionQuality) resolutionQuality->set_value(prefs::GetInt(prefs::kResolutionQuality));
  if (antiAliasing) antiAliasing->set_value(prefs::GetInt(prefs::kAntiAliasing));
}

void Settings_Menu::Set_Quality_Level() {
  if (!qualityLevel) return;
  prefs::SetInt(prefs::kQualityLevel, qualityLevel->value());
  // The value is saved before the engine is asked to switch, so the stored level stays even when
  // the switch is refused.
  prefs::Save();
  // A level the pipeline does not have is refused with a warning and nothing changes.
  engine::QualitySettings::Current().SetQualityLevel(prefs::GetInt(prefs::kQualityLevel), false);
}

void Settings_Menu::Set_Resolution_Quality() {
  if (!resolutionQuality) return;
  // Applying before storing works here because ApplyResolution gets the level as an argument and
  // reads only the original size from the store.
  QualitySwitches::ApplyResolution(resolutionQuality->value());
  prefs::SetInt(prefs::kResolutionQuality, resolutionQuality->value());
  prefs::Save();
}

void Settings_Menu::Set_Anti_Aliasing() {
  if (!antiAliasing) return;
  prefs::SetInt(prefs::kAntiAliasing, antiAliasing->value());
  prefs::Save();
  QualitySwitches::ApplyAntiAliasing(QualitySwitches::LevelAssets(), antiAliasing->value());
}

// The toggle, the key pointer and the action are taken by value because the routine outlives the
// call that starts it. The text behind the key must live at least as long, which the constants of
// QualityPreferences do.
engine::Routine Settings_Menu::StoreToggleAtEndOfFrame(engine::Ref<engine::ui::Toggle> toggle, const char* key,
                                                      std::function<void()> apply) {
  co_await engine::EndOfFrame{};
  // The toggle may have gone during the wait; then nothing is stored and the action is not run.
  if (!toggle) co_return;
  // The state is read after the wait, so a toggle switched on and off again within one frame is
  // stored as 0.
  prefs::SetInt(key, toggle->isOn() ? 1 : 0);
  prefs::Save();
  apply();
}

void Settings_Menu::Set_Display_FPS() {
  StartRoutine(StoreToggleAtEndOfFrame(displayFPS, prefs::kDisplayFps, [] {
    // The loader is looked up when the action runs; without one the value is still stored and
    // nothing else happens.
    if (auto* loader = engine::FindObjectOfType<Load_Settings>()) loader->Update_DisplayFPS();
  }));
}

void Settings_Menu::Set_Bloom_Effect() {
  StartRoutine(StoreToggleAtEndOfFrame(bloomEffect, prefs::kBloomEffect, [] {
    QualitySwitches::ApplyBloom(engine::FindObjectOfType<engine::Volume>());
  }));
}

void Settings_Menu::Set_Post_Effects() {
  // The cameras of the moment of the change, not of the end of the frame.
  std::vector<engine::Ref<engine::Camera>> cameras;
  for (engine::Camera* camera : QualitySwitches::ActiveCameras()) cameras.emplace_back(camera);
  StartRoutine(StoreToggleAtEndOfFrame(postEffects, prefs::kPostEffects, [cameras] {
    std::vector<engine::Camera*> alive;
    // A camera can disappear between the change and the end of the frame, so each reference is
    // tested again and the raw pointers are made only for the call below.
    for (const auto& camera : cameras) {
      if (camera) alive.push_back(camera.get());
    }
    QualitySwitches::ApplyPostEffects(alive);
  }));
}

void Settings_Menu::Set_Dynamic_Resolution() {
  // Unlike Set_Post_Effects, the cameras are collected inside the action, so one that appears
  // later in the same frame is included.
  StartRoutine(StoreToggleAtEndOfFrame(dynamicResolution, prefs::kDynamicResolution,
                                       [] { QualitySwitches::ApplyDynamicResolution(QualitySwitches::ActiveCameras()); }));
}

void Settings_Menu::Set_Fog_Effect() {
  StartRoutine(StoreToggleAtEndOfFrame(fogEffect, prefs::kFogEffect, [] { QualitySwitches::ApplyFog(); }));
}

void Settings_Menu::Set_vSync() {
  StartRoutine(StoreToggleAtEndOfFrame(vSync, prefs::kVSync, [] { QualitySwitches::ApplyVSync(); }));
}

void Settings_Menu::Set_HDR() {
  // The stored value is either 0 or 1 by the time the action runs, so ApplyHdr does not take its
  // early return for other values.
  StartRoutine(StoreToggleAtEndOfFrame(HDR, prefs::kHdr, [] { QualitySwitches::ApplyHdr(QualitySwitches::LevelAssets()); }));
}

void Settings_Menu::Disable_Object(engine::GameObject* target) {
  if (target != nullptr) target->SetActive(false);
}
