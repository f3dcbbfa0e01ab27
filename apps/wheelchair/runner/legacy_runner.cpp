/*
 * Plays the legacy ten-levels mode from its main menu to the end of the last level and writes a
 * JSON line at each event. Start presses through the menu and leaves a load pending; each Step
 * then runs one engine frame and looks at which legacy screen shows, while the scene-switch event
 * starts the controls on a level. The result and fallen handlers stop the controls, write their
 * line and press the button that asks for the next load. The flags awaitingLoad_, returning_ and
 * done_ carry the state between these handlers and Step, and Finish undoes what Start registered.
 */
#include "runner/legacy_runner.h"

#include "engine/core/format.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/manager/loading_manager_ui.h"
#include "legacy/screens/ui_manager_old.h"
#include "legacy/selection/difficult_selector_ui.h"
#include "runner/game_session.h"
#include "runner/json_line.h"

namespace wheelchair {

namespace {

using OldGameManager::GameManagerOld;
using OldGameManager::OldDifficulty;
using OldUIManager::UIManagerOld;

// Only Hard maps to the legacy Hard; any other difficulty of the current game becomes Easy.
OldDifficulty LegacyDifficulty(GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty) {
  return difficulty == GameManager::TenLevelsManager::ETenLevelsDifficulty::Hard ? OldDifficulty::Hard
                                                                                : OldDifficulty::Easy;
}

}  // namespace

// Counts error entries whose text holds the [SaveRecords] tag. OnLevelResult takes a count of zero
// as a stored finish and sets the count back after a failed one.
void LegacyRunner::SaveErrorCount::Write(const engine::LogEntry& entry) {
  if (entry.level != engine::LogLevel::Error || entry.text.find("[SaveRecords]") == std::string::npos) return;
  ++count;
  last = entry.text;
}

// ui_ and controls_ read plan_ after the parameter has been moved into it. Members are initialized
// in the order they are declared, so plan_ has to stay declared before both.
LegacyRunner::LegacyRunner(GameSession& session, PlayPlan plan, std::FILE* out)
    : session_(session), plan_(std::move(plan)), out_(out), ui_(session.runtime(), plan_.frameSeconds),
      controls_(plan_.driver, plan_.replay), clicks_(session.runtime()) {}

// The scene-switch listener holds this object's address, so it must be removed before the object
// goes, also when the caller never called Finish.
LegacyRunner::~LegacyRunner() {
  if (started_) Finish();
}

void LegacyRunner::Emit(const std::string& line) { EmitLine(out_, line); }

OldGameManager::TenLevelsMode& LegacyRunner::Mode() const { return GameManagerOld::instance->gm_TenLevelsGameMode; }

// Matches the active scene's build index against the list. Index 0 never counts as a level, even
// if an entry's SceneID is 0. The pointer leads into the mode's own list, which CurrentIndex
// relies on.
OldGameManager::LevelSetup* LegacyRunner::CurrentLevel() const {
  const int scene = engine::SceneManager::GetActiveScene().buildIndex();
  for (OldGameManager::LevelSetup& level : Mode()._LevelsDataManager.levelsDataList) {
    if (scene != 0 && level.SceneID == scene) return &level;
  }
  return nullptr;
}

// The index is the distance from the start of the list's storage: the third entry gives 2. Outside
// a level it is -1.
int LegacyRunner::CurrentIndex() const {
  const auto& levels = Mode()._LevelsDataManager.levelsDataList;
  const OldGameManager::LevelSetup* level = CurrentLevel();
  return level != nullptr ? static_cast<int>(level - levels.data()) : -1;
}

// Returns true on failure so that callers can leave at once. It fills the reason before setting
// done_, which keeps Step and Finish from putting "completed" in its place.
bool LegacyRunner::FailPress(const engine::Status& pressed) {
  if (pressed) return false;
  result_.exitCode = 1;
  result_.reason = "content_error";
  result_.message = "the legacy menu cannot be used: " + pressed.message();
  done_ = true;
  return true;
}

// Returns false if the managers are missing or a press fails, with the reason in result_. It runs
// frames of its own through ui_ before the first Step.
bool LegacyRunner::Start() {
  result_ = {};
  GameManagerOld* manager = GameManagerOld::instance.get();
  if (manager == nullptr || !UIManagerOld::instance) {
    result_.exitCode = 1;
    result_.reason = "content_error";
    result_.message = "the legacy main menu holds no legacy managers";
    return false;
  }
  // Set before the sinks and the listener are added, so that a press failing further down still
  // leaves Finish to remove them. The return above comes before anything is registered.
  started_ = true;
  // The engine's frame count and clock need not start at zero here, so the run is measured as a
  // difference from these two values.
  firstFrame_ = static_cast<std::uint64_t>(engine::Time::frameCount());
  firstSeconds_ = engine::Time::unscaledTimeAsDouble();
  errors_ = std::make_shared<LastErrorSink>();
  engine::AddLogSink(errors_);
  saveErrors_ = std::make_shared<SaveErrorCount>();
  engine::AddLogSink(saveErrors_);
  sceneToken_ = manager->OnSceneSwitchEvent.AddListener([this] { OnSceneSwitch(); });

  // The legacy main menu: play, the ten-levels card at the plan's difficulty, the page's play.
  ui_.Step();  // the screens set themselves up and show the main menu
  if (FailPress(ui_.Click(kStartPlay))) return false;
  const OldDifficulty difficulty = LegacyDifficulty(plan_.difficulty);
  // For Easy the dropdown and the card stay untouched. The menu line further down therefore
  // reports the difficulty the mode really holds, not the plan's.
  if (difficulty != OldDifficulty::Easy) {
    auto selector = ui_.FindComponent<OldUIManager::DifficultSelectorUI>(kDifficultyDropdown);
    if (FailPress(selector.status())) return false;
    OldUIManager::DifficultSelectorUI* dropdown = selector.value();
    // The option is picked by its index, so the dropdown gets frames to finish building its list
    // first.
    ui_.frames().RunUntil([dropdown] { return !dropdown->IsBuilding(); }, 5.0);
    if (FailPress(ui_.PickDropdownOption(kDifficultyDropdown, 1))) return false;
    // The card hands its difficulty to the legacy manager when it is selected again.
    if (FailPress(ui_.Click(kTenLevelsCard))) return false;
  }
  Emit(JsonLine()
           .Add("event", "menu")
           .Add("mode", OldGameManager::GameModeName(manager->GetGameMode()))
           .Add("difficulty", OldGameManager::DifficultyName(Mode().difficulty))
           .str());
  if (FailPress(ui_.Click(kModePlay))) return false;
  awaitingLoad_ = true;
  return true;
}

// The end conditions are tested before the frame. What a handler decides during one Step is thus
// seen by the next, which returns false without running another frame.
bool LegacyRunner::Step(float frameSeconds) {
  if (!started_ || finished_) return false;
  if (done_) {
    // A reason already there comes from FailPress; an empty one means done_ was set by the return
    // to the menu.
    if (result_.reason.empty()) result_.reason = "completed";
    return false;
  }
  const OldGameManager::LoadingManagerUI* loading = OldGameManager::LoadingManagerUI::instance.get();
  if (awaitingLoad_ && (loading == nullptr || !loading->IsLoading())) {
    // The loading screen gave up without a scene: its content is bad (the engine logged why).
    result_.exitCode = 1;
    result_.reason = "content_error";
    result_.message = errors_->last.empty() ? "a level scene could not be loaded" : errors_->last;
    return false;
  }
  // Unscaled time also counts while the game is paused. With a start at 12 s and a limit of 60,
  // the run ends once the clock reaches 72.
  if (engine::Time::unscaledTimeAsDouble() - firstSeconds_ >= plan_.maxSeconds) {
    result_.exitCode = 3;
    result_.reason = "max_seconds";
    return false;
  }
  // Input and clicks are set up before the frame so that this frame can react to them.
  controls_.Drive(session_.input(), clicks_, "LegacyRunner");
  clicks_.BeforeFrame();
  session_.runtime().Frame(frameSeconds);
  UIManagerOld* screens = UIManagerOld::instance.get();
  // The attempt's clock: game time, and real time while the pause menu holds the game still.
  const bool paused = screens != nullptr && screens->pauseMenuUI.IsShown();
  controls_.Advance(static_cast<double>(paused ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()));
  // Screens are looked at only during an attempt. Both handlers stop the controls first, and the
  // next Begin comes with the next level's scene.
  if (controls_.attempting() && screens != nullptr) {
    if (screens->levelResultUI.IsShown()) {
      OnLevelResult();
    } else if (screens->fallenUI.IsShown()) {
      OnFallen();
    }
  }
  return true;
}

// A switch ends the wait for a load whatever scene it brings. Once returning_ is set it ends the
// run; otherwise the controls begin only if the new scene is a level.
void LegacyRunner::OnSceneSwitch() {
  awaitingLoad_ = false;
  if (returning_) {
    done_ = true;
    return;
  }
  if (CurrentLevel() == nullptr) return;
  controls_.Begin(session_.input());
}

void LegacyRunner::OnLevelResult() {
  controls_.Stop(session_.input());
  // Score, badge and level are read before a button is pressed, because that press leaves the
  // level they belong to.
  const OldGameManager::LevelSetup* level = CurrentLevel();
  const OldGameManager::ScoreData run = level != nullptr ? level->GetCurrentScore() : OldGameManager::ScoreData();
  const engine::GameObject* badge = UIManagerOld::instance->levelResultUI.newRecordRoot.get();
  const bool saved = saveErrors_->count == 0;
  // Several failed saves in one level count as one unsaved level, and the first message is kept.
  // Failures after levels 2 and 5 give unsavedLevels 2 with the text from level 2.
  if (!saved) {
    ++result_.unsavedLevels;
    if (result_.saveError.empty()) result_.saveError = saveErrors_->last;
    saveErrors_->count = 0;
  }
  ++result_.levelsCompleted;
  Emit(JsonLine()
           .Add("event", "level_completed")
           .Add("level", CurrentIndex())
           .Add("scene_id", level != nullptr ? level->SceneID : -1)
           .Add("difficulty", OldGameManager::DifficultyName(Mode().difficulty))
           .Add("time", run._Stats.timeCompleted)
           .Add("grade", run._Grade)
           .Add("score", run._Score)
           .Add("new_record", badge != nullptr && badge->activeSelf())
           .Add("saved", saved)
           .str());
  // A visible next button is the test for another level. Without it the challenge is over, and
  // returning_ is set before the press so that the coming scene switch counts as the end.
  if (ui_.IsVisible(kResultNext)) {
    if (FailPress(ui_.Click(kResultNext))) return;
  } else {
    Emit(JsonLine().Add("event", "challenge_completed").Add("difficulty", OldGameManager::DifficultyName(Mode().difficulty)).str());
    returning_ = true;
    if (FailPress(ui_.Click(kResultMainMenu))) return;
  }
  awaitingLoad_ = true;
}

// Reports the fall, then asks for a restart; the new attempt begins in OnSceneSwitch. If the scene
// is no level, the line carries -1 for level and scene_id and a time of 0.
void LegacyRunner::OnFallen() {
  controls_.Stop(session_.input());
  const OldGameManager::LevelSetup* level = CurrentLevel();
  ++result_.deaths;
  Emit(JsonLine()
           .Add("event", "player_death")
           .Add("level", CurrentIndex())
           .Add("scene_id", level != nullptr ? level->SceneID : -1)
           .Add("difficulty", OldGameManager::DifficultyName(Mode().difficulty))
           .Add("time", level != nullptr ? level->GetTime() : 0.0f)
           .Add("cause", DeathCause())
           .str());
  if (FailPress(ui_.Click(kFallenRestart))) return;
  awaitingLoad_ = true;
}

// The first call after a start does the work and later calls return the same result, so the
// destructor may follow an explicit call. If Start refused early, this hands back its error.
PlayResult LegacyRunner::Finish() {
  if (started_ && !finished_) {
    finished_ = true;
    controls_.Stop(session_.input());
    clicks_.Reset();
    if (GameManagerOld* manager = GameManagerOld::instance.get()) manager->OnSceneSwitchEvent.RemoveListener(sceneToken_);
    engine::RemoveLogSink(errors_);
    engine::RemoveLogSink(saveErrors_);
    result_.frames = static_cast<std::int64_t>(engine::Time::frameCount()) - static_cast<std::int64_t>(firstFrame_);
    result_.simulatedSeconds = engine::Time::unscaledTimeAsDouble() - firstSeconds_;
    // Covers a caller that stops after done_ was set but before another Step could name the
    // reason.
    if (done_ && result_.reason.empty()) result_.reason = "completed";
    MarkUnsaved(result_);
  }
  return result_;
}

// Reads the records at the plan's difficulty, not the mode's current one. A null table drops the
// printed text while the JSON line is still emitted.
void LegacyRunner::ReportRecords(std::FILE* table) {
  if (!GameManagerOld::instance) return;
  const OldDifficulty difficulty = LegacyDifficulty(plan_.difficulty);
  const std::string name = OldGameManager::DifficultyName(difficulty);
  OldGameManager::LevelDataAndScoreManager& levels = Mode()._LevelsDataManager;
  std::string rows = "[";
  if (table != nullptr) std::fprintf(table, "Legacy records, %s:\n", name.c_str());
  for (size_t i = 0; i < levels.levelsDataList.size(); ++i) {
    const OldGameManager::ScoreData record = *levels.levelsDataList[i].GetRecordData(difficulty);
    if (i > 0) rows += ",";
    rows += JsonLine()
                .Add("level", static_cast<int>(i))
                .Add("grade", record._Grade)
                .Add("score", record._Score)
                .Add("time", record._Stats.timeCompleted)
                .str();
    // The JSON row is already added at this point, so skipping the rest leaves out only the
    // printed row.
    if (table == nullptr) continue;
    if (record.IsEmpty()) {
      std::fprintf(table, "  level %2zu  --\n", i);
    } else {
      std::fprintf(table, "  level %2zu  %-4s %6s  %s\n", i, record._Grade.c_str(),
                   engine::ShortestText(record._Score).c_str(), record._Stats.GetTimeString().c_str());
    }
  }
  rows += "]";
  // Without a global score the overall row is left out, and the JSON line gets a score of 0 and
  // the no-grade text.
  const OldGameManager::GlobalScoreData* global = levels.GetGlobalScore(difficulty);
  if (table != nullptr && global != nullptr) {
    std::fprintf(table, "  overall   %-4s %6s\n", global->_Grade.c_str(), engine::ShortestText(global->_Score).c_str());
  }
  Emit(JsonLine()
           .Add("event", "records")
           .Add("flow", "legacy")
           .Add("difficulty", name)
           .AddRaw("levels", rows)
           .Add("global_score", global != nullptr ? global->_Score : 0.0f)
           .Add("global_grade", global != nullptr ? global->_Grade : std::string(OldGameManager::ScoreData::kNoGrade))
           .str());
}

}  // namespace wheelchair
