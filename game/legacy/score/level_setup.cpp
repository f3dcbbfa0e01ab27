/*
 * Grades a level's run and keeps the best result per difficulty. The run's statistics must be in
 * _CurrentScoreData before SetupScores is called; it passes them to the grading table, writes
 * grade and score back, then offers the run to the record of the difficulty. RecordOf is the one
 * place that maps a difficulty to its record, and the reading and writing methods that take a
 * difficulty go through it.
 */
#include "legacy/score/level_setup.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/scene/build_settings.h"
#include "engine/scene/scene_manager.h"

namespace OldGameManager {

namespace {
constexpr const char* kRecordEasyDefined =
    "<color=cyan>=========================== RecordDataEasy DEFINIDO ===========================";
constexpr const char* kRecordHardDefined =
    "<color=cyan>=========================== RecordDataHard DEFINIDO ===========================";
constexpr const char* kRecordEasyUpdated =
    "<color=cyan>=========================== RecordDataEasy ATUALIZADO ===========================";
constexpr const char* kRecordHardUpdated =
    "<color=cyan>=========================== RecordDataHard ATUALIZADO ===========================";
}  // namespace

// The pointer leads into this object, so it is valid only while the level exists and stays in
// place; a vector of levels that reallocates invalidates it.
ScoreData* LevelSetup::RecordOf(OldDifficulty difficulty) {
  switch (difficulty) {
    case OldDifficulty::Easy: return &_RecordDataEasy;
    case OldDifficulty::Hard: return &_RecordDataHard;
    default: return nullptr;
  }
}

const ScoreData* LevelSetup::FindRecord(OldDifficulty difficulty) const {
  // The cast reuses the one switch for const callers. RecordOf only takes an address, so nothing
  // is modified, and the result is const again.
  return const_cast<LevelSetup*>(this)->RecordOf(difficulty);
}

std::optional<ScoreData> LevelSetup::GetRecordData(OldDifficulty difficulty) const {
  const ScoreData* record = FindRecord(difficulty);
  if (record == nullptr) return std::nullopt;
  return record->GetValues();
}

std::vector<ScoreData> LevelSetup::GetAllRecordData() const {
  return {_RecordDataEasy.GetValues(), _RecordDataHard.GetValues()};
}

void LevelSetup::SetNewRecordData(const ScoreData& record, OldDifficulty difficulty) {
  ScoreData* target = RecordOf(difficulty);
  if (target == nullptr) return;
  // There is no comparison of scores here: a lower score replaces a higher one as well. The
  // best-score rule is applied in SetupScores.
  target->SetValues(record, true);
  engine::Log(difficulty == OldDifficulty::Easy ? kRecordEasyDefined : kRecordHardDefined);
}

bool LevelSetup::SetupScores(OldDifficulty difficulty) {
  const ScoreData result = scoreCalcule.Calculate(_CurrentScoreData._Stats);
  // The run's own statistics stay: they are the graded ones.
  _CurrentScoreData.SetValues(result, false);
  // By now the current run has its grade and score, even when the difficulty keeps no record and
  // the result is false.
  ScoreData* record = RecordOf(difficulty);
  if (record == nullptr) return false;
  // An equal score keeps the older record: 92.5 against 92.5 changes nothing, while 93 replaces
  // grade, score and statistics.
  const bool changed = record->UpdateIfGreater(_CurrentScoreData);
  engine::Log(difficulty == OldDifficulty::Easy ? kRecordEasyUpdated : kRecordHardUpdated);
  return changed;
}

void LevelSetup::ResetData() { engine::Log("<color=yellow>ResetData()\n=== FALTA IMPLEMENTAR ===</color>"); }

void LevelSetup::LoadScene() const { engine::SceneManager::LoadScene(SceneID); }

std::vector<std::pair<std::string, int>> LevelSetup::GetScenesInBuildSettings() {
  std::vector<std::pair<std::string, int>> entries;
  const int count = engine::SceneManager::sceneCountInBuildSettings();
  for (int i = 0; i < count; ++i) {
    const std::string name = engine::SceneFileName(engine::SceneManager::GetScenePathByBuildIndex(i));
    // The index is kept beside the label because it is the value SceneID takes.
    entries.emplace_back(engine::Format("{0} - {1}", i, name), i);
  }
  return entries;
}

void LevelSetup::Reflect(engine::TypeBuilder<LevelSetup>& t) {
  RegisterLegacyEnums();
  t.Field("SceneID", &LevelSetup::SceneID);
  t.Field("mode", &LevelSetup::mode);
  t.Field("_CurrentScoreData", &LevelSetup::_CurrentScoreData);
  t.Field("_RecordDataEasy", &LevelSetup::_RecordDataEasy);
  t.Field("_RecordDataHard", &LevelSetup::_RecordDataHard);
  t.Field("scoreCalcule", &LevelSetup::scoreCalcule);
}

}  // namespace OldGameManager
