/*
 * Shows and hides a screen by toggling its root object, raising the authored event and then
 * calling the subclass hook. Input state and navigation requests go to the screen manager stored
 * by Initialize and are dropped silently when that manager is gone.
 */
#include "ui/core/base_ui_screen.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

bool BaseUIScreen::IsVisible() const {
  const engine::GameObject* r = root.get();
  return r != nullptr && r->activeSelf();
}

UIManagerNew* BaseUIScreen::UIManager() const { return uiManager.get(); }

// The manager is stored and the flag set before AwakeSetup, so a subclass's set-up can already use
// UIManager().
void BaseUIScreen::Initialize(UIManagerNew* manager) {
  uiManager = manager;
  isInitialized = true;
  AwakeSetup();
}

void BaseUIScreen::Show() {
  if (!isInitialized) {
    engine::LogWarning("Tela " + typeName() + " não foi inicializada!");
    return;
  }
  engine::GameObject* r = root.get();
  if (r == nullptr) {
    engine::LogError("root não referenciado em " + gameObject().name(), this);
    return;
  }
  // Resetting comes before activation, so a hidden screen becomes visible with its values already
  // reset. The input state comes last, so it overrides one set by a listener or by OnScreenShow.
  ResetValues();
  r->SetActive(true);
  OnScreenShowEvent.Invoke();
  OnScreenShow();
  RefreshState();
}

void BaseUIScreen::Hide() {
  engine::GameObject* r = root.get();
  if (r == nullptr) {
    engine::LogError("root não referenciado em " + gameObject().name(), this);
    return;
  }
  r->SetActive(false);
  OnScreenHiddenEvent.Invoke();
  OnScreenHidden();
  // The root was switched off above, so the manager's search for a visible overlay passes over
  // this screen.
  if (screenMode == EScreenMode::Overlay) {
    if (UIManagerNew* manager = uiManager.get()) manager->RestoreStateFromCurrentScreen();
  }
}

void BaseUIScreen::RefreshState() {
  if (UIManagerNew* manager = uiManager.get()) manager->SetInputState(inputState);
}

void BaseUIScreen::GoToScreen(BaseUIScreen* targetScreen) {
  if (UIManagerNew* manager = uiManager.get()) manager->ShowScreen(targetScreen);
}

void BaseUIScreen::GoBack() {
  if (UIManagerNew* manager = uiManager.get()) manager->GoBack();
}

void BaseUIScreen::GoToMainMenu() {
  if (UIManagerNew* manager = uiManager.get()) manager->ShowMainMenu();
}

void BaseUIScreen::Reflect(engine::TypeBuilder<BaseUIScreen>& t) {
  t.Base<engine::Behaviour>();
  t.Field("root", &BaseUIScreen::root);
  t.Field("showCursor", &BaseUIScreen::showCursor);
  t.Field("centralizeCursor", &BaseUIScreen::centralizeCursor);
  t.Field("skipHideAll", &BaseUIScreen::skipHideAll);
  t.Field("inputState", &BaseUIScreen::inputState);
  t.Field("includeInStack", &BaseUIScreen::includeInStack);
  t.Field("screenMode", &BaseUIScreen::screenMode);
  t.Field("OnScreenShowEvent", &BaseUIScreen::OnScreenShowEvent);
  t.Field("OnScreenHiddenEvent", &BaseUIScreen::OnScreenHiddenEvent);
  t.Operation("Show", &BaseUIScreen::Show);
  t.Operation("Hide", &BaseUIScreen::Hide);
  t.Operation("GoBack", &BaseUIScreen::GoBack);
  t.Operation("GoToMainMenu", &BaseUIScreen::GoToMainMenu);
}

}  // namespace NewUIManager
