/*
 * Drives a run through a list of levels: it loads a level's scene, prepares the attempt, grades
 * the finish and stores the result. A load request ends in SceneLoaded, which spawns the player,
 * resets the collector and subscribes to the chair's events; GameStarted then begins the
 * measuring, and LevelCompleted or PlayerDeath ends the attempt. indexInList and currentDifficulty
 * select the entry that is scored and the key it is saved under, so they must match the loaded
 * scene. Other systems follow along through the events raised at these steps.
 */
#include "tenlevels/mode/ten_levels_game_mode.h"

#include <utility>

#include "core/manager/modular_game_manager.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

namespace {
constexpr const char* kModeTag = "<color=orange>[TenLevelsGameMode]</color> ";
}  // namespace

TenLevelsGameMode::TenLevelsGameMode() { RegisterTenLevelsEnums(); }

// --- game manager and scene loader -----------------------------------------------------------

void TenLevelsGameMode::AwakeInitialize(ModularGameManager* manager) {
  Base::AwakeInitialize(manager);
  // ForceSetValues and UpdateGlobalStats put the saved values straight into the level entries, so
  // from here on the entries, not the save file, are what the queries read.
  LoadAllRecords();
  LoadAllGlobalStats();
}

void TenLevelsGameMode::PlayButtonFirstSceneGameMode() {
  // The index has to move first, because LoadLevelIndex loads whatever indexInList names. The
  // difficulty stays as it was last chosen.
  SetIndex(0);
  // The callback runs after the load, when this mode may be gone, so it holds a Ref and looks the
  // mode up again instead of capturing this.
  engine::Ref<TenLevelsGameMode> self(this);
  LoadLevelIndex([self] {
    if (TenLevelsGameMode* mode = self.get()) mode->SceneLoaded();
  });
  engine::Log(std::string(kModeTag) + "<color=white>PlayFirstSceneGameMode()</color>");
}

void TenLevelsGameMode::SetupLevelLook() {
  Environment::EnvironmentManager* manager = environmentManager.get();
  if (manager == nullptr) return;
  if (useGlobalEnviroment) {
    // ExitGame switches this object off, so it has to be switched on again before the new look is
    // applied.
    manager->gameObject().SetActive(true);
    // Index and difficulty must already be those of the loaded level, since both choose the look.
    LevelSetup* level = CurrentLevel();
    manager->SetEnvironmentData(level != nullptr ? level->GetEnvironmentData(currentDifficulty) : nullptr);
  } else if (&manager->gameObject() == &gameObject()) {
    // Sharing the persistent manager's object: only the look goes, never the game manager.
    engine::Destroy(manager);
  } else {
    // Each level keeps the lights and settings of its own scene.
    engine::Destroy(&manager->gameObject());
  }
}

void TenLevelsGameMode::SceneLoaded() {
  // A new attempt begins here; without this reset a fall in the previous attempt would make
  // LevelCompleted refuse this one.
  playerDied_ = false;
  SetupLevelLook();
  if (ModularGameManager* manager = gameManager.get()) manager->PauseManager().ResumeGame();
  // Must come before the subscriptions below, which use the playerRefTenLevels it fills in.
  InstantiatePlayer();
  // Has to precede GameStarted, which starts the collection: a reset after it would undo the
  // start.
  statsCollector.ResetAndInitialize(*this);

  ::PlayerRefTenLevels* player = playerRefTenLevels.get();
  // Dropped first, so that no handle to the previous level's chair remains when the collector
  // starts by itself or no player was spawned.
  firstMovementEvent_ = {};
  if (autoStartStatsCollector) {
    GameStarted();
  } else if (player != nullptr) {
    // Without the automatic start, measuring begins when the chair first moves, so time spent
    // waiting at the start is not collected.
    firstMovementEvent_ = PlayerLink::FirstMovementEvent(*player);
    if (engine::Event<>* first = firstMovementEvent_.get()) first->AddListener(this, &TenLevelsGameMode::GameStarted);
  }
  fallenEvent_ = {};
  if (player != nullptr) {
    // Kept as a member because ClearFallListeners needs the same event again at the finish.
    fallenEvent_ = PlayerLink::FallenEvent(*player);
    if (engine::Event<>* fallen = fallenEvent_.get()) fallen->AddListener(this, &TenLevelsGameMode::PlayerDeath);
  }
  // Raised last, so listeners find the player spawned, the collector reset and the fall event
  // connected.
  onSceneLoaded_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>SceneLoaded()</color>");
}

