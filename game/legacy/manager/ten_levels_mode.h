#pragma once
// The legacy modes, authored inside the legacy manager. TenLevelsMode plays an ordered list of
// level scenes at a difficulty with time-graded records per level and difficulty, loaded when the
// manager is created and saved after every completed level; EndlessRunner2D is a placeholder that
// loads its first level and otherwise does nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "legacy/manager/i_game_mode.h"
#include "legacy/manager/level_data_and_score_manager.h"
#include "legacy/score/stats_data_scriptable_old.h"

namespace OldGameManager {

// The statistics-panel settings of a mode, looked up by difficulty from the authored pairs (the
// first pair of a difficulty wins). Built on first use.
class StatsPerDifficultyTable {
 public:
  const StatsPerDifficultyMap& Get(const std::vector<DifficultyStatsPair>& pairs);
  // The settings for `difficulty`, or null with the warning naming it.
  StatsDataScriptableOld* Find(const std::vector<DifficultyStatsPair>& pairs, OldDifficulty difficulty);

 private:
  std::optional<StatsPerDifficultyMap> map_;
};

// What both legacy modes share: the difficulty, the panel settings per difficulty, the level
// manager and the four notices.
class LegacyModeBase : public IGameMode {
 public:
  OldDifficulty difficulty = OldDifficulty::Easy;
  std::vector<DifficultyStatsPair> statsPerDifficultyList;
  LevelDataAndScoreManager _LevelsDataManager;

  LevelDataAndScoreManager& GetLevelDataManager() override { return _LevelsDataManager; }
  void SetDifficulty(OldDifficulty newDifficulty) override { difficulty = newDifficulty; }
  const StatsPerDifficultyMap& StatsPerDifficulty() override { return statsTable_.Get(statsPerDifficultyList); }
  // The settings for the stored difficulty.
  StatsDataScriptableOld* GetCurrentStatsData() override { return statsTable_.Find(statsPerDifficultyList, difficulty); }
  engine::Event<>& OnStartGameLocal() override { return onStartGameLocal_; }
  engine::Event<>& OnCompletedLevelLocal() override { return onCompletedLevelLocal_; }
  engine::Event<>& OnNextLevelLocal() override { return onNextLevelLocal_; }
  engine::Event<>& OnPreviousLevelLocal() override { return onPreviousLevelLocal_; }
  void PlayGameMode(GameManagerOld& gameManager) override { _LevelsDataManager.LoadFirstLevel(gameManager); }
  // The level manager refreshes its scene id on every scene switch.
  void Awake(GameManagerOld& gameManager) override;

 protected:
  engine::Event<> onStartGameLocal_;
  engine::Event<> onCompletedLevelLocal_;
  engine::Event<> onNextLevelLocal_;
  engine::Event<> onPreviousLevelLocal_;

 private:
  StatsPerDifficultyTable statsTable_;
};

class TenLevelsMode : public LegacyModeBase {
 public:
  static constexpr const char* RecordsKey = "LevelRecords";
  static constexpr const char* GlobalScoreKey = "GlobalScoreRecord";

  int numbersOfFalls = 0;
  engine::Ref<GameManagerOld> manager;

  // "{stem}_{difficulty}": "LevelRecords_Easy", "GlobalScoreRecord_Hard".
  static std::string RecordKeyOf(const char* stem, OldDifficulty difficulty);

  OldDifficulty GetDifficulty() const override { return difficulty; }
  OldGameMode GetGameModeSet() const override { return OldGameMode::TenLevels; }
  GlobalScoreData* GetGlobalScore() override { return _LevelsDataManager.GetGlobalScore(difficulty); }

  // Loads the records, then subscribes the scene-id refresh.
  void Awake(GameManagerOld& gameManager) override;
  void Initialize(GameManagerOld& gameManager) override;
  void UpdateLocal(GameManagerOld&) override { _LevelsDataManager.RefreshSceneId(); }
  void DoLoadNext() override;
  void DoLoadPrevious() override;
  // Grades the current level's run, keeps the better record, rebuilds the difficulty's global
  // record, saves every record and shows the legacy result screen.
  void OnCompletedLevel() override;

  // The records and global records of both difficulties, in the save package's default file.
  void LoadRecords();
  void SaveRecords();
  std::optional<ScoreData> GetCurrentLevelRecord() { return _LevelsDataManager.GetLevelRecord(difficulty); }
  void AddFall() { ++numbersOfFalls; }
  int GetFalls() const { return numbersOfFalls; }

  static void Reflect(engine::TypeBuilder<TenLevelsMode>& t);

 private:
  // Raises `notice` when it has listeners, then takes the level manager's `step`.
  void Navigate(engine::Event<>& notice, void (LevelDataAndScoreManager::*step)(GameManagerOld&));
};

// Always answers Easy (the difficulty it stores is read by its panel settings only) and keeps no
// records; it loads its first level and otherwise does nothing.
class EndlessRunner2D : public LegacyModeBase {
 public:
  OldDifficulty GetDifficulty() const override { return OldDifficulty::Easy; }
  OldGameMode GetGameModeSet() const override { return OldGameMode::EndlessRunner2D; }
  GlobalScoreData* GetGlobalScore() override { return &_LevelsDataManager._GlobalScoreEasy; }
  void Initialize(GameManagerOld&) override {}
  void UpdateLocal(GameManagerOld&) override {}
  void DoLoadNext() override {}
  void DoLoadPrevious() override {}
  void OnCompletedLevel() override {}

  static void Reflect(engine::TypeBuilder<EndlessRunner2D>& t);
};

}  // namespace OldGameManager
