#pragma once
// The ten-levels scores file: records and per-level statistics under text keys, through the
// recovering named-file store. A loaded value that cannot be a record (a grade outside the
// enumeration, a score outside 0 to 110, a negative or non-finite time, in the record or its
// history) or that cannot be a level's totals (negative counts or metres, non-finite metres) is
// treated as an unreadable key: reported, deleted, and answered with the empty default.
#include <string>
#include <vector>

#include "core/score/i_score_persistence.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/save/save_batch.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/stats/global_stats.h"

namespace GameManager::TenLevelsManager {

class TenLevelsScorePersistence : public GameManager::Score::IScorePersistence<ScoreData> {
 public:
  static constexpr const char* kExtension = ".kvq";

  std::string fileName = "TenLevelsScores";

  std::string FullFileName() const { return fileName + kExtension; }

  void SaveScore(const std::string& saveKey, const ScoreData& data) override;
  ScoreData LoadScore(const std::string& saveKey) override;
  void DeleteScore(const std::string& saveKey) override;
  bool HasSavedScore(const std::string& saveKey) override;

  void SaveGlobalStats(const std::string& saveKey, const GlobalStats& data);
  GlobalStats LoadGlobalStats(const std::string& saveKey);
  bool HasSavedGlobalStats(const std::string& saveKey);
  void DeleteGlobalStats(const std::string& saveKey);

  // Values for one atomic write of several keys: added to a batch (a value that cannot be stored
  // is logged and left out, and the add answers false), then written together.
  bool AddScore(engine::save::SaveBatch& batch, const std::string& saveKey, const ScoreData& data);
  bool AddGlobalStats(engine::save::SaveBatch& batch, const std::string& saveKey, const GlobalStats& data);
  // True when every value reached the file.
  bool SaveAll(const engine::save::SaveBatch& batch);

  // Whole-file tools; nothing in the game calls them.
  void DeleteAllScores();
  std::vector<std::string> GetAllKeys();
  void BackupScores(const std::string& backupFileName);

  // Why a loaded value is unusable, or empty when it is fine.
  static std::string ProblemWith(const ScoreData& record);
  static std::string ProblemWith(const GlobalStats& stats);

  static void Reflect(engine::TypeBuilder<TenLevelsScorePersistence>& t);

 private:
  // Reports and deletes a key whose stored value cannot be used, as the store does for a key it
  // cannot read.
  void DropUnusableKey(const std::string& saveKey, const std::string& problem);
};

}  // namespace GameManager::TenLevelsManager