void TenLevelsGameMode::InstantiatePlayer() {
  // Cleared before spawning, so that a failed spawn or a foreign kind of root leaves null and not
  // the former level's player.
  playerRefTenLevels = nullptr;
  Base::InstantiatePlayer();
  BasePlayerRef* spawned = playerInstance.get();
  if (spawned == nullptr) {
    engine::LogError("Player não instanciado");
    return;
  }
  ::PlayerRefTenLevels* player = PlayerLink::AsTenLevelsRoot(spawned);
  // The base can spawn another kind of player root; without the ten-levels parts there is nothing
  // to set up, so the reference stays null.
  if (player == nullptr) {
    engine::LogError("playerRefTenLevels não obtido");
    return;
  }
  playerRefTenLevels = player;
  DifficultyParametersSetup* parameters = GetDifficultyParameters2(currentDifficulty);
  // An unknown difficulty gives a null preset, which ApplyPreset logs and skips, so the chair
  // keeps its own values.
  PlayerLink::ApplyPreset(*player, parameters != nullptr ? parameters->wcPreset.get() : nullptr);
  PlayerLink::PartEvent jump = PlayerLink::JumpEvent(*player);
  if (engine::Event<>* onJump = jump.get()) {
    // Passes the chair's jump on as the mode's own event, so listeners can stay subscribed to the
    // mode while each level brings a new chair.
    onJump->AddListener(*this, [this] { onJumpUp_.Invoke(); });
  }
}

// --- screens ---------------------------------------------------------------------------------

void TenLevelsGameMode::StartLevel(const LevelSetup* levelSetup, ETenLevelsDifficulty difficulty, bool setUpOnLoad) {
  // GetLevelIndex answers 0 for a null or unknown level, so such a call starts the first level.
  // The range test below therefore fails just for an empty list, where 0 >= 0.
  const int target = GetLevelIndex(levelSetup);
  if (target < 0 || target >= static_cast<int>(mainLevelsList.size())) {
    engine::LogError("Novo index de Level não bate com a list");
    return;
  }
  // Stays empty for JumpToLevel: the scene is loaded, but SceneLoaded is not called, so no player
  // is spawned and no attempt is prepared by this path.
  std::function<void()> onLoaded;
  if (setUpOnLoad) {
    engine::Ref<TenLevelsGameMode> self(this);
    onLoaded = [self] {
      if (TenLevelsGameMode* mode = self.get()) mode->SceneLoaded();
    };
  }
  // A refused load (a load already running, no game manager) leaves the run as it was.
  if (!RequestLevelLoad(target, std::move(onLoaded))) return;
  // Both change after the load was accepted and before it ends, because SceneLoaded reads them to
  // choose the look and the preset. Changing them for a refused load would file the running
  // attempt under another level.
  currentDifficulty = difficulty;
  SetIndex(target);
}

void TenLevelsGameMode::StartInLevel(const LevelSetup* levelSetup, ETenLevelsDifficulty difficulty) {
  StartLevel(levelSetup, difficulty, true);
}

void TenLevelsGameMode::JumpToLevel(const LevelSetup* levelSetup, ETenLevelsDifficulty difficulty) {
  StartLevel(levelSetup, difficulty, false);
}

DifficultyParametersSetup* TenLevelsGameMode::GetDifficultyParameters() {
  return GetDifficultyParameters2(currentDifficulty);
}

