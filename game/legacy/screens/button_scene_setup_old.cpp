/*
 * Turns one authored button type into a click listener. StartSetup picks the action from
 * `loadSceneType`, adds it to the button, and keeps the listener's token when the action is one of
 * the manager's navigation calls; OnDestroy uses that token to take the listener off again. Any
 * change of type has to come before StartSetup, because the type is read there and not at the
 * click.
 */
#include "legacy/screens/button_scene_setup_old.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "legacy/manager/game_manager_old.h"

namespace OldUIManager {

namespace {

using OldGameManager::GameManagerOld;

// The legacy manager's operation, called on the manager that exists at the click.
std::function<void()> OnManager(void (GameManagerOld::*operation)()) {
  // Holds the member function and no manager pointer. The instance is looked up at each click, so
  // a click with no manager does nothing.
  return [operation] {
    if (GameManagerOld* manager = GameManagerOld::instance.get()) (manager->*operation)();
  };
}

}  // namespace

void ButtonSceneSetupOld::StartSetup(std::function<void()> function) {
  engine::ui::Button* button = getButton.get();
  if (button == nullptr) {
    engine::LogError("Button Referencia Nula", this);
    return;
  }
  if (!GameManagerOld::instance) {
    engine::LogError("GameManager.instance Nulo", this);
    return;
  }
  // `navigation` stays true for the four actions that go through the manager; quitting and
  // screen-given functions clear it.
  std::function<void()> action;
  bool navigation = true;
  switch (loadSceneType) {
    case LoadSceneType::NextScene: action = OnManager(&GameManagerOld::LoadNextLevel); break;
    case LoadSceneType::PreviousScene: action = OnManager(&GameManagerOld::ReturnPreviousLevel); break;
    case LoadSceneType::MainMenu: action = OnManager(&GameManagerOld::ReturnMainMenu); break;
    case LoadSceneType::ReloadScene: action = OnManager(&GameManagerOld::ReloadCurrentLevel); break;
    case LoadSceneType::ExitGame:
      navigation = false;
      action = [] { engine::Application::Quit(); };
      break;
    case LoadSceneType::Other:
      navigation = false;
      // The function is moved into the listener, which then owns it. An empty one is accepted and
      // makes the click do nothing.
      action = [function = std::move(function)] {
        if (function) function();
      };
      break;
    // A value outside the enumeration binds nothing.
    default: return;
  }
  // Each call adds one more listener, so callers bind a button once.
  const engine::ListenerToken token = button->onClick.AddListener(*this, std::move(action));
  if (navigation) navigation_ = token;
}

engine::ui::Button* ButtonSceneSetupOld::GetButton() const { return getButton.get(); }

void ButtonSceneSetupOld::OnDestroy() {
  engine::ui::Button* button = getButton.get();
  if (button == nullptr) {
    engine::LogError("Button Referencia Nula", this);
    return;
  }
  if (!GameManagerOld::instance) return;
  // The token is empty for ExitGame and Other, so there is nothing to remove for them.
  if (navigation_) button->onClick.RemoveListener(navigation_);
  navigation_ = {};
}

void ButtonSceneSetupOld::Reflect(engine::TypeBuilder<ButtonSceneSetupOld>& t) {
  RegisterLegacyUIEnums();
  t.Base<engine::Behaviour>();
  t.Field("loadSceneType", &ButtonSceneSetupOld::loadSceneType);
  t.Field("buttonText", &ButtonSceneSetupOld::buttonText);
  t.Field("buttonTextTmp", &ButtonSceneSetupOld::buttonTextTmp);
  t.Field("getButton", &ButtonSceneSetupOld::getButton);
}

}  // namespace OldUIManager
