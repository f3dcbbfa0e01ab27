#pragma once
// What makes a level playable in the legacy flow, beside the legacy manager (whose modes spawn no
// player and time no run): on every scene switch into a level of the running mode it spawns the
// player template at the spawn point with the difficulty's preset and takes the level's finish
// line over. The run is timed from the chair's first movement (paused time does not count) and
// its time, distance and jumps fill the level's current-run record as it goes, so the level time
// on screen follows it. At the finish line the running mode completes the level; a fall shows
// the fallen screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "tenlevels/mode/player_link.h"

class PlayerRefTenLevels;
class WheelChairDataPreset;

namespace OldGameManager {

class LevelSetup;

class LevelPlaySetupOld final : public engine::Behaviour {
 public:
  // The player template (its root carries the ten-levels player root) and the presets per
  // difficulty.
  engine::Ref<PlayerRefTenLevels> playerPrefab;
  engine::Ref<WheelChairDataPreset> easyPreset;
  engine::Ref<WheelChairDataPreset> hardPreset;

  // Whether a run is being timed (from the first movement to the finish or a fall).
  bool IsRunning() const { return running_; }
  // Ends the run at the finish line and completes the level; once per level load, never after a fall.
  void FinishRun();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<LevelPlaySetupOld>& t);

 private:
  void OnSceneSwitch();
  void SpawnPlayer();
  void TakeOverFinishLine();
  void BeginRun();
  void OnFall();
  // The running mode's entry for the active scene, or null (the menu, a scene not in its list).
  LevelSetup* CurrentLevel() const;

  engine::Ref<PlayerRefTenLevels> player_;
  GameManager::TenLevelsManager::PlayerLink::PartEvent firstMovement_;
  GameManager::TenLevelsManager::PlayerLink::PartEvent fallen_;
  GameManager::TenLevelsManager::PlayerLink::PartEvent jump_;
  engine::Vector3 lastPosition_;
  bool running_ = false;
  bool ended_ = false;  // finished or fallen in this load of the level
};

// The finish line of a level in the legacy flow: the first player collider that enters it ends
// the run of the level's LevelPlaySetupOld.
class FinishLineOld final : public engine::Behaviour {
 public:
  engine::Ref<LevelPlaySetupOld> levelPlay;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<FinishLineOld>& t);
};

}  // namespace OldGameManager