DifficultyParametersSetup* TenLevelsGameMode::GetDifficultyParameters2(ETenLevelsDifficulty difficulty) {
  switch (difficulty) {
    // Points to a member of the mode, so the pointer must not outlive it and changes through it
    // affect the mode's settings.
    case ETenLevelsDifficulty::Hard: return &hardDifficultyParameters;
    case ETenLevelsDifficulty::Easy: return &easyDifficultyParameters;
  }
  return nullptr;
}

GlobalScoreData TenLevelsGameMode::GetGlobalScore(ETenLevelsDifficulty getDiffiulty) {
  GlobalScoreData score;
  // Computed afresh on each call from the levels' entries; nothing is cached in the mode.
  score.UpdateFromAllLevels(mainLevelsList, getDiffiulty);
  return score;
}

LevelSetup* TenLevelsGameMode::GetPreviousLevel(const LevelSetup* currentLevel) {
  if (currentLevel == nullptr || mainLevelsList.empty()) return nullptr;
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    // Compares addresses, so the argument must be an element of mainLevelsList; a copy is not
    // found and gives null. LevelSetup::CheckCanPlay takes a null previous level to mean an open
    // first level.
    if (&mainLevelsList[i] == currentLevel) {
      if (i > 0) return &mainLevelsList[i - 1];
      break;
    }
  }
  engine::Log("<color=yellow>NAO HÁ LEVELS ANTERIORES NO LEVEL ID = " + std::to_string(currentLevel->SceneID) +
              "</color>");
  return nullptr;
}

ScoreData TenLevelsGameMode::GetCurrentLevelRecord() { return GetLevelRecord(indexInList, currentDifficulty); }

ScoreData TenLevelsGameMode::GetLevelRecord(int levelIndex, ETenLevelsDifficulty difficulty) {
  // An index outside the list or a missing entry gives a default ScoreData, so the caller gets a
  // value in either case. It is a copy: changing it does not change the record.
  if (levelIndex < 0 || levelIndex >= static_cast<int>(mainLevelsList.size())) return ScoreData();
  const ScoreData* record = mainLevelsList[static_cast<size_t>(levelIndex)].GetRecord(difficulty);
  return record != nullptr ? *record : ScoreData();
}

// --- lifecycle -------------------------------------------------------------------------------

void TenLevelsGameMode::GameStarted() {
  // Started before the event, so listeners already find the collector running.
  statsCollector.StartStatsCollection();
  onGameStarted_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>GameStarted()</color>");
}

void TenLevelsGameMode::RestartGame() {
  engine::Ref<TenLevelsGameMode> self(this);
  // Reloads the level at the current index; the attempt's state is reset by SceneLoaded when the
  // scene is in, not here.
  LoadLevelIndex([self] {
    if (TenLevelsGameMode* mode = self.get()) mode->SceneLoaded();
  });
  // Raised right after the request and not from the load callback, so listeners must not rely on
  // the new player being there.
  onRestartGame_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>RestartGame()</color>");
}

void TenLevelsGameMode::PlayerDeath() {
  // Set before the event, so that a listener trying to complete the level is already refused.
  playerDied_ = true;
  onPlayerDeath_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>PlayerDeath()</color>");
}

