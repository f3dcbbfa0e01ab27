/*
 * Carries a finished level through scoring, the global record, the save package and the result
 * screen, and brings the records back when the mode awakens. Records are saved per difficulty as a
 * list in level order, so a record finds its level by position alone. Awake loads them before
 * play; Initialize then supplies the manager that Navigate needs for its level steps. Loading
 * checks each record before accepting it, and a failure in one key is logged without stopping the
 * rest.
 */
#include "legacy/manager/ten_levels_mode.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_package_slot.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/save/save_package.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/screens/ui_manager_old.h"

namespace OldGameManager {

namespace {

// Why a stored record cannot be one of ours (a score outside 0 to 100, a grade that is no
// letter, negative or non-finite statistics), or empty when it can.
std::string ProblemWith(const ScoreData& record) {
  static const char* const kGrades[] = {"A", "B", "C", "D", "E", "F", ScoreData::kNoGrade};
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (!(record._Score >= 0.0f && record._Score <= 100.0f)) return "score fora de 0 a 100";
  if (std::none_of(std::begin(kGrades), std::end(kGrades), [&](const char* g) { return record._Grade == g; })) {
    return "grade '" + record._Grade + "' desconhecida";
  }
  const PlayerStatsData& s = record._Stats;
  // Infinity would pass a plain sign test, hence the separate finiteness check.
  for (float value : {s.timeCompleted, s.timeStopped, s.metersTraveled}) {
    if (!std::isfinite(value) || value < 0.0f) return "estatística negativa ou inválida";
  }
  if (s.numberOfJumps < 0) return "estatística negativa ou inválida";
  return {};
}

// The operation name is used just for the log text; callers must stop on null.
engine::save::SavePackage* PackageOrError(const char* operation) {
  engine::save::SavePackage* package = GameManager::SaveManager::CurrentSavePackage();
  if (package == nullptr) engine::LogError(std::string("<color=red>[") + operation + "] Nenhum pacote de save configurado</color>");
  return package;
}

}  // namespace

// The map is built once, so later changes to the pairs are not seen. try_emplace keeps the first
// entry: if Easy is listed twice, the second pair is ignored.
const StatsPerDifficultyMap& StatsPerDifficultyTable::Get(const std::vector<DifficultyStatsPair>& pairs) {
  if (!map_) {
    map_.emplace();
    for (const DifficultyStatsPair& pair : pairs) map_->try_emplace(pair.difficulty, pair.statsData);
  }
  return *map_;
}

StatsDataScriptableOld* StatsPerDifficultyTable::Find(const std::vector<DifficultyStatsPair>& pairs,
                                                      OldDifficulty difficulty) {
  const StatsPerDifficultyMap& map = Get(pairs);
  // An entry whose reference is empty is treated like a missing one, so both end in the warning
  // and null.
  if (auto it = map.find(difficulty); it != map.end() && it->second) return it->second.get();
  engine::LogWarning("Nenhum StatsData encontrado para a dificuldade: " + DifficultyName(difficulty));
  return nullptr;
}

// Joins the stem and the difficulty name, so Hard gives the stem followed by "_Hard". Loading and
// saving both build their keys here; renaming a difficulty would therefore leave stored records
// under the old key.
std::string TenLevelsMode::RecordKeyOf(const char* stem, OldDifficulty difficulty) {
  return engine::Format("{0}_{1}", stem, DifficultyName(difficulty));
}

// Keeps the stored scene id in step with the active scene after each switch that the loading
// screen announces.
void LegacyModeBase::Awake(GameManagerOld& gameManager) {
  gameManager.OnSceneSwitchEvent.AddListener(gameManager, [this] { _LevelsDataManager.RefreshSceneId(); });
}

void TenLevelsMode::Awake(GameManagerOld& gameManager) {
  LoadRecords();
  LegacyModeBase::Awake(gameManager);
}

void TenLevelsMode::Initialize(GameManagerOld& gameManager) {
  // DoLoadNext and DoLoadPrevious receive no manager, so they depend on this reference; until it
  // is set, Navigate logs an error and loads nothing.
  manager = &gameManager;
  _LevelsDataManager.RefreshSceneId();
  // Every start adds one more refresh; refreshing twice changes nothing.
  gameManager.OnSceneSwitchEvent.AddListener(gameManager, [this] { _LevelsDataManager.RefreshSceneId(); });
  if (onStartGameLocal_.listenerCount() > 0) onStartGameLocal_.Invoke();
}

// The shared path of both level steps: the notice goes out first, so listeners, including the
// manager's forwarding to its global events, run before the stored scene id changes. The step is
// passed as a member pointer, the one thing besides the notice that differs between next and
// previous.
void TenLevelsMode::Navigate(engine::Event<>& notice, void (LevelDataAndScoreManager::*step)(GameManagerOld&)) {
  if (notice.listenerCount() > 0) notice.Invoke();
  if (GameManagerOld* gameManager = manager.get()) {
    (_LevelsDataManager.*step)(*gameManager);
  } else {
    engine::LogError("TenLevelsMode: GameManagerOld não definido (o modo não foi iniciado)");
  }
}

void TenLevelsMode::DoLoadNext() { Navigate(onNextLevelLocal_, &LevelDataAndScoreManager::LoadNextLevel); }

void TenLevelsMode::DoLoadPrevious() { Navigate(onPreviousLevelLocal_, &LevelDataAndScoreManager::ReturnPreviousLevel); }

// Listeners are told before the score is worked out, so during the notice the level still holds
// its earlier record. In the menu or an unlisted scene the work ends after the notice, and nothing
// is scored or saved.
void TenLevelsMode::OnCompletedLevel() {
  engine::Log("<color=blue>OnCompletedLevel()</color>");
  if (onCompletedLevelLocal_.listenerCount() > 0) onCompletedLevelLocal_.Invoke();
  _LevelsDataManager.RefreshSceneId();
  LevelSetup* level = _LevelsDataManager.GetCurrentLevelData();
  _LevelsDataManager.RefreshSceneId();
  engine::Log(engine::Format("<color=cyan>[OnCompletedLevel] Scene ID atual: {0}</color>", _LevelsDataManager.currentSceneId));
  engine::Log(engine::Format("<color=cyan>[OnCompletedLevel] CurrentLevelData encontrado: {0}</color>", level != nullptr));
  if (level == nullptr) return;
  engine::Log(engine::Format("<color=cyan>[OnCompletedLevel] Level SceneID: {0}</color>", level->SceneID));
  engine::Log(engine::Format("<color=cyan>[OnCompletedLevel] Score antes de SetupScores: {0}</color>",
                             level->GetCurrentScore()._Score));
  // Scoring has to come before the global update, which reads the level records, and both before
  // saving, which writes what they produced. The result is kept because the result screen needs to
  // know whether this run set a record.
  const bool newRecord = level->SetupScores(difficulty);
  engine::Log(engine::Format("<color=cyan>[OnCompletedLevel] Score depois de SetupScores: {0}</color>",
                             level->GetCurrentScore()._Score));
  engine::Log("<color=cyan>[OnCompletedLevel] Grade: " + level->GetCurrentScore()._Grade + "</color>");
  engine::Log("<color=yellow>[OnCompletedLevel] Chamando SaveRecords()...</color>");
  // Has no effect on a difficulty without a global record; the save that follows still writes the
  // Easy and Hard data.
  _LevelsDataManager.UpdateGlobalScore(difficulty);
  SaveRecords();
  if (OldUIManager::UIManagerOld* screens = OldUIManager::UIManagerOld::instance.get()) {
    screens->EnableLevelResultUI(_LevelsDataManager, difficulty, newRecord);
  } else {
    engine::LogError("UIManagerOld.instance == null: tela de resultado não exibida");
  }
}

// Handles the level records and the global record of each difficulty separately, so a missing or
// refused list does not keep the global record from loading. Whatever is not loaded keeps its
// present value.
void TenLevelsMode::LoadRecords() {
  engine::save::SavePackage* package = PackageOrError("LoadRecords");
  if (package == nullptr) return;
  std::vector<LevelSetup>& levels = _LevelsDataManager.levelsDataList;
  for (OldDifficulty d : kRecordDifficulties) {
    const std::string name = DifficultyName(d);
    const std::string recordsKey = RecordKeyOf(RecordsKey, d);
    // The result has two layers: a false result means the check itself failed and is an error,
    // while a false value means the key is absent, as before the first save, and is just noted.
    const engine::save::Result<bool> hasRecords = package->KeyExists(recordsKey);
    if (!hasRecords) {
      engine::LogError("<color=red>[LoadRecords] " + hasRecords.message() + "</color>");
    } else if (!hasRecords.value()) {
      engine::Log(engine::Format("<color=yellow>[LoadRecords] Nenhum record [{0}] encontrado em '{1}'</color>", name,
                                 recordsKey));
    } else if (auto stored = package->Load<std::vector<ScoreData>>(recordsKey); !stored) {
      engine::LogError("<color=red>[LoadRecords] " + stored.message() + "</color>");
    } else {
      // Takes the shorter length, so a changed level count does no harm: with 8 stored records and
      // 10 levels, the first 8 are filled and the last two are left alone; with 12 stored, the
      // extra two are ignored.
      const size_t n = std::min(stored.value().size(), levels.size());
      for (size_t i = 0; i < n; ++i) {
        const ScoreData& record = stored.value()[i];
        if (const std::string problem = ProblemWith(record); !problem.empty()) {
          engine::LogError(engine::Format("<color=red>[LoadRecords] Record {0} [{1}] ignorado em '{2}': {3}</color>", i,
                                          name, recordsKey, problem));
          // The index still advances past a refused record, so the ones after it reach their own
          // levels.
          continue;
        }
        levels[i].SetNewRecordData(record, d);
      }
      engine::Log(engine::Format("<color=cyan>[LoadRecords] {0} records [{1}] carregados de '{2}'</color>", n, name,
                                 recordsKey));
    }

    const std::string globalKey = RecordKeyOf(GlobalScoreKey, d);
    // Not null here, because the loop visits just Easy and Hard, the two difficulties
    // GetGlobalScore knows.
    GlobalScoreData* global = _LevelsDataManager.GetGlobalScore(d);
    const engine::save::Result<bool> hasGlobal = package->KeyExists(globalKey);
    if (!hasGlobal) {
      engine::LogError("<color=red>[LoadRecords] " + hasGlobal.message() + "</color>");
    } else if (!hasGlobal.value()) {
      engine::Log(engine::Format("<color=yellow>[LoadRecords] Nenhum GetGlobalScore [{0}] encontrado em '{1}'</color>",
                                 name, globalKey));
    } else if (auto stored = package->Load<GlobalScoreData>(globalKey); !stored) {
      // The global record passes the same check as a level record, and is copied whole or not at
      // all.
      engine::LogError("<color=red>[LoadRecords] " + stored.message() + "</color>");
    } else if (const std::string problem = ProblemWith(stored.value()); !problem.empty()) {
      engine::LogError(engine::Format("<color=red>[LoadRecords] GetGlobalScore [{0}] ignorado em '{1}': {2}</color>", name,
                                      globalKey, problem));
    } else {
      global->CopyFrom(stored.value());
      engine::Log(engine::Format("<color=cyan>[LoadRecords] GetGlobalScore [{0}] carregado de '{1}'</color>", name,
                                 globalKey));
    }
  }
}

// Writes both difficulties on each call, whichever was played. A failed write is logged and the
// remaining keys are still tried.
void TenLevelsMode::SaveRecords() {
  engine::Log("<color=green>[SaveRecords] Iniciando salvamento...</color>");
  const std::vector<LevelSetup>& levels = _LevelsDataManager.levelsDataList;
  engine::Log(engine::Format("<color=green>[SaveRecords] Total de levels na lista: {0}</color>", levels.size()));
  engine::save::SavePackage* package = PackageOrError("SaveRecords");
  if (package == nullptr) return;
  for (OldDifficulty d : kRecordDifficulties) {
    const std::string name = DifficultyName(d);
    std::vector<ScoreData> records;
    for (size_t i = 0; i < levels.size(); ++i) {
      // One record is stored per level, even an empty one, because LoadRecords matches by
      // position; leaving one out would shift all later records to the wrong level. The result can
      // be dereferenced unchecked because the loop visits difficulties that keep records.
      records.push_back(*levels[i].GetRecordData(d));
      engine::Log(engine::Format("<color=green>[SaveRecords][{0}] Level {1} (SceneID: {2}) - Score: {3}, Grade: {4}</color>",
                                 name, i + 1, levels[i].SceneID, records.back()._Score, records.back()._Grade));
    }
    const std::string recordsKey = RecordKeyOf(RecordsKey, d);
    if (const engine::save::Status saved = package->Save(recordsKey, records); !saved) {
      engine::LogError("<color=red>[SaveRecords] " + saved.message() + "</color>");
    } else {
      engine::Log(engine::Format("<color=cyan>[SaveRecords] {0} records salvos em '{1}'</color>", records.size(),
                                 recordsKey));
    }
    const std::string globalKey = RecordKeyOf(GlobalScoreKey, d);
    if (const engine::save::Status saved = package->Save(globalKey, *_LevelsDataManager.GetGlobalScore(d)); !saved) {
      engine::LogError("<color=red>[SaveRecords] " + saved.message() + "</color>");
    } else {
      engine::Log(engine::Format("<color=cyan>[SaveRecords] GetGlobalScore [{0}] salvo em '{1}'</color>", name, globalKey));
    }
  }
}

void TenLevelsMode::Reflect(engine::TypeBuilder<TenLevelsMode>& t) {
  // The names are registered before the difficulty field is described. The manager reference is
  // left out, as Initialize sets it on each start.
  RegisterLegacyEnums();
  t.Field("difficulty", &TenLevelsMode::difficulty);
  t.Field("numbersOfFalls", &TenLevelsMode::numbersOfFalls);
  t.Field("statsPerDifficultyList", &TenLevelsMode::statsPerDifficultyList);
  t.Field("_LevelsDataManager", &TenLevelsMode::_LevelsDataManager);
}

// The runner describes its own difficulty, statistics settings and level list, so its authored
// values are separate from those of the ten-levels mode.
void EndlessRunner2D::Reflect(engine::TypeBuilder<EndlessRunner2D>& t) {
  RegisterLegacyEnums();
  t.Field("difficulty", &EndlessRunner2D::difficulty);
  t.Field("statsPerDifficultyList", &EndlessRunner2D::statsPerDifficultyList);
  t.Field("_LevelsDataManager", &EndlessRunner2D::_LevelsDataManager);
}

}  // namespace OldGameManager
