/*
 * Drives one attempt at a legacy level through events: the manager's scene switch clears the
 * state, spawns the player and swaps the finish triggers, the player's first movement starts the
 * run, and the finish line or a fall ends it. Update adds time and distance to the level's current
 * score only while running_ is set. Both endings and the start check ended_, so the first ending
 * wins until the next scene switch clears it. The level entry is looked up through the manager
 * each time, not stored.
 */
#include "legacy/play/level_play_setup_old.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_manager.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/screens/ui_manager_old.h"
#include "player/presets/wheel_chair_data_preset.h"
#include "player/root/player_ref_ten_levels.h"
#include "tenlevels/mode/end_level_trigger_ten_levels.h"

namespace OldGameManager {

namespace PlayerLink = GameManager::TenLevelsManager::PlayerLink;

void LevelPlaySetupOld::Start() {
  GameManagerOld* manager = GameManagerOld::instance.get();
  if (manager == nullptr) {
    engine::LogError("GameManager.instance == null", this);
    return;
  }
  manager->OnSceneSwitchEvent.AddListener(this, &LevelPlaySetupOld::OnSceneSwitch);
}

void LevelPlaySetupOld::OnDestroy() {
  if (GameManagerOld* manager = GameManagerOld::instance.get()) {
    manager->OnSceneSwitchEvent.RemoveListener(this, &LevelPlaySetupOld::OnSceneSwitch);
  }
}

// Build index 0 gives null even when a level lists that scene, and the first entry with a matching
// SceneID wins. The pointer leads into the mode's own list, so writes through it change the stored
// level.
LevelSetup* LevelPlaySetupOld::CurrentLevel() const {
  GameManagerOld* manager = GameManagerOld::instance.get();
  IGameMode* mode = manager != nullptr ? manager->SelectedGameModeScript() : nullptr;
  if (mode == nullptr || engine::SceneManager::GetActiveScene().buildIndex() == 0) return nullptr;
  const int scene = engine::SceneManager::GetActiveScene().buildIndex();
  for (LevelSetup& level : mode->GetLevelDataManager().levelsDataList) {
    if (level.SceneID == scene) return &level;
  }
  return nullptr;
}

void LevelPlaySetupOld::OnSceneSwitch() {
  // Cleared before the level check, so switching to a scene that is no level also stops the run
  // and drops the old player.
  running_ = false;
  ended_ = false;
  player_ = nullptr;
  firstMovement_ = fallen_ = jump_ = {};
  LevelSetup* level = CurrentLevel();
  if (level == nullptr) return;
  // Update adds onto this record, so without the reset a new attempt would continue the last one's
  // totals.
  level->GetCurrentScore().ResetValues();
  SpawnPlayer();
  TakeOverFinishLine();
}

void LevelPlaySetupOld::SpawnPlayer() {
  PlayerRefTenLevels* prefab = playerPrefab.get();
  if (prefab == nullptr) {
    engine::LogError("REFERENCIE O PREFAB DO PLAYER", this);
    return;
  }
  engine::Vector3 position = engine::Vector3::zero();
  if (engine::GameObject* spawn = engine::FindWithTag("PlayerPosSpawn")) {
    position = spawn->transform().position();
  } else {
    // A missing spawn point is logged but not fatal: the player then appears at the origin.
    engine::LogError("Tag 'PlayerPosSpawn' não encontrada na cena!", this);
  }
  PlayerRefTenLevels& player = engine::Instantiate(*prefab, position, engine::Quaternion::identity());
  player_ = &player;
  GameManagerOld* manager = GameManagerOld::instance.get();
  // Without a manager or a mode the difficulty falls back to Easy, and whatever is not Hard gets
  // easyPreset.
  const OldDifficulty difficulty =
      manager != nullptr && manager->SelectedGameModeScript() != nullptr ? manager->SelectedGameModeScript()->GetDifficulty()
                                                                         : OldDifficulty::Easy;
  PlayerLink::ApplyPreset(player, difficulty == OldDifficulty::Hard ? hardPreset.get() : easyPreset.get());
  firstMovement_ = PlayerLink::FirstMovementEvent(player);
  if (engine::Event<>* first = firstMovement_.get()) first->AddListener(this, &LevelPlaySetupOld::BeginRun);
  fallen_ = PlayerLink::FallenEvent(player);
  if (engine::Event<>* fall = fallen_.get()) fall->AddListener(this, &LevelPlaySetupOld::OnFall);
  jump_ = PlayerLink::JumpEvent(player);
  if (engine::Event<>* jumped = jump_.get()) {
    // Jumps count only during the run: one made before the first movement or after an ending finds
    // running_ false and is dropped.
    jumped->AddListener(*this, [this] {
      if (LevelSetup* level = running_ ? CurrentLevel() : nullptr) ++level->GetCurrentScore()._Stats.numberOfJumps;
    });
  }
}

void LevelPlaySetupOld::TakeOverFinishLine() {
  // The current generation's finish line would complete its own mode's level; in the legacy
  // flow the legacy mode completes it.
  for (auto* trigger : engine::FindObjectsOfType<GameManager::TenLevelsManager::EndLevelTriggerTenLevels>()) {
    // The object is taken from the trigger before that is destroyed, because the replacement goes
    // on the same object.
    engine::GameObject& line = trigger->gameObject();
    engine::Destroy(trigger);
    line.AddComponent<FinishLineOld>().levelPlay = this;
  }
}

void LevelPlaySetupOld::BeginRun() {
  if (ended_) return;
  // The distance starts from here, so the way from the spawn point to this position is not
  // counted.
  if (PlayerRefTenLevels* player = player_.get()) lastPosition_ = player->transform().position();
  running_ = true;
}

void LevelPlaySetupOld::Update() {
  if (!running_) return;
  LevelSetup* level = CurrentLevel();
  PlayerRefTenLevels* player = player_.get();
  if (level == nullptr || player == nullptr) return;
  PlayerStatsData& stats = level->GetCurrentScore()._Stats;
  stats.timeCompleted += engine::Time::deltaTime();
  const engine::Vector3 position = player->transform().position();
  // Sums the path frame by frame, not the straight line from the start: 3 units out and 3 back add
  // 6.
  stats.metersTraveled += engine::Vector3::Distance(position, lastPosition_);
  lastPosition_ = position;
}

void LevelPlaySetupOld::FinishRun() {
  if (ended_) return;
  // Set before the mode is called, so a second player collider entering the line cannot complete
  // the level twice.
  ended_ = true;
  running_ = false;
  GameManagerOld* manager = GameManagerOld::instance.get();
  IGameMode* mode = manager != nullptr ? manager->SelectedGameModeScript() : nullptr;
  if (mode == nullptr) {
    engine::LogError("LevelPlaySetupOld: nenhum modo de jogo em execução ao cruzar a chegada", this);
    return;
  }
  mode->OnCompletedLevel();
}

void LevelPlaySetupOld::OnFall() {
  if (ended_) return;
  ended_ = true;
  running_ = false;
  // Without a manager the fall goes uncounted, but the screen below is still shown.
  if (GameManagerOld* manager = GameManagerOld::instance.get()) manager->AddFall();
  if (OldUIManager::UIManagerOld* screens = OldUIManager::UIManagerOld::instance.get()) {
    screens->ShowOnlyUI(OldUIManager::SetUI::FallenUI);
  } else {
    engine::LogError("UIManagerOld.instance == null: tela de queda não exibida", this);
  }
}

void LevelPlaySetupOld::Reflect(engine::TypeBuilder<LevelPlaySetupOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("playerPrefab", &LevelPlaySetupOld::playerPrefab);
  t.Field("easyPreset", &LevelPlaySetupOld::easyPreset);
  t.Field("hardPreset", &LevelPlaySetupOld::hardPreset);
  t.Operation("FinishRun", &LevelPlaySetupOld::FinishRun);
}

void FinishLineOld::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (LevelPlaySetupOld* play = levelPlay.get()) play->FinishRun();
}

void FinishLineOld::Reflect(engine::TypeBuilder<FinishLineOld>& t) {
  t.Base<engine::Behaviour>();
  t.Field("levelPlay", &FinishLineOld::levelPlay);
}

}  // namespace OldGameManager
