/*
 * Keeps a stored scene id and uses it both to find the active level's entry and to work out which
 * scene to load next. Navigation changes the id first and then asks the manager for the load; once
 * the scene has switched, a refresh sets the id from the scene that is really active. Lookups
 * refresh before searching, while CheckLastLevel and the navigation steps trust the stored value.
 * Scores flow from the level entries into the Easy and Hard global records.
 */
#include "legacy/manager/level_data_and_score_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "legacy/manager/game_manager_old.h"

namespace OldGameManager {

// currentLevelData is missing from the list on purpose, so its default of null applies to the
// copy.
LevelDataAndScoreManager::LevelDataAndScoreManager(const LevelDataAndScoreManager& other)
    : levelsDataList(other.levelsDataList),
      _GlobalScoreEasy(other._GlobalScoreEasy),
      _GlobalScoreHard(other._GlobalScoreHard),
      currentSceneId(other.currentSceneId) {}

LevelDataAndScoreManager& LevelDataAndScoreManager::operator=(const LevelDataAndScoreManager& other) {
  if (this != &other) {
    levelsDataList = other.levelsDataList;
    _GlobalScoreEasy = other._GlobalScoreEasy;
    _GlobalScoreHard = other._GlobalScoreHard;
    currentSceneId = other.currentSceneId;
    // The assignment above replaced the entries this pointer could refer to. Self-assignment skips
    // the block and keeps the pointer.
    currentLevelData = nullptr;
  }
  return *this;
}

// Overwrites whatever navigation stored, so calling it while a load is still pending brings back
// the id of the scene being left.
void LevelDataAndScoreManager::RefreshSceneId() { currentSceneId = engine::SceneManager::GetActiveScene().buildIndex(); }

int LevelDataAndScoreManager::GetCurrentSceneID() {
  RefreshSceneId();
  return currentSceneId;
}

void LevelDataAndScoreManager::LoadFirstLevel(GameManagerOld& manager) {
  if (levelsDataList.empty()) {
    engine::LogError("levelsDataList vazia: nenhum level para carregar.");
    return;
  }
  // The id comes from the first entry, not from a fixed 1, although the later steps count on the
  // levels following from there one by one.
  currentSceneId = levelsDataList.front().SceneID;
  manager.LoadScene(currentSceneId);
}

// Compares a build index with a list size, which works because the levels occupy indices 1 to the
// size. With ten entries, index 9 is below 10 and loads scene 10; at index 10 the test fails and
// the game returns to the menu.
void LevelDataAndScoreManager::LoadNextLevel(GameManagerOld& manager) {
  if (currentSceneId < static_cast<int>(levelsDataList.size())) {
    currentSceneId += 1;
    manager.LoadScene(currentSceneId);
    engine::Log("<color=orange>NEXT SCENE</color>");
    return;
  }
  engine::Log("TODOS OS LEVELS FINALIZADO");
  manager.ReturnMainMenu();
}

// From scene 3 this loads scene 2; from scene 1 the id stays at 1 and the same level is loaded
// again, so this step does not lead from a level into the menu.
void LevelDataAndScoreManager::ReturnPreviousLevel(GameManagerOld& manager) {
  if (currentSceneId > 1) {
    currentSceneId -= 1;
    engine::LogWarning("Retornou para a cena anterior");
  }
  ResetCurrentLevelData();
  manager.LoadScene(currentSceneId);
}

// Unlike ReturnPreviousLevel it resets no level data and may go from 1 to the menu at 0; at 0 it
// loads nothing.
void LevelDataAndScoreManager::PreviousScene(GameManagerOld& manager) {
  if (currentSceneId <= 0) {
    engine::LogWarning("Já está na primeira cena");
    return;
  }
  currentSceneId -= 1;
  manager.LoadScene(currentSceneId);
}

void LevelDataAndScoreManager::ReloadCurrentLevel(GameManagerOld& manager) {
  ResetCurrentLevelData();
  manager.LoadScene(currentSceneId);
}

// Searches by SceneID rather than by position, and the first match wins if an id is listed twice.
// The pointer refers to the list's own element, so adding or removing entries can invalidate it.
LevelSetup* LevelDataAndScoreManager::GetCurrentLevelData() {
  RefreshSceneId();
  if (currentSceneId == 0) {
    engine::Log(engine::Format("<color=yellow>Cena com ID {0} é o menu principal e não tem dados de pontuação", 0));
    return nullptr;
  }
  for (LevelSetup& level : levelsDataList) {
    if (level.SceneID == currentSceneId) return &level;
  }
  std::string ids;
  for (const LevelSetup& level : levelsDataList) {
    if (!ids.empty()) ids += ", ";
    ids += std::to_string(level.SceneID);
  }
  engine::LogError(engine::Format("Cena com ID {0} não encontrada no ScenesList.\n", currentSceneId) +
                   "IDs cadastrados na levelsDataList: " + ids);
  return nullptr;
}

std::optional<ScoreData> LevelDataAndScoreManager::GetLevelRecord(OldDifficulty difficulty) {
  const LevelSetup* level = GetCurrentLevelData();
  if (level == nullptr) return std::nullopt;
  return level->GetRecordData(difficulty);
}

// The pointers lead to this object's own records, so the caller can update them in place but must
// not outlive the object.
GlobalScoreData* LevelDataAndScoreManager::GetGlobalScore(OldDifficulty difficulty) {
  switch (difficulty) {
    case OldDifficulty::Easy: return &_GlobalScoreEasy;
    case OldDifficulty::Hard: return &_GlobalScoreHard;
    default: return nullptr;
  }
}

std::vector<GlobalScoreData*> LevelDataAndScoreManager::GetAllGlobalScoreData() {
  return {&_GlobalScoreEasy, &_GlobalScoreHard};
}

// For VeryHard, Insane and Impossible the lookup gives null and the call has no effect.
void LevelDataAndScoreManager::UpdateGlobalScore(OldDifficulty difficulty) {
  if (GlobalScoreData* global = GetGlobalScore(difficulty)) global->UpdateFromAllLevels(levelsDataList, difficulty);
}

// The empty check comes first because back() on an empty vector is undefined.
bool LevelDataAndScoreManager::CheckLastLevel() const {
  return !levelsDataList.empty() && levelsDataList.back().SceneID == currentSceneId;
}

// One missing or empty record is enough for false. An empty level list gives true, as there is no
// level that lacks a score.
bool LevelDataAndScoreManager::AllLevelsHaveScore(OldDifficulty difficulty) const {
  for (const LevelSetup& level : levelsDataList) {
    const ScoreData* record = level.FindRecord(difficulty);
    if (record == nullptr || record->IsEmpty()) return false;
  }
  return true;
}

void LevelDataAndScoreManager::ResetCurrentLevelData() {
  if (currentLevelData == nullptr) {
    engine::LogWarning("currentLevelData == null");
    return;
  }
  currentLevelData->ResetData();
}

void LevelDataAndScoreManager::ResetLevelDataWithId(int) {
  for (LevelSetup& level : levelsDataList) {
    if (level.SceneID == currentSceneId) {
      level.ResetData();
      return;
    }
  }
  engine::LogError(engine::Format("ID DA SCENE {0} NÃO ENCONTRADO", currentSceneId));
}

void LevelDataAndScoreManager::ResetAllData() {
  for (LevelSetup& level : levelsDataList) level.ResetData();
}

std::string LevelDataAndScoreManager::GetLevelTimeString() const {
  if (currentLevelData == nullptr) {
    engine::LogError("currentLevelData == null");
    return "00:00";
  }
  return currentLevelData->GetCurrentScore()._Stats.GetTimeString();
}

// currentLevelData is left out, since it is an address that means nothing outside the running
// process.
void LevelDataAndScoreManager::Reflect(engine::TypeBuilder<LevelDataAndScoreManager>& t) {
  t.Field("levelsDataList", &LevelDataAndScoreManager::levelsDataList);
  t.Field("_GlobalScoreEasy", &LevelDataAndScoreManager::_GlobalScoreEasy);
  t.Field("_GlobalScoreHard", &LevelDataAndScoreManager::_GlobalScoreHard);
  t.Field("currentSceneId", &LevelDataAndScoreManager::currentSceneId);
}

}  // namespace OldGameManager
