#pragma once
// MenuRoad: the autopilot's way from the main menu into a level, clicked as a player would:
// the start-up notices closed, the start screen's play button, the ten-levels card of the
// game-mode carousel and its enter button, then in the lobby the difficulty card, the level's row
// and the play button. Each step waits until what it needs shows and checks that its click did
// what it should, clicking again when it did not; a step that cannot be made within its time
// ends the road with the reason.
//
// A level the lobby shows locked (its earlier levels not finished well enough on this save) is
// opened for this run first, so the command line can play any level.
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/ui_driver.h"
#include "runner/screen_clicks.h"
#include "tenlevels/ten_levels_enums.h"

namespace NewUIManager {
class TenLevelsLobbyUIScreen;
}

namespace wheelchair {

class MenuRoad {
 public:
  enum class Progress { Walking, Arrived, Failed };

  MenuRoad(int level, GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty)
      : level_(level), difficulty_(difficulty) {}

  // Before each frame (before `clicks` presses or releases): the next click on the way, queued
  // on `clicks` once the one before has had its frame. `runSeconds` is the run's clock. Arrived
  // once the lobby's play button started loading the level.
  Progress BeforeFrame(ScreenClicks& clicks, double runSeconds);
  const std::string& error() const { return error_; }

  // Whether the widget at `path` belongs to the main menu (its screens, the language picker, the
  // start-up notices): a replay that clicks one walks the menus itself.
  static bool IsMenuWidget(const engine::ui::UiDriver& ui, const std::string& path);

 private:
  enum class Step { Settle, Notices, StartScreen, ModeCard, Lobby, Difficulty, Level, Play, Arrived };

  // What the step clicks next (empty: nothing, the step is done), or a failure.
  std::string NextClick(bool& done);
  void Fail(const std::string& why);
  static const char* StepName(Step step);
  // The lobby screen, found once and kept while it lives.
  NewUIManager::TenLevelsLobbyUIScreen* Lobby();

  int level_;
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty_;
  Step step_ = Step::Settle;
  double stepStarted_ = 0.0;
  int framesBeforeStart_ = 1;
  bool difficultyClicked_ = false;
  // Why the last click missed; shared with the click's callback, which may outlive a move.
  std::shared_ptr<std::string> lastMiss_ = std::make_shared<std::string>();
  std::string error_;
  engine::Ref<NewUIManager::TenLevelsLobbyUIScreen> lobby_;
};

}  // namespace wheelchair
