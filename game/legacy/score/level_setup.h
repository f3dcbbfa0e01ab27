#pragma once
// One legacy level as a mode's level list authors it: its scene's build index, the current run's
// record (its statistics are what the grading reads, its grade and score the last grading), the
// best record on Easy and on Hard, and the level's grading table.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "legacy/legacy_enums.h"
#include "legacy/score/score_calculation.h"
#include "legacy/score/score_data.h"

namespace OldGameManager {

class LevelSetup {
 public:
  int SceneID = 0;
  OldGameMode mode = OldGameMode::TenLevels;
  ScoreData _CurrentScoreData;
  ScoreData _RecordDataEasy;
  ScoreData _RecordDataHard;
  ScoreCalculation scoreCalcule;

  OldGameMode Mode() const { return mode; }
  // The authoring view shows the entry's details once a scene is chosen.
  bool showInfo() const { return SceneID != 0; }

  int GetSceneId() const { return SceneID; }
  ScoreData& GetCurrentScore() { return _CurrentScoreData; }
  const ScoreData& GetCurrentScore() const { return _CurrentScoreData; }
  float GetTime() const { return _CurrentScoreData._Stats.timeCompleted; }

  // A copy of the difficulty's record; none for the difficulties that keep no record.
  std::optional<ScoreData> GetRecordData(OldDifficulty difficulty) const;
  // The difficulty's record itself, or null.
  const ScoreData* FindRecord(OldDifficulty difficulty) const;
  // Copies of the Easy and the Hard record, in this order.
  std::vector<ScoreData> GetAllRecordData() const;
  // Replaces the difficulty's record with `record` (Easy and Hard only).
  void SetNewRecordData(const ScoreData& record, OldDifficulty difficulty);
  // Grades the current run and keeps it as the difficulty's record when it scored strictly
  // more; true when the record changed.
  bool SetupScores(OldDifficulty difficulty);
  // Resetting a level's data is not written yet: it only says so.
  void ResetData();
  // Loads the level's scene at once, without the loading screen.
  void LoadScene() const;
  // The authoring drop-down for SceneID: "{index} - {scene file name}" per build scene.
  static std::vector<std::pair<std::string, int>> GetScenesInBuildSettings();

  static void Reflect(engine::TypeBuilder<LevelSetup>& t);

 private:
  ScoreData* RecordOf(OldDifficulty difficulty);
};

}  // namespace OldGameManager
