#pragma once
// A runtime with the game's content folder (layers, the player template and presets), the
// virtual input devices and the shared input set, a save package on the test's data folder (the
// camera keeps its view there), and builders for the test courses: flat
// ground, ramps, tagged patches and drops. The chair is driven by pressing the player's
// controls, as a player would.
#include <filesystem>
#include <functional>
#include <string>

#include "core/save/save_package_slot.h"
#include "engine/audio/audio_service.h"
#include "engine/core/objects.h"
#include "engine/input/input_service.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_package.h"
#include "engine/scene/scene_manager.h"
#include "input/InputContent.h"
#include "input/InputGetKeys.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/presets/wheel_chair_data_preset.h"
#include "player/fall/wc_fall_height_ten_levels.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/friction/base_wc_friction_data.h"
#include "player/jump/wc_air_boost_feature_ten_levels.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/push/collision_add_impulse.h"
#include "player/register_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "result_assertions.h"
#include "runtime_fixture.h"

namespace player_test {

inline constexpr const char* kTemplate = "player/wheelchair.template.json";
inline constexpr const char* kEasyPreset = "player/presets/easy.asset.json";
inline constexpr const char* kHardPreset = "player/presets/hard.asset.json";
// The template's root sits at seat height: 0.5 m above the ground its wheels stand on.
inline constexpr float kRideHeight = 0.5f;

// Saves in `folder`/saves, under the game's own file names.
inline engine::save::SaveSettings SaveSettingsIn(const std::filesystem::path& folder) {
  return engine::save::SaveSettings{folder / "saves", "SaveFile.kvq", "Preferences.json", {}};
}

// The game's content folder (layers, the player template and presets, the sounds), the virtual
// input devices and the shared input set, in `runtime`.
inline void UseGameContent(engine::Runtime& runtime) {
  WheelchairPlayer::RegisterTypes();
  EXPECT_TRUE(testing_support::IsOk(runtime.Service<engine::SceneService>().UseContent(WHEELCHAIR_SOURCE_CONTENT_DIR)));
  InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
  runtime.Service<engine::audio::AudioService>().SetContentRoot(WHEELCHAIR_SOURCE_CONTENT_DIR);
  engine::input::InputOf(runtime).AddVirtualDevices();
  InputGetKeys::CreateOrReEnable();
}

inline WheelChairDataPreset* LoadPreset(engine::SceneService& scenes, const char* path) {
  const engine::Result<engine::DataAsset*> loaded = scenes.content().LoadAsset(path);
  EXPECT_TRUE(testing_support::IsOk(loaded));
  return dynamic_cast<WheelChairDataPreset*>(loaded.value_or(nullptr));
}

// Spawns the template as the mode does: at `position` with `rotation`, then the preset (none
// when null) on the controller and the friction component.
inline PlayerRefTenLevels& SpawnPlayer(engine::SceneService& scenes, engine::Vector3 position,
                                       engine::Quaternion rotation, const char* preset) {
  const engine::Result<engine::GameObject*> prefab = scenes.content().LoadTemplate(kTemplate);
  EXPECT_TRUE(testing_support::IsOk(prefab));
  engine::GameObject& copy = engine::Instantiate(*prefab.value(), position, rotation);
  auto* root = copy.GetComponent<PlayerRefTenLevels>();
  EXPECT_NE(root, nullptr);
  if (preset != nullptr) {
    WheelChairDataPreset* p = LoadPreset(scenes, preset);
    root->wcController->ApplyPreset(p);
    root->fricctionPreset->ApplyPreset(p);
  }
  return *root;
}

class PlayerTest : public testing_support::RuntimeTest {
 protected:
  PlayerTest() : package_(SaveSettingsIn(dataFolder())) {
    GameManager::SaveManager::UseSavePackage(&package_);
    UseGameContent(runtime());
  }

  ~PlayerTest() override { GameManager::SaveManager::UseSavePackage(nullptr); }

  engine::SceneService& scenes() { return runtime().Service<engine::SceneService>(); }
  engine::save::SavePackage& package() { return package_; }
  engine::input::InputSystem& input() { return engine::input::InputOf(runtime()); }

  // --- courses
  // A static box whose top face passes through `top`, tilted by `pitchDegrees` about X
  // (negative: rising toward +Z).
  engine::GameObject& Slab(const std::string& name, engine::Vector3 top, engine::Vector3 size, float pitchDegrees = 0.0f,
                           const std::string& tag = "Untagged") {
    engine::GameObject& go = engine::CreateGameObject(name);
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitchDegrees, 0.0f, 0.0f);
    go.transform().SetPositionAndRotation(top - rotation * engine::Vector3{0.0f, size.y * 0.5f, 0.0f}, rotation);
    go.set_tag(tag);
    go.AddComponent<engine::BoxCollider>().set_size(size);
    return go;
  }
  engine::GameObject& FlatGround(const std::string& tag = "Untagged", float height = 0.0f) {
    return Slab("Ground", {0.0f, height, 0.0f}, {400.0f, 1.0f, 400.0f}, 0.0f, tag);
  }
  // A ramp through the origin rising toward +Z by `degrees`.
  engine::GameObject& Ramp(float degrees) { return Slab("Ramp", {}, {40.0f, 1.0f, 400.0f}, -degrees); }

  // --- the chair
  WheelChairDataPreset* Preset(const char* path) { return LoadPreset(scenes(), path); }
  // Spawns the template as the mode does: at `position` with `rotation`, then the preset on the
  // controller and the friction component.
  PlayerRefTenLevels& Spawn(engine::Vector3 position = {0.0f, kRideHeight, 0.0f},
                            engine::Quaternion rotation = engine::Quaternion::identity(), const char* preset = kEasyPreset) {
    return SpawnPlayer(scenes(), position, rotation, preset);
  }
  // The chair on a slope of `degrees` (rising toward +Z), facing up the slope.
  PlayerRefTenLevels& SpawnOnRamp(float degrees, const char* preset = kEasyPreset) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(-degrees, 0.0f, 0.0f);
    return Spawn(rotation * engine::Vector3{0.0f, kRideHeight, 0.0f}, rotation, preset);
  }

  bool RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    return driver().RunUntil(predicate, maxSeconds);
  }

  // --- driving
  void Hold(const char* control) { input().Press(control); }
  void Let(const char* control) { input().Release(control); }
  void SetStick(const char* control, float value) { input().SetValue(control, value); }

  static float SpeedKmh(const PlayerRefTenLevels& root) { return root.rb->velocity().magnitude() * 3.6f; }
  static float ForwardKmh(const PlayerRefTenLevels& root) {
    return engine::Vector3::Dot(root.rb->velocity(), root.transform().forward()) * 3.6f;
  }

 private:
  engine::save::SavePackage package_;
};

}  // namespace player_test