void TenLevelsGameMode::LevelCompleted() {
  // A chair may roll over the finish after a fall; the first outcome counts, so such a finish
  // neither scores nor saves.
  if (playerDied_) {
    engine::LogWarning(std::string(kModeTag) + "LevelCompleted() ignorado: o player já caiu nesta tentativa");
    return;
  }
  // Stopped before the copy is taken, so the score and the saved results describe the same
  // finished attempt.
  statsCollector.StopStatsCollection();
  const Stats stats = statsCollector.GetCurrentStats();
  const ScoreData score = CalculateCurrentLevelScore(stats);
  if (score.IsEmpty()) {
    engine::LogError(std::string(kModeTag) + "Erro ao calcular stats do jogador");
    // The attempt is over all the same: a fall after the finish must not count as a death.
    ClearFallListeners();
    return;
  }
  // Changes the record in memory first, since SaveLevelResults reads it back from there. The
  // result tells whether the record was beaten, and so whether it is written and how listeners are
  // told.
  const bool isNewRecord = UpdateCurrentLevelRecord(score);
  // The new record and every level's statistics reach the disk together, before anyone hears of
  // the finish: after a crash the file holds both or neither.
  levelResultsSaved_ = SaveLevelResults(isNewRecord);
  onLevelCompleted_.Invoke(score, isNewRecord);
  engine::Log("<color=yellow>[TenLevelsGameMode]</color> Todos GlobalStats salvos");
  // After the finish a fall reaches neither the mode nor any other listener added in code.
  ClearFallListeners();
  engine::Log(engine::Format(std::string(kModeTag) + "<color=white>LevelCompleted() | SCORE: {0} - {1}</color>",
                             score.GradeString(), score.m_Score));
}

void TenLevelsGameMode::ClearFallListeners() {
  // Removes listeners of other objects too, not just the mode's own. The handle yields null once
  // the detector is destroyed, so this can also be called after the player is gone.
  if (engine::Event<>* fallen = fallenEvent_.get()) fallen->RemoveAllListeners();
}

void TenLevelsGameMode::ChallengeCompleted() {
  // Repeats the test made in LevelCompleted because that method returns nothing: its early return
  // would otherwise be followed by the challenge event below.
  if (playerDied_) {
    engine::LogWarning(std::string(kModeTag) + "ChallengeCompleted() ignorado: o player já caiu nesta tentativa");
    return;
  }
  LevelCompleted();
  onChallengeCompleted_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>ChallengeCompleted()</color>");
}

void TenLevelsGameMode::ExitGame() {
  if (useGlobalEnviroment) {
    // The look's object is kept across scene loads, so it is switched off here to keep its lights
    // out of the menu; SetupLevelLook switches it on again.
    if (Environment::EnvironmentManager* manager = environmentManager.get()) manager->gameObject().SetActive(false);
  }
  onExitGame_.Invoke();
  if (ModularGameManager* manager = ManagerOrError()) manager->ReturnMainMenu();
  engine::Log(std::string(kModeTag) + "<color=white>ExitGame()</color>");
}

void TenLevelsGameMode::LocalPause() {
  Base::LocalPause();
  // The collector is paused by its own call, before listeners hear of the pause; LocalResume
  // mirrors this order.
  statsCollector.PauseStatsCollection();
  onLocalPause_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>LocalPause()</color>");
}

void TenLevelsGameMode::LocalResume() {
  Base::LocalResume();
  statsCollector.ResumeStatsCollection();
  onLocalResume_.Invoke();
  engine::Log(std::string(kModeTag) + "<color=white>LocalResume()</color>");
}

void TenLevelsGameMode::LoadNextLevel() {
  if (!HasNextLevel()) return;
  engine::Ref<TenLevelsGameMode> self(this);
  // The index moves once the load is accepted. From index 2 level 3 is requested; if the loader is
  // busy the index stays 2, so scores and save keys still belong to the level being played.
  if (RequestLevelLoad(indexInList + 1, [self] {
        if (TenLevelsGameMode* mode = self.get()) mode->SceneLoaded();
      })) {
    SetIndex(indexInList + 1);
  }
}

void TenLevelsGameMode::LoadPreviousLevel() {
  if (!HasPreviousLevel()) return;
  engine::Ref<TenLevelsGameMode> self(this);
  // Follows the same rule as LoadNextLevel: a refused load leaves the index alone.
  if (RequestLevelLoad(indexInList - 1, [self] {
        if (TenLevelsGameMode* mode = self.get()) mode->SceneLoaded();
      })) {
    SetIndex(indexInList - 1);
  }
}

// --- queries ---------------------------------------------------------------------------------

