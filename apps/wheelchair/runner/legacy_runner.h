#pragma once
// The legacy flow driven as a player would: the runner presses the legacy main menu's buttons
// through the UI driver (play, the ten-levels card at the plan's difficulty, the page's play),
// lets the autopilot or a replay drive each level, presses the result screen's next button after
// a finish (its main-menu button after the last level) and the fallen screen's restart after a
// fall, and reports what happens as the same JSON lines as the current flow's runner.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/ui/ui_driver.h"
#include "runner/control_driver.h"
#include "runner/screen_clicks.h"
#include "runner/session_runner.h"

namespace OldGameManager {
class LevelSetup;
class TenLevelsMode;
}  // namespace OldGameManager

namespace wheelchair {

class GameSession;

class LegacyRunner final : public SessionRunner {
 public:
  // The objects of the legacy menu the runner presses, by name.
  static constexpr const char* kStartPlay = "LegacyPlay";
  static constexpr const char* kTenLevelsCard = "LegacyCardTenLevels";
  static constexpr const char* kDifficultyDropdown = "LegacyCardTenLevelsDifficulty";
  static constexpr const char* kModePlay = "LegacyModePlay";
  static constexpr const char* kResultNext = "LegacyResultNext";
  static constexpr const char* kResultMainMenu = "LegacyResultMainMenu";
  static constexpr const char* kFallenRestart = "LegacyFallenRestart";

  // `out` receives the JSON lines (null: none are written).
  LegacyRunner(GameSession& session, PlayPlan plan, std::FILE* out);
  ~LegacyRunner() override;
  LegacyRunner(const LegacyRunner&) = delete;
  LegacyRunner& operator=(const LegacyRunner&) = delete;

  bool Start() override;
  bool Step(float frameSeconds) override;
  PlayResult Finish() override;
  void ReportRecords(std::FILE* table) override;

 private:
  void Emit(const std::string& line);
  // A button of the legacy screens could not be pressed: the content lacks it.
  bool FailPress(const engine::Status& pressed);
  void OnSceneSwitch();
  void OnLevelResult();
  void OnFallen();
  OldGameManager::TenLevelsMode& Mode() const;
  // The mode's entry for the active scene, or null.
  OldGameManager::LevelSetup* CurrentLevel() const;
  int CurrentIndex() const;

  GameSession& session_;
  PlayPlan plan_;
  std::FILE* out_;
  engine::ui::UiDriver ui_;
  ControlDriver controls_;
  ScreenClicks clicks_;  // a replay's clicks on the legacy screens
  std::shared_ptr<LastErrorSink> errors_;
  engine::ListenerToken sceneToken_;
  PlayResult result_;
  bool started_ = false;
  bool finished_ = false;
  bool done_ = false;
  bool awaitingLoad_ = false;  // a load was asked for and has not arrived
  bool returning_ = false;     // the last level is done and the menu is loading
  std::uint64_t firstFrame_ = 0;
  double firstSeconds_ = 0.0;
  // Counts the legacy records' failed saves while the run goes.
  class SaveErrorCount final : public engine::LogSink {
   public:
    SaveErrorCount() : LogSink(engine::LogLevel::Error) {}
    void Write(const engine::LogEntry& entry) override;
    int count = 0;
    std::string last;
  };
  std::shared_ptr<SaveErrorCount> saveErrors_;
};

}  // namespace wheelchair
