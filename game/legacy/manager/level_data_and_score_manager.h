#pragma once
// The level list of one legacy mode with its two global records, and the navigation between its
// levels by scene build index: the main menu is build index 0 and the levels follow at 1, 2, ...
// in list order, so the next level is always the current build index plus one.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "legacy/legacy_enums.h"
#include "legacy/score/level_setup.h"
#include "legacy/score/score_data.h"

namespace OldGameManager {

class GameManagerOld;

class LevelDataAndScoreManager {
 public:
  std::vector<LevelSetup> levelsDataList;
  GlobalScoreData _GlobalScoreEasy;
  GlobalScoreData _GlobalScoreHard;
  int currentSceneId = 0;
  // An entry that no operation points at yet: the reset and time-text operations report it.
  LevelSetup* currentLevelData = nullptr;

  LevelDataAndScoreManager() = default;
  // The entry pointer is not carried over: it would point into the other list.
  LevelDataAndScoreManager(const LevelDataAndScoreManager& other);
  LevelDataAndScoreManager& operator=(const LevelDataAndScoreManager& other);

  void RefreshSceneId();
  int GetCurrentSceneID();
  void LoadFirstLevel(GameManagerOld& manager);
  void LoadNextLevel(GameManagerOld& manager);
  void ReturnPreviousLevel(GameManagerOld& manager);
  void PreviousScene(GameManagerOld& manager);
  void ReloadCurrentLevel(GameManagerOld& manager);
  // The entry of the active scene; null for the main menu (logged) or a scene not in the list
  // (an error naming the listed ids).
  LevelSetup* GetCurrentLevelData();
  // A copy of the active level's record for the difficulty; none without a level or a record.
  std::optional<ScoreData> GetLevelRecord(OldDifficulty difficulty);
  GlobalScoreData* GetGlobalScore(OldDifficulty difficulty);
  std::vector<GlobalScoreData*> GetAllGlobalScoreData();
  // Rebuilds the difficulty's global record from every level's record at that difficulty.
  void UpdateGlobalScore(OldDifficulty difficulty);
  // Whether the last entry is the stored scene (not refreshed).
  bool CheckLastLevel() const;
  bool AllLevelsHaveScore(OldDifficulty difficulty) const;
  void ResetCurrentLevelData();
  void ResetLevelDataWithId(int sceneId);
  void ResetAllData();
  std::string GetLevelTimeString() const;

  static void Reflect(engine::TypeBuilder<LevelDataAndScoreManager>& t);
};

}  // namespace OldGameManager