LevelSetup* TenLevelsGameMode::CurrentLevel() {
  // The index is a public field and the list may be empty, so callers must expect null.
  if (indexInList < 0 || indexInList >= static_cast<int>(mainLevelsList.size())) return nullptr;
  return &mainLevelsList[static_cast<size_t>(indexInList)];
}

int TenLevelsGameMode::CurrentActiveScene() const {
  const engine::Scene* scene = engine::Runtime::Get().world().activeScene();
  // -1 stands for no active scene, as build indices start at 0.
  return scene != nullptr ? scene->buildIndex() : -1;
}

::PlayerRefTenLevels* TenLevelsGameMode::PlayerRefTenLevels() const {
  ::PlayerRefTenLevels* player = playerRefTenLevels.get();
  if (player == nullptr) engine::LogWarning("<color=red>player está nulo!</color>");
  return player;
}

// --- level index and loading -----------------------------------------------------------------

void TenLevelsGameMode::SetIndex(int newIndex) {
  // A bad index is logged and the former one kept, so the mode does not lose its current level.
  if (newIndex < 0 || newIndex >= static_cast<int>(mainLevelsList.size())) {
    engine::LogError("Novo index de Level não bate com a list");
    return;
  }
  const int former = indexInList;
  indexInList = newIndex;
  // Raised on a real change, after the index is stored: setting 0 while at 0 stays silent, and
  // listeners read the new value.
  if (indexInList != former) onLevelChanged_.Invoke(indexInList);
}

int TenLevelsGameMode::GetLevelIndex(const LevelSetup* levelSetup) const {
  if (levelSetup == nullptr) {
    engine::LogWarning("LevelSetup passado é nulo.");
    return 0;
  }
  // Looks for the very same object first, so two levels sharing a scene are told apart. The second
  // pass compares SceneID and so also finds a copy of a level.
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    if (&mainLevelsList[i] == levelSetup) return static_cast<int>(i);
  }
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    if (mainLevelsList[i].SceneID == levelSetup->SceneID) return static_cast<int>(i);
  }
  engine::LogWarning(
      engine::Format("O LevelSetup (sceneId {0}) não foi encontrado na mainLevelsList.", levelSetup->SceneID));
  // The fallback is the first level, not an error value, so callers cannot tell an unknown level
  // from index 0.
  return 0;
}

bool TenLevelsGameMode::RequestLevelLoad(int index, std::function<void()> onLoaded) {
  engine::Log(engine::Format("<color=yellow>============= LoadLevelWithManager({0}) =============</color>", index));
  ModularGameManager* manager = gameManager.get();
  if (manager == nullptr) {
    engine::LogError("gameManager não atribuido");
    return false;
  }
  if (index < 0 || index >= static_cast<int>(mainLevelsList.size())) {
    engine::LogError(engine::Format("{0}Level index {1} fora da lista ({2} levels)", kModeTag, index,
                                    mainLevelsList.size()));
    return false;
  }
  SceneLoaderManager& loader = manager->SceneLoader();
  // Must be read before LoadScene: afterwards a load that was already running looks the same as
  // one just accepted.
  const bool wasLoading = loader.IsLoadingScene();
  loader.LoadScene(mainLevelsList[static_cast<size_t>(index)].SceneID, std::move(onLoaded));
  // The loader takes a load exactly when it was free and is now busy with it.
  return !wasLoading && loader.IsLoadingScene();
}

bool TenLevelsGameMode::LoadLevelIndex(std::function<void()> onLoaded) {
  // Drops the answer's meaning for no one: it returns whether the load at the current index was
  // accepted, as RequestLevelLoad does.
  return RequestLevelLoad(indexInList, std::move(onLoaded));
}

ScoreData TenLevelsGameMode::CalculateCurrentLevelScore(const Stats& stats) {
  LevelSetup* level = CurrentLevel();
  if (level == nullptr) return ScoreData();
  return level->CalculateScore(currentDifficulty, stats);
}

