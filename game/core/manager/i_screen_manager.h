#pragma once
// What the game manager needs of the screen manager (the UI's UIManagerNew), declared here
// because the core starts the screen system but sits below the UI.
//
// The UI's screen manager implements IScreenManager and, when it becomes its own static
// instance, calls IScreenManager::RegisterInstance(*this), so the game manager's start hook can
// fall back to it when its authoring reference is missing.
namespace engine {
class Behaviour;
}

namespace GameManager {

class ModularGameManager;

class IScreenManager {
 public:
  virtual ~IScreenManager() = default;
  // Start-up of the whole screen system, called from the game manager's creation hook after the
  // game modes' AwakeInitialize and before the achievements manager's.
  virtual void AwakeInitialize(ModularGameManager* gameManager) = 0;

  // The screen manager's registered static instance; null before it registers or once it is destroyed.
  static IScreenManager* RegisteredInstance();
  static engine::Behaviour* RegisteredInstanceComponent();
  // `screenManager` must be a component implementing IScreenManager; a later call replaces it.
  static void RegisterInstance(engine::Behaviour& screenManager);
};

}  // namespace GameManager
