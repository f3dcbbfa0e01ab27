/*
 * Walks from the main menu into a level as a sequence of steps, asked for the next click before
 * each frame. BeforeFrame does the pacing: it waits for the previous click to finish, passes over
 * steps already satisfied, applies the time limit and queues at most one click. NextClick knows
 * the screens: it looks at the live objects and answers with done, a path to click or an error. A
 * queued click is not taken as success; the screens are judged again on a later call, so a missed
 * click is repeated.
 */
#include "runner/menu_road.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/ui_manager_new.h"
#include "ui/language/language_selection_manager.h"
#include "ui/main_menu/gm_selection_manager_ui.h"
#include "ui/main_menu/gm_selection_ui_screen.h"
#include "ui/main_menu/start_menu_ui_screen.h"
#include "ui/notices/aviso_path_seguranca.h"
#include "ui/notices/notice_manager_ui.h"
#include "ui/tenlevels/difficulty_selection_manager_ui.h"
#include "ui/tenlevels/levels_stats_selection_manager_ui.h"
#include "ui/tenlevels/ten_levels_lobby_ui_screen.h"
#include "ui/widgets/button_settings_ui.h"

namespace wheelchair {

namespace {

using GameManager::TenLevelsManager::TenLevelsGameMode;
using NewUIManager::ButtonSettingsUI;
using NewUIManager::UIManagerNew;

// Seconds of the run's clock a step may take: the screens answer within a frame or two.
constexpr double kStepSeconds = 10.0;

// An empty path stands for a missing component. BeforeFrame takes it as nothing to click yet and
// lets the step wait.
std::string PathOf(const engine::Component* component) {
  return component != nullptr ? engine::ui::UiDriver::PathOf(component->gameObject()) : std::string();
}

std::string ButtonPath(const engine::Ref<ButtonSettingsUI>& button) { return PathOf(button.get()); }

// Null when there is no screen manager or when its main menu screen is of another type.
NewUIManager::StartMenuUIScreen* StartScreen() {
  UIManagerNew* screens = UIManagerNew::instance.get();
  return screens != nullptr ? dynamic_cast<NewUIManager::StartMenuUIScreen*>(screens->MainMenuUIScreen()) : nullptr;
}

TenLevelsGameMode* Mode() {
  GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
  return manager != nullptr ? dynamic_cast<TenLevelsGameMode*>(manager->tenLevels.get()) : nullptr;
}

bool Visible(const NewUIManager::BaseUIScreen* screen) { return screen != nullptr && screen->IsVisible(); }

}  // namespace

// Climbs from the widget itself through its parents, so a button nested deep inside one of these
// screens counts. A path that finds nothing gives false.
bool MenuRoad::IsMenuWidget(const engine::ui::UiDriver& ui, const std::string& path) {
  const engine::Result<engine::GameObject*> found = ui.Find(path);
  if (!found) return false;
  for (const engine::Transform* t = &found.value()->transform(); t != nullptr; t = t->parent()) {
    const engine::GameObject& go = t->gameObject();
    if (go.GetComponent<NewUIManager::StartMenuUIScreen>() != nullptr ||
        go.GetComponent<NewUIManager::GmSelectionUIScreen>() != nullptr ||
        go.GetComponent<NewUIManager::TenLevelsLobbyUIScreen>() != nullptr ||
        go.GetComponent<NewUIManager::LanguageSelectionManager>() != nullptr ||
        go.GetComponent<NewUIManager::NoticeManagerUI>() != nullptr ||
        go.GetComponent<PersonalizedWarnings::AvisoPathSeguranca>() != nullptr) {
      return true;
    }
  }
  return false;
}

// A kept lobby can still be reachable while it is marked for destruction, on the component or on
// its object, so both marks are checked before it is used again.
NewUIManager::TenLevelsLobbyUIScreen* MenuRoad::Lobby() {
  // The scene's first lobby stays the first while it lives (objects made later come after it);
  // one going away, or a road before any lobby, looks again.
  if (NewUIManager::TenLevelsLobbyUIScreen* kept = lobby_.get();
      kept != nullptr && !kept->isPendingDestroy() && !kept->gameObject().isPendingDestroy()) {
    return kept;
  }
  auto lobbies = engine::FindObjectsOfType<NewUIManager::TenLevelsLobbyUIScreen>(true);
  lobby_ = lobbies.empty() ? nullptr : lobbies.front();
  return lobby_.get();
}

// Each text completes Fail's sentence, as in "the menus: waiting for the lobby to show: nothing
// happened".
const char* MenuRoad::StepName(Step step) {
  switch (step) {
    case Step::Settle: return "the main menu to start";
    case Step::Notices: return "the start-up notices to close";
    case Step::StartScreen: return "the start screen's play button";
    case Step::ModeCard: return "the game-mode carousel's ten-levels card";
    case Step::Lobby: return "the lobby to show";
    case Step::Difficulty: return "the lobby's difficulty card";
    case Step::Level: return "the lobby's level row";
    case Step::Play: return "the lobby's play button to start the level";
    case Step::Arrived: return "the level";
  }
  return "";
}

// The text names the current step, so this has to be called before step_ moves on. A set error_ is
// final: BeforeFrame answers Failed from then on.
void MenuRoad::Fail(const std::string& why) { error_ = "the menus: waiting for " + std::string(StepName(step_)) + ": " + why; }

MenuRoad::Progress MenuRoad::BeforeFrame(ScreenClicks& clicks, double runSeconds) {
  if (!error_.empty()) return Progress::Failed;
  if (step_ == Step::Arrived) return Progress::Arrived;
  // A click is a press and, before the next frame, its release; its frame clicks.
  if (!clicks.idle()) return Progress::Walking;
  // The first frame starts the screens (their buttons' texts, the notices).
  if (framesBeforeStart_ > 0) {
    // The count starts at 1, so the first call with no click under way returns here and the next
    // one looks at the screens.
    --framesBeforeStart_;
    return Progress::Walking;
  }
  // One call can pass several steps. If no notice shows, Settle and Notices both finish here and
  // the start screen's play button is queued before the same frame.
  for (;;) {
    bool done = false;
    const std::string target = NextClick(done);
    if (!error_.empty()) return Progress::Failed;
    if (done) {
      // Steps advance by their number in the enum, so a new step belongs at its place in that
      // order and Arrived has to stay last.
      step_ = static_cast<Step>(static_cast<int>(step_) + 1);
      stepStarted_ = runSeconds;
      // A miss from the step before must not be given as the reason this one ran out of time.
      lastMiss_->clear();
      if (step_ == Step::Arrived) return Progress::Arrived;
      continue;
    }
    // Tested after NextClick, so a step that is satisfied late still passes. A step begun at 3.0 s
    // is still allowed at 13.0 s and fails on the first call beyond that.
    if (runSeconds - stepStarted_ > kStepSeconds) {
      Fail(lastMiss_->empty() ? "nothing happened" : *lastMiss_);
      return Progress::Failed;
    }
    if (!target.empty()) {
      // A miss is only noted, since the step clicks again on a later call; the text is used if the
      // time runs out. The callback holds its own share of the string, so it does not need the
      // road to exist.
      clicks.Click(target, [miss = lastMiss_](const engine::Status& pressed) {
        if (!pressed) *miss = pressed.message();
      });
    }
    return Progress::Walking;
  }
}

// Gives one of four answers: done set to true, a path to click, an error in error_, or an empty
// path with neither, which means wait.
std::string MenuRoad::NextClick(bool& done) {
  NewUIManager::StartMenuUIScreen* start = StartScreen();
  TenLevelsGameMode* mode = Mode();
  switch (step_) {
    case Step::Settle: {
      // The steps for the start screen, the mode card and the lobby use start without testing it
      // again, so a menu without one has to be refused here.
      if (start == nullptr || mode == nullptr) {
        Fail("the main menu has no start screen or no ten-levels mode");
        return {};
      }
      // A level the save keeps locked is opened for this run; the lobby's rows are rebuilt when
      // the difficulty is clicked.
      if (level_ < 0 || level_ >= mode->TotalLevels()) {
        Fail("the game has no level " + std::to_string(level_));
        return {};
      }
      // Taken by reference so that skipCanPlay is set on the mode's own entry and not on a copy.
      auto& list = mode->MainLevelsSetupList();
      auto& level = list[static_cast<size_t>(level_)];
      if (!level.CheckCanPlay(mode->GetPreviousLevel(&level), mode->GetDifficultyParameters2(difficulty_), difficulty_)) {
        level.skipCanPlay = true;
        engine::Log("[Runner] level " + std::to_string(level_) + " is locked at " +
                    GameManager::TenLevelsManager::DifficultyName(difficulty_) + ": opened for this run");
      }
      done = true;
      return {};
    }
    case Step::Notices: {
      // One notice is closed per click, the safety notices before the others. The step is done
      // when neither kind is visible.
      for (auto* safety : engine::FindObjectsOfType<PersonalizedWarnings::AvisoPathSeguranca>(false)) {
        if (safety->IsVisible()) return ButtonPath(safety->close);
      }
      for (auto* notices : engine::FindObjectsOfType<NewUIManager::NoticeManagerUI>(false)) {
        if (notices->IsVisible()) return ButtonPath(notices->okButton);
      }
      done = true;
      return {};
    }
    case Step::StartScreen: {
      // The step is judged by the screen that the play button opens, so it also passes without a
      // click if that screen already shows.
      if (Visible(start->gameModeSelectionScreen.get())) {
        done = true;
        return {};
      }
      return ButtonPath(start->playButton);
    }
    case Step::ModeCard: {
      auto* selection = dynamic_cast<NewUIManager::GmSelectionUIScreen*>(start->gameModeSelectionScreen.get());
      NewUIManager::GmSelectionManagerUI* carousel = selection != nullptr ? selection->selectionManagerUI.get() : nullptr;
      if (carousel == nullptr) {
        Fail("the game-mode screen has no carousel");
        return {};
      }
      // This step clicks nothing. It checks that the selected card is the ten-levels mode, so that
      // the enter button pressed in the next step cannot lead into another one.
      if (carousel->SelectedGameModeEnum() != GameManager::EGameMode::TenLevels) {
        Fail("the carousel's card is not the ten-levels mode");
        return {};
      }
      done = true;
      return {};
    }
    case Step::Lobby: {
      if (Visible(Lobby())) {
        done = true;
        return {};
      }
      auto* selection = dynamic_cast<NewUIManager::GmSelectionUIScreen*>(start->gameModeSelectionScreen.get());
      NewUIManager::GmSelectionManagerUI* carousel = selection != nullptr ? selection->selectionManagerUI.get() : nullptr;
      // A missing carousel gives an empty path here, so the step waits out its time instead of
      // failing at once.
      return carousel != nullptr ? ButtonPath(carousel->toGameModeButton) : std::string();
    }
    case Step::Difficulty: {
      NewUIManager::TenLevelsLobbyUIScreen* lobby = Lobby();
      NewUIManager::DifficultySelectionManagerUI* difficulties = lobby != nullptr ? lobby->difficultyManagerUI.get() : nullptr;
      if (difficulties == nullptr || difficulties->GetDataManager() == nullptr) {
        Fail("the lobby has no difficulty cards");
        return {};
      }
      // One click is required even if the wanted difficulty is already selected, because that
      // click rebuilds the rows and lets a level opened in Settle show as open.
      if (difficultyClicked_ && difficulties->GetSelectedDifficulty() == difficulty_) {
        done = true;
        return {};
      }
      for (NewUIManager::DifficultyData& card : difficulties->GetDataManager()->dataList) {
        // A card with no element on screen is passed over, as there is nothing to click; if no
        // card fits, the road fails.
        if (card.difficulty == difficulty_ && card.GetElement() != nullptr) {
          difficultyClicked_ = true;
          return PathOf(card.GetElement());
        }
      }
      Fail("no card for " + GameManager::TenLevelsManager::DifficultyName(difficulty_));
      return {};
    }
    case Step::Level: {
      NewUIManager::TenLevelsLobbyUIScreen* lobby = Lobby();
      NewUIManager::LevelsStatsSelectionManagerUI* levels = lobby != nullptr ? lobby->levelsManagerUI.get() : nullptr;
      auto* rows = levels != nullptr ? levels->GetDataManager() : nullptr;
      // Only the upper bound is tested, since Settle has already refused negative levels.
      if (rows == nullptr || level_ >= static_cast<int>(rows->dataList.size())) {
        Fail("the lobby shows no row for level " + std::to_string(level_));
        return {};
      }
      // The index alone could match a selection made in other rows; comparing addresses ties it to
      // the row now in the list.
      if (levels->GetSelectedIndex() == level_ && levels->GetSelectedData() == &rows->dataList[static_cast<size_t>(level_)]) {
        done = true;
        return {};
      }
      return PathOf(rows->dataList[static_cast<size_t>(level_)].GetElement());
    }
    case Step::Play: {
      GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
      // The road ends when the loader is busy, not when the level is there; waiting for the scene
      // is left to the runner.
      if (manager != nullptr && manager->SceneLoader().IsLoadingScene()) {
        done = true;
        return {};
      }
      NewUIManager::TenLevelsLobbyUIScreen* lobby = Lobby();
      return lobby != nullptr ? ButtonPath(lobby->playButton) : std::string();
    }
    // BeforeFrame returns for Arrived before it asks for a click, so this case only completes the
    // switch.
    case Step::Arrived: break;
  }
  done = true;
  return {};
}

}  // namespace wheelchair