bool TenLevelsGameMode::UpdateCurrentLevelRecord(const ScoreData& newScore) {
  LevelSetup* level = CurrentLevel();
  // Reported as no new record, so the caller does not try to write one.
  if (level == nullptr) return false;
  return level->UpdateIfGreater(currentDifficulty, newScore);
}

void TenLevelsGameMode::RefreshGlobalStats() {
  // Summed in a fresh local and then copied over, so repeated calls do not pile up. Two levels
  // with 3 and 4 jumps on easy and 2 and 0 on hard give 9 after the first call and 9 after the
  // next.
  TenLevelsManager::GlobalStats sum;
  for (ETenLevelsDifficulty difficulty : kAllDifficulties) {
    for (LevelSetup& level : mainLevelsList) {
      if (const TenLevelsManager::GlobalStats* stats = level.GetGlobalStats(difficulty)) sum.AddFrom(*stats);
    }
  }
  globalStats.CopyFrom(sum);
}

// --- persistence -----------------------------------------------------------------------------

std::string TenLevelsGameMode::GetSaveKey(int levelIndex, ETenLevelsDifficulty difficulty) {
  // The key holds the position in the list, not the SceneID: index 2 gives
  // TenLevels_Level2_Difficulty followed by the difficulty's name. Reordering mainLevelsList, or
  // renaming a difficulty, therefore detaches saved records from their levels.
  return engine::Format("TenLevels_Level{0}_Difficulty{1}", levelIndex, DifficultyName(difficulty));
}

std::string TenLevelsGameMode::GetGlobalStatsSaveKey(int levelIndex, ETenLevelsDifficulty difficulty) {
  // Its own prefix keeps the statistics from overwriting the record of the same level and
  // difficulty.
  return engine::Format("TenLevels_GlobalStats_Level{0}_Difficulty{1}", levelIndex, DifficultyName(difficulty));
}

void TenLevelsGameMode::LoadAllRecords() {
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    for (ETenLevelsDifficulty difficulty : kAllDifficulties) {
      const std::string key = GetSaveKey(static_cast<int>(i), difficulty);
      // Without a saved score the entry is left alone, instead of being overwritten with whatever
      // loading a missing key would give.
      if (!scorePersistence.HasSavedScore(key)) continue;
      mainLevelsList[i].ForceSetValues(difficulty, scorePersistence.LoadScore(key));
      engine::Log("<color=cyan>[TenLevelsGameMode]</color> Record carregado: " + key);
    }
  }
}

void TenLevelsGameMode::LoadAllGlobalStats() {
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    for (ETenLevelsDifficulty difficulty : kAllDifficulties) {
      const std::string key = GetGlobalStatsSaveKey(static_cast<int>(i), difficulty);
      if (!scorePersistence.HasSavedGlobalStats(key)) continue;
      const TenLevelsManager::GlobalStats loaded = scorePersistence.LoadGlobalStats(key);
      // A level may lack an entry for a difficulty; its saved statistics are then read but have
      // nowhere to go.
      if (DifficultyScoreData* entry = mainLevelsList[i].GetScoreForDifficulty(difficulty)) {
        entry->UpdateGlobalStats(loaded);
      }
      engine::Log("<color=cyan>[TenLevelsGameMode]</color> GlobalStats carregado: " + key);
    }
  }
}

void TenLevelsGameMode::SaveCurrentLevelRecord() {
  const std::string key = GetSaveKey(indexInList, currentDifficulty);
  // Writes the record on its own, without the statistics; the finish of a level uses
  // SaveLevelResults, which puts both in one batch.
  scorePersistence.SaveScore(key, GetCurrentLevelRecord());
  engine::Log("<color=green>[TenLevelsGameMode]</color> Record salvo: " + key);
}

