#pragma once
// The runner stands in for the menus that are still to come: it selects the ten-levels mode
// and starts a level (the lobby's play button), loads the next level after a finish (the result
// screen's next button) and reloads the level after a death (the death screen's restart, once an
// ad shown at the death has closed). It
// steps frames with a fixed delta as fast as the machine allows, lets the autopilot or a replay
// press the controls, and reports what happens as JSON lines.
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
  // Selects the mode and asks for the first level; false (with the result's error set) when
  // the plan cannot be played.
  bool Start() override;
  // One frame, with the menus' buttons and the driver's controls before it; false once the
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
  enum class Next { None, NextLevel, Restart };

  void Emit(const std::string& line);
  void OnSceneLoaded();
  void OnLevelCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool isNewRecord);
  void OnPlayerDeath();
  void OnChallengeCompleted();
  // An interstitial covers the screen: the menus' buttons under it cannot be pressed.
  bool AdOnScreen() const;
  // The achievements' state as a JSON array, and as lines for people on `table`.
  std::string AchievementsState(std::FILE* table) const;

  GameSession& session_;
  PlayPlan plan_;
  std::FILE* out_;
  ControlDriver controls_;
  Next next_ = Next::None;
  bool done_ = false;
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
