/*
 * Keeps records and per-level statistics as keys of one file and leaves the reading and writing to
 * GameModeSaveManager. LoadScore and LoadGlobalStats pass what they read to the matching
 * ProblemWith; a non-empty answer sends the key to DropUnusableKey and the caller gets a fresh
 * default. Saving does not run that check, so a value outside the limits would be stored and then
 * dropped at its next load. Several keys are written together by filling a batch and handing it to
 * SaveAll.
 */
#include "tenlevels/persistence/ten_levels_score_persistence.h"

#include <cmath>
#include <cstdint>

#include "core/save/game_mode_save_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/score/pontuations.h"

namespace GameManager::TenLevelsManager {

using GameManager::SaveManager::GameModeSaveManager;

namespace {
// Zero passes, so an empty value is usable. Positive infinity would pass the sign test alone,
// hence the finite test.
bool UsableAmount(float v) { return std::isfinite(v) && v >= 0.0f; }
}  // namespace

std::string TenLevelsScorePersistence::ProblemWith(const ScoreData& record) {
  // Compared as a number because a loaded value need not match any enumerator; 0 and 7 are the
  // accepted ends.
  const auto grade = static_cast<std::int32_t>(record.m_GradeEnum);
  if (grade < 0 || grade > 7) return engine::Format("grade {0} is not a grade", grade);
  // No run earns more than grade S's points.
  if (!UsableAmount(record.m_Score) || record.m_Score > static_cast<float>(PontuationPoints(Pontuations::scoreMax))) {
    return engine::Format("score {0} is not a score", record.m_Score);
  }
  if (!UsableAmount(record.m_Stats.timeCompleted)) {
    return engine::Format("time {0} is not a time", record.m_Stats.timeCompleted);
  }
  // Past records get the same checks, their own history included, and one bad entry condemns the
  // whole record. A grade of 9 in the third entry gives "history entry 2: grade 9 is not a grade".
  for (size_t i = 0; i < record.m_RecordHistory.size(); ++i) {
    const std::string problem = ProblemWith(record.m_RecordHistory[i]);
    if (!problem.empty()) return engine::Format("history entry {0}: ", i) + problem;
  }
  return {};
}

std::string TenLevelsScorePersistence::ProblemWith(const GlobalStats& stats) {
  if (stats.jumps < 0) return engine::Format("jumps {0} is negative", stats.jumps);
  if (stats.falls < 0) return engine::Format("falls {0} is negative", stats.falls);
  if (!UsableAmount(stats.metersTraveled)) return engine::Format("metres {0} is not a distance", stats.metersTraveled);
  return {};
}

void TenLevelsScorePersistence::DropUnusableKey(const std::string& saveKey, const std::string& problem) {
  const std::string file = FullFileName();
  engine::LogWarning("[KvqFileSaveManager] Key '" + saveKey + "' corrompida em '" + file + "': " + problem);
  GameModeSaveManager::ShowCorruptionWarning();
  GameModeSaveManager::DeleteKey(saveKey, file);
  // Looks again after the delete, so success is logged only when the key is really gone.
  if (!GameModeSaveManager::KeyExists(saveKey, file)) {
    engine::Log("[KvqFileSaveManager] Key '" + saveKey + "' deletada de '" + file + "'.");
  }
}

void TenLevelsScorePersistence::SaveScore(const std::string& saveKey, const ScoreData& data) {
  GameModeSaveManager::Save(saveKey, data, FullFileName());
}

ScoreData TenLevelsScorePersistence::LoadScore(const std::string& saveKey) {
  ScoreData loaded = GameModeSaveManager::Load(saveKey, ScoreData(), FullFileName());
  const std::string problem = ProblemWith(loaded);
  if (problem.empty()) return loaded;
  DropUnusableKey(saveKey, problem);
  return ScoreData();
}

void TenLevelsScorePersistence::DeleteScore(const std::string& saveKey) {
  GameModeSaveManager::DeleteKey(saveKey, FullFileName());
}

bool TenLevelsScorePersistence::HasSavedScore(const std::string& saveKey) {
  return GameModeSaveManager::KeyExists(saveKey, FullFileName());
}

void TenLevelsScorePersistence::SaveGlobalStats(const std::string& saveKey, const GlobalStats& data) {
  GameModeSaveManager::Save(saveKey, data, FullFileName());
}

GlobalStats TenLevelsScorePersistence::LoadGlobalStats(const std::string& saveKey) {
  GlobalStats loaded = GameModeSaveManager::Load(saveKey, GlobalStats(), FullFileName());
  const std::string problem = ProblemWith(loaded);
  if (problem.empty()) return loaded;
  DropUnusableKey(saveKey, problem);
  return GlobalStats();
}

bool TenLevelsScorePersistence::HasSavedGlobalStats(const std::string& saveKey) {
  return GameModeSaveManager::KeyExists(saveKey, FullFileName());
}

void TenLevelsScorePersistence::DeleteGlobalStats(const std::string& saveKey) {
  GameModeSaveManager::DeleteKey(saveKey, FullFileName());
}

// A false answer concerns this value only and the rest of the batch can still be written, so a
// caller needs this result as well as SaveAll's to know that everything was stored.
bool TenLevelsScorePersistence::AddScore(engine::save::SaveBatch& batch, const std::string& saveKey,
                                         const ScoreData& data) {
  return GameModeSaveManager::AddToBatch(batch, saveKey, data, FullFileName());
}

bool TenLevelsScorePersistence::AddGlobalStats(engine::save::SaveBatch& batch, const std::string& saveKey,
                                               const GlobalStats& data) {
  return GameModeSaveManager::AddToBatch(batch, saveKey, data, FullFileName());
}

bool TenLevelsScorePersistence::SaveAll(const engine::save::SaveBatch& batch) {
  return GameModeSaveManager::Save(batch, FullFileName());
}

// Records and statistics share the file, so both go.
void TenLevelsScorePersistence::DeleteAllScores() { GameModeSaveManager::DeleteFile(FullFileName()); }

std::vector<std::string> TenLevelsScorePersistence::GetAllKeys() { return GameModeSaveManager::GetKeys(FullFileName()); }

// The extension is added here: "copy" becomes "copy.kvq", so pass a name without it.
void TenLevelsScorePersistence::BackupScores(const std::string& backupFileName) {
  GameModeSaveManager::BackupFile(FullFileName(), backupFileName + kExtension);
}

// Content can set the base name only, as the extension is a constant. Another name means another
// file, where records saved under the former name are not found.
void TenLevelsScorePersistence::Reflect(engine::TypeBuilder<TenLevelsScorePersistence>& t) {
  t.Field("fileName", &TenLevelsScorePersistence::fileName);
}

}  // namespace GameManager::TenLevelsManager
