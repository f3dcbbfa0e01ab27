#pragma once
// The ten-levels mode: an ordered list of level scenes played at one of two difficulties. It
// starts a level, sets it up when its scene has loaded (look, player, preset, statistics, start
// now or at the first movement, death hook), and handles pause, death, restart, finish, the
// challenge's end, next and previous level and the way back to the menu. Records and per-level
// totals live in the level list and persist in the scores file.
//
// Listener order on its events: the mode's UI manager first (wired by the screen manager at
// start-up), then the screens, the achievements and the advertising manager.
#include <functional>
#include <string>
#include <vector>

#include "player/base_player_ref.h"
#include "player/root/player_ref_ten_levels.h"
#include "core/game_modes/base_multi_scene_game_mode.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/environment/environment_manager.h"
#include "tenlevels/level/difficulty_parameters_setup.h"
#include "tenlevels/level/level_setup.h"
#include "tenlevels/mode/player_link.h"
#include "tenlevels/persistence/ten_levels_score_persistence.h"
#include "tenlevels/score/global_score_data.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/stats/global_stats.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/stats/stats_collector.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class TenLevelsGameMode final : public GameManager::BaseMultiSceneGameMode<ScoreData, Stats> {
  using Base = GameManager::BaseMultiSceneGameMode<ScoreData, Stats>;

 public:
  TenLevelsGameMode();

  // --- authoring data
  // Start the run at scene load instead of at the chair's first movement.
  bool autoStartStatsCollector = true;
  std::vector<LevelSetup> mainLevelsList;
  int indexInList = 0;
  ETenLevelsDifficulty currentDifficulty = ETenLevelsDifficulty::Easy;
  DifficultyParametersSetup easyDifficultyParameters;
  DifficultyParametersSetup hardDifficultyParameters;
  // Apply each level's look through the persistent environment manager.
  bool useGlobalEnviroment = false;
  engine::Ref<Environment::EnvironmentManager> environmentManager;
  TenLevelsManager::StatsCollector statsCollector;
  TenLevelsManager::GlobalStats globalStats;
  TenLevelsScorePersistence scorePersistence;
  // The interstitial-ad manager; its registered "PlayerDeath" operation counts deaths.
  engine::Ref<engine::Behaviour> myAdsManager;

  // --- events (created with the mode)
  engine::Event<>& OnSceneLoaded() override { return onSceneLoaded_; }
  engine::Event<>& OnGameStarted() override { return onGameStarted_; }
  engine::Event<>& OnRestartGame() override { return onRestartGame_; }
  engine::Event<>& OnExitGame() override { return onExitGame_; }
  engine::Event<>& OnPlayerDeath() override { return onPlayerDeath_; }
  engine::Event<>& OnChallengeCompleted() override { return onChallengeCompleted_; }
  engine::Event<>& OnLocalPause() override { return onLocalPause_; }
  engine::Event<>& OnLocalResume() override { return onLocalResume_; }
  engine::Event<int>& OnLevelChanged() override { return onLevelChanged_; }
  engine::Event<const ScoreData&, bool>& OnLevelCompleted() override { return onLevelCompleted_; }
  engine::Event<>& OnJumpUp() { return onJumpUp_; }

  // --- game manager and scene loader
  void AwakeInitialize(ModularGameManager* manager) override;
  void PlayButtonFirstSceneGameMode() override;
  void SceneLoaded() override;
  void InstantiatePlayer() override;

  // --- screens
  // Plays `levelSetup` at `difficulty`; the index and difficulty change only when the scene
  // loader takes the load.
  void StartInLevel(const LevelSetup* levelSetup, ETenLevelsDifficulty difficulty);
  // Like StartInLevel, without setting the level up once its scene is loaded.
  void JumpToLevel(const LevelSetup* levelSetup, ETenLevelsDifficulty difficulty);
  void SetDifficulty(ETenLevelsDifficulty newDifficulty) { currentDifficulty = newDifficulty; }
  DifficultyParametersSetup* GetDifficultyParameters();
  DifficultyParametersSetup* GetDifficultyParameters2(ETenLevelsDifficulty difficulty);
  GlobalScoreData GetGlobalScore(ETenLevelsDifficulty getDiffiulty);
  LevelSetup* GetPreviousLevel(const LevelSetup* currentLevel);
  ScoreData GetCurrentLevelRecord();
  ScoreData GetLevelRecord(int levelIndex, ETenLevelsDifficulty difficulty);

  // --- lifecycle
  void GameStarted() override;
  void RestartGame() override;
  void PlayerDeath() override;
  void LevelCompleted() override;
  void ChallengeCompleted() override;
  void ExitGame() override;
  void LocalPause() override;
  void LocalResume() override;
  void LoadNextLevel() override;
  void LoadPreviousLevel() override;
  bool HasNextLevel() override { return indexInList < static_cast<int>(mainLevelsList.size()) - 1; }
  bool HasPreviousLevel() override { return indexInList > 0; }
  // True from the player's death until the next level load: a finish crossed then is ignored.
  bool AttemptEndedByDeath() const { return playerDied_; }

  // --- queries
  LevelSetup* CurrentLevel();
  int CurrentIndex() const { return indexInList; }
  ETenLevelsDifficulty CurrentDifficulty() const { return currentDifficulty; }
  int TotalLevels() const { return static_cast<int>(mainLevelsList.size()); }
  std::vector<LevelSetup>& MainLevelsSetupList() { return mainLevelsList; }
  int FistLevelID() const { return mainLevelsList.empty() ? 0 : mainLevelsList.front().SceneID; }
  int CurrentActiveScene() const;
  TenLevelsManager::StatsCollector& StatsCollector() { return statsCollector; }
  TenLevelsManager::GlobalStats& GlobalStats() { return globalStats; }
  // The spawned player as its ten-levels root; null (with a warning) when there is none.
  ::PlayerRefTenLevels* PlayerRefTenLevels() const;

  // --- level index and loading
  // Outside the list: an error and no change. A new index raises OnLevelChanged.
  void SetIndex(int newIndex);
  int GetLevelIndex(const LevelSetup* levelSetup) const;
  // Loads the current level's scene; false when nothing was loaded (logged).
  bool LoadLevelIndex(std::function<void()> onLoaded);
  ScoreData CalculateCurrentLevelScore(const Stats& stats);
  bool UpdateCurrentLevelRecord(const ScoreData& newScore);
  // Sums every level's totals for both difficulties into globalStats, without its event.
  void RefreshGlobalStats();

  // --- persistence
  static std::string GetSaveKey(int levelIndex, ETenLevelsDifficulty difficulty);
  static std::string GetGlobalStatsSaveKey(int levelIndex, ETenLevelsDifficulty difficulty);
  void LoadAllRecords();
  void LoadAllGlobalStats();
  void SaveCurrentLevelRecord();
  // Every level's statistics, in one atomic write.
  void SaveAllGlobalStats();
  // What a finish saves: the current level's record (when `withRecord`) and every level's
  // statistics, in one atomic write; true when all of it reached the disk.
  bool SaveLevelResults(bool withRecord);
  // Whether the last finish's (or statistics save's) values reached the disk.
  bool LevelResultsSaved() const { return levelResultsSaved_; }
  // Development operations.
  void DeleteAllRecords();
  void ResetRecords();
  void LoadLevelRecords(int levelIndex);

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<TenLevelsGameMode>& t);

 private:
  // Loads the scene of the level at `index`; true when the scene loader took the load.
  bool RequestLevelLoad(int index, std::function<void()> onLoaded);
  void StartLevel(const LevelSetup* levelSetup, ETenLevelsDifficulty difficulty, bool setUpOnLoad);
  void SetupLevelLook();
  void ClearFallListeners();
  // Adds every level's statistics to `batch`; false when one could not be stored.
  bool AddAllGlobalStats(engine::save::SaveBatch& batch);

  engine::Ref<::PlayerRefTenLevels> playerRefTenLevels;
  PlayerLink::PartEvent fallenEvent_;
  PlayerLink::PartEvent firstMovementEvent_;
  bool playerDied_ = false;
  bool levelResultsSaved_ = true;

  engine::Event<> onSceneLoaded_;
  engine::Event<> onGameStarted_;
  engine::Event<> onRestartGame_;
  engine::Event<> onExitGame_;
  engine::Event<> onPlayerDeath_;
  engine::Event<> onChallengeCompleted_;
  engine::Event<> onLocalPause_;
  engine::Event<> onLocalResume_;
  engine::Event<int> onLevelChanged_;
  engine::Event<const ScoreData&, bool> onLevelCompleted_;
  engine::Event<> onJumpUp_;
};

}  // namespace GameManager::TenLevelsManager