bool TenLevelsGameMode::AddAllGlobalStats(engine::save::SaveBatch& batch) {
  bool added = true;
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    for (ETenLevelsDifficulty difficulty : kAllDifficulties) {
      const std::string key = GetGlobalStatsSaveKey(static_cast<int>(i), difficulty);
      if (const TenLevelsManager::GlobalStats* stats = mainLevelsList[i].GetGlobalStats(difficulty)) {
        // The call stands left of the &&, so the remaining statistics are still added after one
        // has failed; with the operands swapped the first failure would skip them all. A level
        // without an entry is passed over and does not count as a failure.
        added = scorePersistence.AddGlobalStats(batch, key, *stats) && added;
      }
    }
  }
  return added;
}

void TenLevelsGameMode::SaveAllGlobalStats() {
  engine::save::SaveBatch batch;
  const bool added = AddAllGlobalStats(batch);
  // SaveAll comes first, so whatever was added is still written when part of it failed; the flag
  // is true when both adding and writing succeeded.
  levelResultsSaved_ = scorePersistence.SaveAll(batch) && added;
  engine::Log("<color=yellow>[TenLevelsGameMode]</color> Todos GlobalStats salvos");
}

bool TenLevelsGameMode::SaveLevelResults(bool withRecord) {
  engine::save::SaveBatch batch;
  bool added = true;
  const std::string key = GetSaveKey(indexInList, currentDifficulty);
  // Added just for a beaten record, so otherwise the score already saved under this key stays
  // untouched. The statistics below are added either way.
  if (withRecord) added = scorePersistence.AddScore(batch, key, GetCurrentLevelRecord());
  // As in AddAllGlobalStats, the call comes first so that a failed record does not keep the
  // statistics out of the batch.
  added = AddAllGlobalStats(batch) && added;
  const bool saved = scorePersistence.SaveAll(batch) && added;
  if (withRecord) engine::Log("<color=green>[TenLevelsGameMode]</color> Record salvo: " + key);
  return saved;
}

void TenLevelsGameMode::DeleteAllRecords() {
  for (size_t i = 0; i < mainLevelsList.size(); ++i) {
    for (ETenLevelsDifficulty difficulty : kAllDifficulties) {
      // The keys are deleted even when the level has no entry for the difficulty, so leftovers of
      // a removed entry go as well.
      scorePersistence.DeleteScore(GetSaveKey(static_cast<int>(i), difficulty));
      DifficultyScoreData* entry = mainLevelsList[i].GetScoreForDifficulty(difficulty);
      // The copy in memory has to go too; otherwise the old record would stay on show and new
      // results would still be measured against it.
      if (entry != nullptr) entry->Record = ScoreData();
      scorePersistence.DeleteGlobalStats(GetGlobalStatsSaveKey(static_cast<int>(i), difficulty));
      // Without this the next save of all statistics would write the old numbers back.
      if (entry != nullptr) entry->UpdateGlobalStats(TenLevelsManager::GlobalStats());
    }
  }
  engine::Log("<color=red>[TenLevelsGameMode]</color> Todos os records deletados");
}

void TenLevelsGameMode::ResetRecords() {
  for (LevelSetup& level : mainLevelsList) {
    // Works in memory alone: the saved scores remain and return with the next LoadAllRecords, and
    // the statistics are not touched.
    for (DifficultyScoreData& entry : level.difficultyScores) entry.Record.ResetValues();
  }
}

void TenLevelsGameMode::LoadLevelRecords(int levelIndex) {
  // The index comes from the caller, as this is also bound as an operation, so it is checked
  // before the list is accessed.
  if (levelIndex < 0 || levelIndex >= static_cast<int>(mainLevelsList.size())) return;
  LevelSetup& level = mainLevelsList[static_cast<size_t>(levelIndex)];
  for (ETenLevelsDifficulty difficulty : kAllDifficulties) {
    const std::string key = GetSaveKey(levelIndex, difficulty);
    if (!scorePersistence.HasSavedScore(key)) continue;
    // Keeps the better of the saved and the current record, whereas LoadAllRecords replaces the
    // current one outright.
    level.UpdateIfGreater(difficulty, scorePersistence.LoadScore(key));
  }
}

