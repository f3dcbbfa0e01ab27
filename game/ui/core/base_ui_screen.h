#pragma once
// BaseUIScreen: a menu, heads-up display or dialog. The screen owns a root object, active while
// the screen is visible. The screen manager initialises every screen once at start-up (which runs
// its AwakeSetup), hides it, and calls StartSetup at its own start hook; afterwards the screen is
// shown and hidden any number of times. Every show first runs ResetValues and ends by enabling
// the input action map of the screen's `inputState`.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/core/i_ui_screen.h"

namespace NewUIManager {

class BaseUIScreen : public engine::Behaviour, public IUIScreen {
 public:
  // --- authoring data
  engine::Ref<engine::GameObject> root;
  // Kept for the authoring data; nothing reads them.
  bool showCursor = true;
  bool centralizeCursor = false;
  // When set, the manager's HideAll leaves this screen alone.
  bool skipHideAll = false;
  EInputState inputState = EInputState::InputUI;
  // What an exclusive show of this screen does with the back stack.
  EIncludeInStack includeInStack = EIncludeInStack::Ignore;
  EScreenMode screenMode = EScreenMode::Exclusive;
  // Raised on every show and hide; their listeners come from the authoring data.
  engine::Event<> OnScreenShowEvent;
  engine::Event<> OnScreenHiddenEvent;

  // --- properties
  engine::GameObject* Root() const override { return root.get(); }
  EScreenMode ScreenMode() const override { return screenMode; }
  EIncludeInStack IncludeInStack() const { return includeInStack; }
  bool SkipHideAll() const { return skipHideAll; }
  // The root's own active flag.
  bool IsVisible() const;
  bool IsInitialized() const { return isInitialized; }
  // Initialised and with a root: what Show needs.
  bool CanShow() const { return isInitialized && root; }
  UIManagerNew* UIManager() const;

  // Stores the manager and runs AwakeSetup, once per run.
  void Initialize(UIManagerNew* manager) override;
  // A screen that was never initialised, or has no root, is not shown (logged).
  void Show() override;
  // A screen without root is not hidden (logged). Hiding an overlay gives the input map back to
  // what is still visible.
  void Hide() override;
  // Each screen's one-time set-up.
  void AwakeSetup() override = 0;
  // Set-up that runs when the screen manager starts (after every component of the start scene
  // was created).
  virtual void StartSetup() {}
  // Runs at the beginning of every show.
  void ResetValues() override {}
  virtual void OnScreenShow() {}
  virtual void OnScreenHidden() {}

  // Sets the manager's input state to this screen's.
  void RefreshState();
  // Meant for buttons: the screen manager's ShowScreen, GoBack and ShowMainMenu.
  void GoToScreen(BaseUIScreen* targetScreen);
  void GoBack();
  void GoToMainMenu();

  static void Reflect(engine::TypeBuilder<BaseUIScreen>& t);

 protected:
  engine::Ref<UIManagerNew> uiManager;
  bool isInitialized = false;
};

}  // namespace NewUIManager
