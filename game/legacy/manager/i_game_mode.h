#pragma once
// A legacy game mode as the legacy manager drives it: its level list and records, its difficulty,
// its statistics-panel settings per difficulty, its global score, four notices and the
// lifecycle calls. The modes are plain objects authored inside the manager.
#include <map>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "legacy/legacy_enums.h"

namespace OldGameManager {

class GameManagerOld;
class GlobalScoreData;
class LevelDataAndScoreManager;
class StatsDataScriptableOld;

using StatsPerDifficultyMap = std::map<OldDifficulty, engine::Ref<StatsDataScriptableOld>>;

class IGameMode {
 public:
  virtual ~IGameMode() = default;

  virtual LevelDataAndScoreManager& GetLevelDataManager() = 0;
  virtual OldDifficulty GetDifficulty() const = 0;
  virtual void SetDifficulty(OldDifficulty newDifficulty) = 0;
  // The statistics-panel settings per difficulty, built from the authored pairs on first use.
  virtual const StatsPerDifficultyMap& StatsPerDifficulty() = 0;
  // The settings for the mode's difficulty; null (with a warning) when there are none.
  virtual StatsDataScriptableOld* GetCurrentStatsData() = 0;
  virtual OldGameMode GetGameModeSet() const = 0;
  // The difficulty's global record; null for the difficulties that keep none.
  virtual GlobalScoreData* GetGlobalScore() = 0;
  virtual engine::Event<>& OnStartGameLocal() = 0;
  virtual engine::Event<>& OnCompletedLevelLocal() = 0;
  virtual engine::Event<>& OnNextLevelLocal() = 0;
  virtual engine::Event<>& OnPreviousLevelLocal() = 0;
  virtual void PlayGameMode(GameManagerOld& manager) = 0;
  // The mode's creation hook, called by the manager as it is created.
  virtual void Awake(GameManagerOld& manager) = 0;
  virtual void Initialize(GameManagerOld& manager) = 0;
  virtual void UpdateLocal(GameManagerOld& manager) = 0;
  virtual void DoLoadNext() = 0;
  virtual void DoLoadPrevious() = 0;
  virtual void OnCompletedLevel() = 0;

 protected:
  IGameMode() = default;
  IGameMode(const IGameMode&) = default;
  IGameMode& operator=(const IGameMode&) = default;
};

}  // namespace OldGameManager
