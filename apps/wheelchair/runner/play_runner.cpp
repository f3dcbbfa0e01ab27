#include "runner/play_runner.h"

#include "achievements/core/achievements_manager.h"
#include "achievements/core/progressive_achievement_element.h"
#include "core/manager/modular_game_manager.h"
#include "engine/ads/house_ads_provider.h"
#include "engine/core/time.h"
#include "runner/game_session.h"
#include "runner/json_line.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "tenlevels/score/global_score_data.h"

namespace wheelchair {

namespace {

using GameManager::TenLevelsManager::DifficultyName;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

}  // namespace

PlayRunner::PlayRunner(GameSession& session, PlayPlan plan, std::FILE* out)
    : session_(session), plan_(std::move(plan)), out_(out), controls_(plan_.driver, plan_.replay) {}

void PlayRunner::Emit(const std::string& line) { EmitLine(out_, line); }

PlayRunner::~PlayRunner() {
  if (started_) Finish();
}

PlayResult PlayRunner::Run() {
  if (Start()) {
    while (Step()) {
    }
  }
  return Finish();
}

bool PlayRunner::Start() {
  result_ = {};
  GameManager::ModularGameManager* manager = session_.manager();
  TenLevelsGameMode* mode = session_.mode();
  const int first = plan_.level.value_or(0);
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
  tokens_ = {
      mode->OnSceneLoaded().AddListener([this] { OnSceneLoaded(); }),
      mode->OnLevelCompleted().AddListener(
          [this](const ScoreData& score, bool isNew) { OnLevelCompleted(score, isNew); }),
      mode->OnPlayerDeath().AddListener([this] { OnPlayerDeath(); }),
      mode->OnChallengeCompleted().AddListener([this] { OnChallengeCompleted(); }),
  };
  if (engine::ads::HouseAdsProvider* ads = session_.houseAds()) {
    adToken_ = ads->onImpression.AddListener(
        [this](const std::string& placement) { Emit(JsonLine().Add("event", "ad_shown").Add("placement", placement).str()); });
  }
  if (Achievements::AchievementsManager* achievements = session_.achievements()) {
    achievementToken_ = achievements->OnAchievementUnlocked.AddListener(
        [this](const std::string& id) { Emit(JsonLine().Add("event", "achievement_unlocked").Add("id", id).str()); });
  }

  // The main menu's mode carousel, then the lobby's play button.
  manager->SetGameModeEnum(GameManager::EGameMode::TenLevels);
  mode->StartInLevel(&mode->MainLevelsSetupList()[static_cast<size_t>(first)], plan_.difficulty);
  awaitingLoad_ = true;
  return true;
}

bool PlayRunner::Step() { return Step(plan_.frameSeconds); }

bool PlayRunner::Step(float frameSeconds) {
  if (!started_ || finished_) return false;
  GameManager::ModularGameManager* manager = session_.manager();
  TenLevelsGameMode* mode = session_.mode();
  if (done_) {
    result_.reason = "completed";
    return false;
  }
  if (awaitingLoad_ && !manager->SceneLoader().IsLoadingScene()) {
    // The loader gave up without a scene: its content is bad (the engine logged why).
    result_.exitCode = 1;
    result_.reason = "content_error";
    result_.message = errors_->last.empty() ? "a level scene could not be loaded" : errors_->last;
    return false;
  }
  if (result_.simulatedSeconds >= plan_.maxSeconds) {
    result_.exitCode = 3;
    result_.reason = "max_seconds";
    return false;
  }
  // The menus' buttons, pressed between two frames as a player would.
  if (next_ != Next::None && !manager->SceneLoader().IsLoadingScene() && !AdOnScreen()) {
    const Next next = next_;
    next_ = Next::None;
    awaitingLoad_ = true;
    if (next == Next::NextLevel) {
      mode->LoadNextLevel();
    } else {
      mode->RestartGame();
    }
  }
  controls_.Drive(session_.input());
  session_.runtime().Frame(frameSeconds);
  // Game time of this attempt, frame by frame (nothing while a load holds the clock at 0).
  controls_.Advance(static_cast<double>(engine::Time::deltaTime()));
  ++result_.frames;
  result_.simulatedSeconds += static_cast<double>(frameSeconds);
  return true;
}

PlayResult PlayRunner::Finish() {
  if (started_ && !finished_) {
    finished_ = true;
    controls_.Stop(session_.input());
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
    if (done_ && result_.reason.empty()) result_.reason = "completed";
    MarkUnsaved(result_);
  }
  return result_;
}

void PlayRunner::OnSceneLoaded() {
  awaitingLoad_ = false;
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
  if (!mode->LevelResultsSaved()) {
    ++result_.unsavedLevels;
    if (result_.saveError.empty()) result_.saveError = errors_->last;
  }
  controls_.Stop(session_.input());
  if (!plan_.level && mode->HasNextLevel()) {
    next_ = Next::NextLevel;
  } else {
    // One level asked for, or the last one (whose finish also completes the challenge).
    done_ = true;
  }
}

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
  next_ = Next::Restart;
}

bool PlayRunner::AdOnScreen() const {
  const engine::ads::HouseAdsProvider* ads = session_.houseAds();
  return ads != nullptr && ads->IsShowing();
}

void PlayRunner::OnChallengeCompleted() {
  TenLevelsGameMode* mode = session_.mode();
  Emit(JsonLine().Add("event", "challenge_completed").Add("difficulty", DifficultyName(mode->CurrentDifficulty())).str());
  done_ = true;
}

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
    const bool open =
        list[static_cast<size_t>(i)].CheckCanPlay(previous, mode->GetDifficultyParameters2(difficulty), difficulty);
    if (i > 0) levels += ",";
    levels += JsonLine()
                  .Add("level", i)
                  .Add("grade", record.GradeString())
                  .Add("score", record.m_Score)
                  .Add("time", record.m_Stats.timeCompleted)
                  .Add("open", open)
                  .str();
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

std::string PlayRunner::AchievementsState(std::FILE* table) const {
  const Achievements::AchievementsManager* manager = session_.achievements();
  if (manager == nullptr) return "[]";
  if (table != nullptr) std::fprintf(table, "Achievements:\n");
  std::string out = "[";
  for (const Achievements::BaseAchievementElement* element : manager->KnownAchievements()) {
    JsonLine line;
    line.Add("id", element->achievementID).Add("unlocked", element->unlocked);
    const auto* counted = dynamic_cast<const Achievements::ProgressiveAchievementElement*>(element);
    if (counted != nullptr) line.Add("progress", counted->progressValue).Add("target", counted->targetValue);
    if (out.size() > 1) out += ",";
    out += line.str();
    if (table == nullptr) continue;
    std::fprintf(table, "  %-22s %s", element->achievementID.c_str(), element->unlocked ? "unlocked" : "locked");
    if (counted != nullptr) {
      std::fprintf(table, "%s %d/%d", element->unlocked ? "" : "  ", counted->progressValue, counted->targetValue);
    }
    std::fputc('\n', table);
  }
  return out + "]";
}

}  // namespace wheelchair
