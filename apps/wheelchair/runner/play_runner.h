#pragma once
// The runner plays the game from its main menu, as a player would: it clicks its way through the
// menus into the plan's level (or lets a replay's clicks do it); after a finish it clicks the
// result screen's next button once that screen shows (a single level, or the last one, ends the
// run there), and after a death the death screen's restart (once an ad shown at the death has
// closed), unless a person drives, who clicks them. It steps frames with a fixed delta as fast
// as the machine allows, lets the autopilot or a replay press the controls (a replay may click
// widgets too), and reports what happens as JSON lines, each screen shown among them. Before
// the first level has loaded a replay plays on the menus' clock (real time since the start).
#include <array>
#include <cstdint>
#include <memory>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "runner/control_driver.h"
#include "runner/menu_road.h"
#include "runner/screen_clicks.h"
#include "runner/screen_watch.h"
#include "runner/session_runner.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/ten_levels_enums.h"

namespace wheelchair {

class GameSession;

class PlayRunner final : public SessionRunner {
 public:
  // `out` receives the JSON lines (null: none are written).
  PlayRunner(GameSession& session, PlayPlan plan, std::FILE* out);

  ~PlayRunner() override;
  PlayRunner(const PlayRunner&) = delete;
  PlayRunner& operator=(const PlayRunner&) = delete;

  // The whole run: Start, Step until it is over, Finish.
  PlayResult Run();
  // Sets out from the main menu towards the plan's first level; false (with the result's error set) when
  // the plan cannot be played.
  bool Start() override;
  // One frame, with the screens' clicks and the driver's controls before it; false once the
  // run is over (finished, given up or failed). The plan's frame time, or `frameSeconds`.
  bool Step();
  bool Step(float frameSeconds) override;
  // Lets go of the controls and the mode's events; the run's result.
  PlayResult Finish() override;
  // The autopilot, for tools that look at its progress.
  const Autopilot& autopilot() const { return controls_.autopilot(); }
  // Prints the records of the plan's difficulty and the achievements' state as a JSON line and,
  // when `table` is given, as a table for people.
  void ReportRecords(std::FILE* table) override;

 private:
  // What the runner waits for after a level: a screen to show, then its button to click (none:
  // the run is done once the screen shows).
  struct MenuStep {
    std::string screen;
    std::string button;
    double waited = 0.0;  // seconds of frames without the screen (an ad on the screen not counted)
  };

  void Emit(const std::string& line);
  // Ends the run with an error.
  void Fail(int exitCode, std::string reason, std::string message);
  // The wait for the menu step's screen, and its click; false once the run is over.
  bool TakeMenuStep(float frameSeconds);
  void OnSceneLoaded();
  void OnLevelCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool isNewRecord);
  void OnPlayerDeath();
  void OnChallengeCompleted();
  // An interstitial covers the screen: the menus' buttons under it cannot be pressed.
  bool AdOnScreen() const;
  // The achievements' state as a JSON array, and as lines for people on `table`.
  std::string AchievementsState(std::FILE* table) const;
  // The road's next click into the level, before the frame; false once the road failed.
  bool WalkMenus();

  GameSession& session_;
  PlayPlan plan_;
  std::FILE* out_;
  ControlDriver controls_;
  ScreenClicks clicks_;
  ScreenWatch screens_;
  std::optional<MenuStep> menuStep_;
  std::string loadingClick_;  // the button whose click asked for the load awaited
  // The way from the main menu into the plan's first level, until the level loads (none when
  // the replay walks the menus).
  std::optional<MenuRoad> road_;
  bool done_ = false;
  bool failed_ = false;
  bool awaitingLoad_ = false;  // a load was asked for and has not arrived
  PlayResult result_;
  bool started_ = false;
  bool finished_ = false;
  std::shared_ptr<LastErrorSink> errors_;
  std::array<engine::ListenerToken, 4> tokens_{};
  engine::ListenerToken adToken_;
  engine::ListenerToken achievementToken_;
};

}  // namespace wheelchair
