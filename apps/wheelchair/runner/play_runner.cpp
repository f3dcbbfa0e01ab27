/*
 * Plays levels through the game's own screens, one engine frame per Step, and writes what happens
 * as JSON lines. Start subscribes to the game's events and settles who walks the menus. The event
 * handlers click nothing themselves: they leave a screen to wait for in menuStep_ or set done_,
 * and later Steps act on it. A Step handles such pending work first, then input and clicks, then
 * the frame and the clocks. Finish removes the subscriptions, while ReportRecords reads the stored
 * records and achievements without needing a run.
 */
#include "runner/play_runner.h"

#include <algorithm>

#include "achievements/core/achievements_manager.h"
#include "achievements/core/progressive_achievement_element.h"
#include "core/manager/modular_game_manager.h"
#include "engine/ads/house_ads_provider.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "runner/game_session.h"
#include "runner/json_line.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "tenlevels/score/global_score_data.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/ui_manager_new.h"

namespace wheelchair {

namespace {

using GameManager::TenLevelsManager::DifficultyName;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

// The screens the runner waits for after a level (by their roots' names) and the buttons it
// clicks there (object paths).
constexpr const char* kResultScreen = "Result";
constexpr const char* kNextButton = "Level/Result/NextButton";
constexpr const char* kDeathScreen = "Death";
constexpr const char* kRestartButton = "Level/Death/RestartButton";
// How long a screen the runner waits for may take to show, seconds: the result shows a second
// after the finish, the death screen at once.
constexpr double kScreenWaitSeconds = 10.0;

}  // namespace

// controls_ reads the plan from plan_ once the parameter has been moved away, so plan_ has to be
// initialized first.
PlayRunner::PlayRunner(GameSession& session, PlayPlan plan, std::FILE* out)
    : session_(session), plan_(std::move(plan)), out_(out), controls_(plan_.driver, plan_.replay), clicks_(session.runtime()) {}

void PlayRunner::Emit(const std::string& line) { EmitLine(out_, line); }

// The event listeners hold this object's address, so they must be gone before it is.
PlayRunner::~PlayRunner() {
  if (started_) Finish();
}

// Finish is called even if Start refused, since it returns the exit code and message that Start
// stored.
PlayResult PlayRunner::Run() {
  if (Start()) {
    while (Step()) {
    }
  }
  return Finish();
}

bool PlayRunner::Start() {
  result_ = {};
  TenLevelsGameMode* mode = session_.mode();
  const int first = plan_.level.value_or(0);
  // Checked before anything is registered, so a refusal leaves Finish nothing to undo. With 10
  // levels, a first level of 10 is refused as outside 0 to 9. A plan without a level starts at 0,
  // so a game with no levels is refused too.
  if (first >= mode->TotalLevels()) {
    result_.exitCode = 2;
    result_.reason = "bad_level";
    result_.message = "--level " + std::to_string(first) + ": the game has " + std::to_string(mode->TotalLevels()) +
                      " levels (0 to " + std::to_string(mode->TotalLevels() - 1) + ")";
    return false;
  }
  started_ = true;
  errors_ = std::make_shared<LastErrorSink>();
  engine::AddLogSink(errors_);
  // Finish removes these by position, 0 to 3, so the order here and there must stay the same.
  tokens_ = {
      mode->OnSceneLoaded().AddListener([this] { OnSceneLoaded(); }),
      mode->OnLevelCompleted().AddListener(
          [this](const ScoreData& score, bool isNew) { OnLevelCompleted(score, isNew); }),
      mode->OnPlayerDeath().AddListener([this] { OnPlayerDeath(); }),
      mode->OnChallengeCompleted().AddListener([this] { OnChallengeCompleted(); }),
  };
  // Ads and achievements are optional parts of a session. When one is missing, its events are
  // simply not reported.
  if (engine::ads::HouseAdsProvider* ads = session_.houseAds()) {
    adToken_ = ads->onImpression.AddListener(
        [this](const std::string& placement) { Emit(JsonLine().Add("event", "ad_shown").Add("placement", placement).str()); });
  }
  if (Achievements::AchievementsManager* achievements = session_.achievements()) {
    achievementToken_ = achievements->OnAchievementUnlocked.AddListener(
        [this](const std::string& id) { Emit(JsonLine().Add("event", "achievement_unlocked").Add("id", id).str()); });
  }
  screens_.Attach([this](const std::string& name) { Emit(JsonLine().Add("event", "screen").Add("name", name).str()); });
  // The main menu shows already.
  if (const auto* menus = NewUIManager::UIManagerNew::instance.get(); menus != nullptr && menus->MainMenuUIScreen() != nullptr) {
    Emit(JsonLine().Add("event", "screen").Add("name", ScreenWatch::NameOf(*menus->MainMenuUIScreen())).str());
  }
  // A replay that clicks in the menus walks them itself; else the runner clicks its way there.
  const engine::ui::UiDriver ui(session_.runtime());
  // A single replay click on a menu widget hands the whole walk to the replay. The paths are
  // looked up among the live objects, so this has to run while the main menu exists.
  const bool replayWalksMenus =
      plan_.driver == Driver::Replay && std::any_of(plan_.replay.begin(), plan_.replay.end(), [&ui](const ReplayEvent& e) {
        return e.kind == ReplayEvent::Kind::Click && MenuRoad::IsMenuWidget(ui, e.path);
      });
  if (!replayWalksMenus) road_.emplace(first, plan_.difficulty);
  // Before the first level, a replay's clock runs on the menus' real time.
  controls_.BeginMenus();
  return true;
}

// Returns false only when the road failed; with no road there is nothing to do. On arrival the
// road is dropped and awaitingLoad_ makes the following Steps watch the loader.
bool PlayRunner::WalkMenus() {
  if (!road_) return true;
  switch (road_->BeforeFrame(clicks_, result_.simulatedSeconds)) {
    case MenuRoad::Progress::Walking:
      return true;
    case MenuRoad::Progress::Arrived:
      road_.reset();
      awaitingLoad_ = true;
      return true;
    case MenuRoad::Progress::Failed:
      Fail(1, "content_error", road_->error());
      return false;
  }
  return true;
}

bool PlayRunner::Step() { return Step(plan_.frameSeconds); }

// Returns true after running one frame and false when the run is over. Ends decided by a handler
// during a frame are picked up at the start of the next call, before another frame runs.
bool PlayRunner::Step(float frameSeconds) {
  if (!started_ || finished_ || failed_) return false;
  GameManager::ModularGameManager* manager = session_.manager();
  if (done_) {
    result_.reason = "completed";
    return false;
  }
  // OnSceneLoaded clears awaitingLoad_, so a flag still set while the loader is idle means that
  // the load brought no scene.
  if (awaitingLoad_ && !manager->SceneLoader().IsLoadingScene()) {
    // The loader gave up without a scene: its content is bad (the engine logged why).
    std::string why = errors_->last;
    // The engine's last error is preferred. Without one, the button that asked for the load is
    // named; loadingClick_ is empty when the load came from the menu road.
    if (why.empty()) why = loadingClick_.empty() ? "a level scene could not be loaded" : "clicking " + loadingClick_ + " loaded no level";
    Fail(1, "content_error", why);
    return false;
  }
  // This clock is the sum of the frame lengths, not wall time, so the limit does not depend on how
  // fast the machine runs. At 0.02 s a frame, a limit of 60 is reached after about 3000 frames.
  if (result_.simulatedSeconds >= plan_.maxSeconds) {
    result_.exitCode = 3;
    result_.reason = "max_seconds";
    return false;
  }
  // Both calls only queue a click, so they have to come before clicks_.BeforeFrame for the press
  // to go down ahead of this frame.
  if (!TakeMenuStep(frameSeconds) || !WalkMenus()) return false;
  controls_.Drive(session_.input(), clicks_, "PlayRunner");
  clicks_.BeforeFrame();
  session_.runtime().Frame(frameSeconds);
  // The attempt's clock, frame by frame: game time (nothing while a load holds the clock at 0),
  // real time while the game is paused and in the menus before the first level.
  const bool realTime = !controls_.attempting() || manager->PauseManager().IsPaused();
  controls_.Advance(static_cast<double>(realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()));
  ++result_.frames;
  result_.simulatedSeconds += static_cast<double>(frameSeconds);
  return true;
}

// Ends the run from the next Step on, which lets a click's callback call it in the middle of one.
// Finish keeps the reason because it fills in only an empty one.
void PlayRunner::Fail(int exitCode, std::string reason, std::string message) {
  failed_ = true;
  result_.exitCode = exitCode;
  result_.reason = std::move(reason);
  result_.message = std::move(message);
}

// Acts on the screen that the last level event asked for. False means that the run is over, either
// completed or failed; true also covers having nothing to do and still waiting. While an ad shows,
// the waiting time stands still.
bool PlayRunner::TakeMenuStep(float frameSeconds) {
  if (!menuStep_ || AdOnScreen()) return true;
  MenuStep& step = *menuStep_;
  // A screen may show while a load is running or an earlier click is not yet released; a click now
  // would come too early, so those cases wait as well.
  if (!screens_.Shows(step.screen) || session_.manager()->SceneLoader().IsLoadingScene() || !clicks_.idle()) {
    step.waited += static_cast<double>(frameSeconds);
    // The limit itself still passes. At 0.5 s a frame, the twentieth wait reaches 10.0 and goes
    // on, and the twenty-first ends the run.
    if (step.waited <= kScreenWaitSeconds) return true;
    Fail(1, "content_error", "the " + step.screen + " screen did not show within " + engine::ShortestText(kScreenWaitSeconds) + " s");
    return false;
  }
  // Copied first, because step refers to the object that the reset destroys.
  const std::string button = step.button;
  menuStep_.reset();
  // An empty button marks the screen as the last one: the run ends once it shows, not at the
  // finish line before it.
  if (button.empty()) {
    done_ = true;
    result_.reason = "completed";
    return false;
  }
  // A person at the controls clicks for themselves.
  if (plan_.driver == Driver::Person) return true;
  // The press goes down before this frame, the release before the next, which clicks.
  clicks_.Click(button, [this, button](const engine::Status& pressed) {
    if (!pressed) {
      Fail(1, "content_error", "cannot click " + button + ": " + pressed.message());
      return;
    }
    awaitingLoad_ = true;
    loadingClick_ = button;
  });
  return true;
}

// Works once per started run and returns the stored result on later calls, so the destructor can
// follow Run without removing anything twice.
PlayResult PlayRunner::Finish() {
  if (started_ && !finished_) {
    finished_ = true;
    controls_.Stop(session_.input());
    clicks_.Reset();
    screens_.Detach();
    TenLevelsGameMode* mode = session_.mode();
    mode->OnSceneLoaded().RemoveListener(tokens_[0]);
    mode->OnLevelCompleted().RemoveListener(tokens_[1]);
    mode->OnPlayerDeath().RemoveListener(tokens_[2]);
    mode->OnChallengeCompleted().RemoveListener(tokens_[3]);
    if (engine::ads::HouseAdsProvider* ads = session_.houseAds()) ads->onImpression.RemoveListener(adToken_);
    if (Achievements::AchievementsManager* achievements = session_.achievements()) {
      achievements->OnAchievementUnlocked.RemoveListener(achievementToken_);
    }
    engine::RemoveLogSink(errors_);
    // Names the reason when the caller stops between done_ being set and the Step that would have
    // reported it.
    if (done_ && result_.reason.empty()) result_.reason = "completed";
    MarkUnsaved(result_);
  }
  return result_;
}

// Drops whatever was pending for the scene before, then begins a new attempt. The road is dropped
// too, in case the level was reached without it, for example by a person's own clicks.
void PlayRunner::OnSceneLoaded() {
  awaitingLoad_ = false;
  loadingClick_.clear();
  menuStep_.reset();
  road_.reset();
  controls_.Begin(session_.input());
}

void PlayRunner::OnLevelCompleted(const ScoreData& score, bool isNewRecord) {
  TenLevelsGameMode* mode = session_.mode();
  const auto* level = mode->CurrentLevel();
  ++result_.levelsCompleted;
  Emit(JsonLine()
           .Add("event", "level_completed")
           .Add("level", mode->CurrentIndex())
           .Add("scene_id", level != nullptr ? level->SceneID : -1)
           .Add("difficulty", DifficultyName(mode->CurrentDifficulty()))
           .Add("time", score.m_Stats.timeCompleted)
           .Add("grade", score.GradeString())
           .Add("score", score.m_Score)
           .Add("new_record", isNewRecord)
           .Add("saved", mode->LevelResultsSaved())
           .str());
  // errors_->last is the latest error of any kind, so it is read right when the save is reported
  // as failed. Only the first unsaved level's message is kept.
  if (!mode->LevelResultsSaved()) {
    ++result_.unsavedLevels;
    if (result_.saveError.empty()) result_.saveError = errors_->last;
  }
  controls_.Stop(session_.input());
  // The result shows a second later. One level asked for, or the last one (whose finish also
  // completes the challenge): the run ends there; otherwise its next button goes on.
  const bool goOn = !plan_.level && mode->HasNextLevel();
  menuStep_ = MenuStep{kResultScreen, goOn ? kNextButton : ""};
}

// Queues a restart whatever the plan says, also when it names a single level. Deaths have no limit
// here, so the run goes on until a finish, a failure or the time limit.
void PlayRunner::OnPlayerDeath() {
  TenLevelsGameMode* mode = session_.mode();
  const auto* level = mode->CurrentLevel();
  ++result_.deaths;
  Emit(JsonLine()
           .Add("event", "player_death")
           .Add("level", mode->CurrentIndex())
           .Add("scene_id", level != nullptr ? level->SceneID : -1)
           .Add("difficulty", DifficultyName(mode->CurrentDifficulty()))
           .Add("time", mode->StatsCollector().GetCurrentStats().timeCompleted)
           .Add("cause", DeathCause())
           .str());
  controls_.Stop(session_.input());
  menuStep_ = MenuStep{kDeathScreen, kRestartButton};
}

bool PlayRunner::AdOnScreen() const {
  const engine::ads::HouseAdsProvider* ads = session_.houseAds();
  return ads != nullptr && ads->IsShowing();
}

// A menu step still pending here is normally the one OnLevelCompleted has just left, and the run
// then ends when its result screen shows.
void PlayRunner::OnChallengeCompleted() {
  TenLevelsGameMode* mode = session_.mode();
  Emit(JsonLine().Add("event", "challenge_completed").Add("difficulty", DifficultyName(mode->CurrentDifficulty())).str());
  // Without a graded finish there is no result to wait for.
  if (!menuStep_) done_ = true;
}

// Reports the plan's difficulty for the whole level list. A null table leaves out the printed
// text, and the JSON line is emitted either way.
void PlayRunner::ReportRecords(std::FILE* table) {
  TenLevelsGameMode* mode = session_.mode();
  const auto difficulty = plan_.difficulty;
  std::vector<GameManager::TenLevelsManager::LevelSetup>& list = mode->MainLevelsSetupList();
  std::string levels = "[";
  if (table != nullptr) std::fprintf(table, "Records, %s:\n", DifficultyName(difficulty).c_str());
  for (int i = 0; i < mode->TotalLevels(); ++i) {
    const ScoreData record = mode->GetLevelRecord(i, difficulty);
    // The lobby's lock: open when the level before was finished with a grade the difficulty
    // accepts (or this one was).
    auto* previous = i > 0 ? &list[static_cast<size_t>(i) - 1] : nullptr;
    // The first level has no level before it and passes null. The check takes the same arguments
    // as in the menu road, so both judge a lock in the same way.
    const bool open =
        list[static_cast<size_t>(i)].CheckCanPlay(previous, mode->GetDifficultyParameters2(difficulty), difficulty);
    // The rows are joined by hand into one array, which later goes through AddRaw because Add
    // would write it as quoted text.
    if (i > 0) levels += ",";
    levels += JsonLine()
                  .Add("level", i)
                  .Add("grade", record.GradeString())
                  .Add("score", record.m_Score)
                  .Add("time", record.m_Stats.timeCompleted)
                  .Add("open", open)
                  .str();
    // The JSON row is complete by now; what follows is only for the printed table.
    if (table == nullptr) continue;
    if (record.IsEmpty()) {
      std::fprintf(table, "  level %2d  --%s\n", i, open ? "" : "                      locked");
    } else {
      std::fprintf(table, "  level %2d  %-2s %6s  %s\n", i, record.GradeString().c_str(),
                   engine::ShortestText(record.m_Score).c_str(), record.m_Stats.GetTimeString().c_str());
    }
  }
  levels += "]";
  const auto global = mode->GetGlobalScore(difficulty);
  if (table != nullptr) {
    std::fprintf(table, "  overall   %-2s %6s\n", global.GradeString().c_str(), engine::ShortestText(global.m_Score).c_str());
  }
  // This call also prints the achievements, so its place here puts them after the overall row.
  const std::string achievements = AchievementsState(table);
  Emit(JsonLine()
           .Add("event", "records")
           .Add("difficulty", DifficultyName(difficulty))
           .AddRaw("levels", levels)
           .Add("global_score", global.m_Score)
           .Add("global_grade", global.GradeString())
           .AddRaw("achievements", achievements)
           .str());
}

// Returns a JSON array of the known achievements and prints them along the way. Without a manager
// the array is empty and no heading is printed.
std::string PlayRunner::AchievementsState(std::FILE* table) const {
  const Achievements::AchievementsManager* manager = session_.achievements();
  if (manager == nullptr) return "[]";
  if (table != nullptr) std::fprintf(table, "Achievements:\n");
  std::string out = "[";
  for (const Achievements::BaseAchievementElement* element : manager->KnownAchievements()) {
    JsonLine line;
    line.Add("id", element->achievementID).Add("unlocked", element->unlocked);
    // Only achievements that count towards a target get the two extra members: one at 3 of 10 adds
    // progress 3 and target 10.
    const auto* counted = dynamic_cast<const Achievements::ProgressiveAchievementElement*>(element);
    if (counted != nullptr) line.Add("progress", counted->progressValue).Add("target", counted->targetValue);
    // A length above 1 means that something follows the opening bracket, so a comma is due.
    if (out.size() > 1) out += ",";
    out += line.str();
    if (table == nullptr) continue;
    std::fprintf(table, "  %-22s %s", element->achievementID.c_str(), element->unlocked ? "unlocked" : "locked");
    if (counted != nullptr) {
      // "locked" is two letters shorter than "unlocked"; the two extra spaces keep the counts in
      // one column.
      std::fprintf(table, "%s %d/%d", element->unlocked ? "" : "  ", counted->progressValue, counted->targetValue);
    }
    std::fputc('\n', table);
  }
  return out + "]";
}

}  // namespace wheelchair
