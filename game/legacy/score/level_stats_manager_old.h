#pragma once
// The legacy statistics collector for a level of the current generation: while collecting it
// adds up the straight-line distance the player's root moves each frame and counts the jumps it
// is told of; it never measures time. At the finish line it can complete the level of the
// current ten-levels mode.
#include "core/score/i_stats_collector.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"
#include "legacy/score/player_stats_data.h"

class PlayerRefTenLevels;

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace OldGameManager {

class LevelStatsManagerOld final : public engine::Behaviour,
                                   public GameManager::Score::IStatsCollector<PlayerStatsData> {
 public:
  // Authored; no operation reads it.
  float stopThreshold = 0.05f;
  bool isCollecting = false;
  bool isPaused = false;
  PlayerStatsData playerStatsData;
  // The player root whose distance is measured (authoring data, required).
  engine::Ref<PlayerRefTenLevels> player;
  engine::Vector3 lastPosition;
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> tenLevelsMode;

  PlayerStatsData GetCurrentStats() override { return playerStatsData.Clone(); }
  void StartStatsCollection() override;
  void StopStatsCollection() override;
  void PauseStatsCollection() override;
  void ResumeStatsCollection() override;
  void ResetStats() override;
  void AddJump();
  void OnPlayerFinishLine();

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<LevelStatsManagerOld>& t);

 private:
  // The player's position, or the last one when there is no player.
  engine::Vector3 PlayerPosition() const;
};

}  // namespace OldGameManager