// --- hooks -----------------------------------------------------------------------------------

void TenLevelsGameMode::Start() {
  engine::Behaviour* ads = myAdsManager.get();
  if (ads == nullptr) return;
  const engine::TypeInfo* type = ads->typeInfo();
  // The ads manager is known here just as a Behaviour and is called by operation name. Checking
  // the name once at the start reports a wrongly assigned object immediately, rather than at the
  // first fall.
  if (type == nullptr || type->FindOperation("PlayerDeath") == nullptr) {
    engine::LogError(std::string(kModeTag) + "myAdsManager não oferece PlayerDeath", this);
    return;
  }
  engine::Ref<engine::Behaviour> target(ads);
  onPlayerDeath_.AddListener(*ads, [target] {
    // The Ref is resolved at each death, so a manager destroyed in the meantime is not called.
    if (engine::Behaviour* manager = target.get()) engine::InvokeOperation(*manager, "PlayerDeath");
  });
}

void TenLevelsGameMode::Update() {
  statsCollector.Update();
  // Rebuilt each frame, so code that changes a level's statistics need not keep the mode's total
  // in step.
  RefreshGlobalStats();
}

// Fields and operations are registered by string name, and operations can be invoked by that name,
// as Start does with the ads manager. Renaming a method is harmless while its string stays;
// changing a string breaks what is bound to it.
void TenLevelsGameMode::Reflect(engine::TypeBuilder<TenLevelsGameMode>& t) {
  t.Base<Base>();
  t.Field("autoStartStatsCollector", &TenLevelsGameMode::autoStartStatsCollector);
  t.Field("mainLevelsList", &TenLevelsGameMode::mainLevelsList);
  t.Field("indexInList", &TenLevelsGameMode::indexInList);
  t.Field("currentDifficulty", &TenLevelsGameMode::currentDifficulty);
  t.Field("easyDifficultyParameters", &TenLevelsGameMode::easyDifficultyParameters);
  t.Field("hardDifficultyParameters", &TenLevelsGameMode::hardDifficultyParameters);
  t.Field("useGlobalEnviroment", &TenLevelsGameMode::useGlobalEnviroment);
  t.Field("environmentManager", &TenLevelsGameMode::environmentManager);
  t.Field("statsCollector", &TenLevelsGameMode::statsCollector);
  t.Field("scorePersistence", &TenLevelsGameMode::scorePersistence);
  t.Field("myAdsManager", &TenLevelsGameMode::myAdsManager);
  t.Operation("PlayButtonFirstSceneGameMode", &TenLevelsGameMode::PlayButtonFirstSceneGameMode);
  t.Operation("RestartGame", &TenLevelsGameMode::RestartGame);
  t.Operation("ExitGame", &TenLevelsGameMode::ExitGame);
  t.Operation("LocalPause", &TenLevelsGameMode::LocalPause);
  t.Operation("LocalResume", &TenLevelsGameMode::LocalResume);
  t.Operation("LoadNextLevel", &TenLevelsGameMode::LoadNextLevel);
  t.Operation("LoadPreviousLevel", &TenLevelsGameMode::LoadPreviousLevel);
  t.Operation("LevelCompleted", &TenLevelsGameMode::LevelCompleted);
  t.Operation("ChallengeCompleted", &TenLevelsGameMode::ChallengeCompleted);
  t.Operation("PlayerDeath", &TenLevelsGameMode::PlayerDeath);
  t.Operation("DeleteAllRecords", &TenLevelsGameMode::DeleteAllRecords);
  t.Operation("ResetRecords", &TenLevelsGameMode::ResetRecords);
  t.Operation("LoadLevelRecords", &TenLevelsGameMode::LoadLevelRecords);
  t.Operation("SetIndex", &TenLevelsGameMode::SetIndex);
}

}  // namespace GameManager::TenLevelsManager
