/*
 * Counts the levels finished with the accelerator held throughout. StartLevel sets peNoAcelerador,
 * LateUpdate clears it on a low throttle reading, and CheckLevelsCompleted tests what is left of
 * it at the end. A level that passes goes into levelsCompletedList, whose size is the progress
 * given to SetStats. The save, load and reset overrides run the base class first and then treat
 * the list the same way.
 */
#include "achievements/tenlevels/roda_pegando_fogo.h"

#include <algorithm>

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "core/save/save_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/root/player_ref_ten_levels.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::SaveManager::SaveManager;
using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

namespace {
constexpr const char* kReleased = "PLAYER TIROU O PÉ DO ACELERADOR!";
}  // namespace

void RodaPegandoFogo::AwakeSetup() {
  peNoAcelerador = false;
  gameMode = FindTenLevelsMode(*this);
  TenLevelsGameMode* mode = gameMode.get();
  if (mode == nullptr) return;
  mode->OnGameStarted().AddListener(this, &RodaPegandoFogo::StartLevel);
  mode->OnLevelCompleted().AddListener(this, &RodaPegandoFogo::CheckLevelsCompleted);
}

void RodaPegandoFogo::LateUpdate() {
  TenLevelsGameMode* mode = gameMode.get();
  // Frames outside the collecting phase are not judged, so a resting throttle there does not spoil
  // the run.
  if (mode == nullptr || !mode->StatsCollector().OnCollecting()) return;
  const ::PlayerRefTenLevels* player = mode->PlayerRefTenLevels();
  const BaseWheelchairController* controller = player != nullptr ? player->WcController() : nullptr;
  // A reading of exactly 0.01 counts as released, as does a negative one, while 0.02 keeps the
  // run. Without a player or controller the frame is not judged.
  if (controller == nullptr || controller->VerticalInput() > kReleasedThrottle) return;
  peNoAcelerador = false;
  engine::Log(kReleased, this);
}

void RodaPegandoFogo::CheckLevelsCompleted(const ScoreData&, bool) {
  // The flag is also false if no run start has come since set-up, so such a completion is not
  // counted.
  if (!peNoAcelerador) {
    engine::Log(kReleased, this);
    return;
  }
  TenLevelsGameMode* mode = gameMode.get();
  const LevelSetup* level = mode != nullptr ? mode->CurrentLevel() : nullptr;
  if (level == nullptr) return;
  const std::int32_t buildIndex = level->SceneID;
  if (std::find(levelsCompletedList.begin(), levelsCompletedList.end(), buildIndex) != levelsCompletedList.end()) {
    engine::Log(engine::Format("Level {0} já foi contado, ignorado.", buildIndex), this);
    return;
  }
  // The list has to grow before its size is passed on: with two levels stored, a third new one
  // gives a progress of 3.
  levelsCompletedList.push_back(buildIndex);
  SetStats(static_cast<int>(levelsCompletedList.size()));
  engine::Log("PLAYER NÃO TIROU O PÉ DO ACELERADOR!", this);
}

void RodaPegandoFogo::SaveData() {
  ProgressiveAchievementElement::SaveData();
  SaveManager::Save(LevelsKey(), levelsCompletedList);
}

void RodaPegandoFogo::LoadData() {
  ProgressiveAchievementElement::LoadData();
  // The empty vector is the default for when no list is stored. The SetStats call below then makes
  // the progress follow the list, whatever number the base class loaded.
  levelsCompletedList = SaveManager::Load(LevelsKey(), std::vector<std::int32_t>{});
  SetStats(static_cast<int>(levelsCompletedList.size()));
}

// The list and its key have to go together: a list left in memory would be written back by the
// next SaveData, and a key left in the store would return with the next LoadData.
void RodaPegandoFogo::ResetData() {
  ProgressiveAchievementElement::ResetData();
  levelsCompletedList.clear();
  SaveManager::DeleteKey(LevelsKey());
}

void RodaPegandoFogo::Reflect(engine::TypeBuilder<RodaPegandoFogo>& t) {
  t.Base<ProgressiveAchievementElement>();
  t.Field("gameMode", &RodaPegandoFogo::gameMode);
  t.Field("peNoAcelerador", &RodaPegandoFogo::peNoAcelerador);
  t.Field("levelsCompletedList", &RodaPegandoFogo::levelsCompletedList);
}

}  // namespace Achievements::Scripts::TenLevels
