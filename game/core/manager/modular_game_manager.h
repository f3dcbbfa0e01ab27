#pragma once
// ModularGameManager: the central game manager, one per run, kept across scene loads. It runs
// the game's start-up, owns the scene loader, the pause manager, the look sensitivities and the
// input enabler, keeps the registry of game modes and the selected one, knows the main-menu
// scene and announces scene switches. Every other part reaches it through `instance`.
//
// Start-up order (creation hook): duplicate check, kept across loads, `instance`; scene-loaded
// listener; every input map enabled; platform; mode registry and each mode's AwakeInitialize;
// the screen manager's start-up; the achievements manager's start-up; target frame rate 60.
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/manager/controller_manager.h"
#include "core/manager/enable_input_system.h"
#include "core/manager/game_mode_enums.h"
#include "core/manager/i_achievements_manager.h"
#include "core/manager/i_game_mode.h"
#include "core/manager/i_screen_manager.h"
#include "core/scene_management/scene_loader_manager.h"
#include "core/seams/interface_ref.h"
#include "core/utils/pause_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace GameManager {

class ModularGameManager : public engine::Behaviour {
 public:
  // The kept manager; empty until the first one is created (and once it is destroyed).
  static engine::Ref<ModularGameManager> instance;

  ModularGameManager();

  // --- authoring data
  EGameMode gameMode = EGameMode::None;
  int mainMenuSceneID = 0;
  EPlatform currentPlatform = EPlatform::Pc;
  // The ten-levels mode: a component implementing IGameMode.
  engine::Ref<engine::Behaviour> tenLevels;
  GameManager::SceneLoaderManager sceneLoader;
  GameManager::PauseManager pauseManager;
  GameManager::ControllerManager controllerManager;
  GameManager::EnableInputSystem enableInput;
  // The screen manager (implements IScreenManager), the audio manager, the achievements manager
  // (implements IAchievementsManager) and the post-processing volume the graphics options adjust.
  engine::Ref<engine::Behaviour> uiManager;
  engine::Ref<engine::Behaviour> audioManager;
  engine::Ref<engine::Behaviour> achievementsManager;
  engine::Ref<engine::Component> postProcessVolume;

  // Raised after a scene load while a mode is selected, before the load's own callback.
  engine::Event<> OnSceneSwitched;
  // Listened to by the achievements; the manager never raises them (pausing raises the pause
  // manager's own events).
  engine::Event<> OnPause;
  engine::Event<> OnResume;

  // --- accessors
  EPlatform CurrentPlatform() const { return currentPlatform; }
  SceneLoaderManager& SceneLoader() { return sceneLoader; }
  GameManager::PauseManager& PauseManager() { return pauseManager; }
  GameManager::ControllerManager& ControllerManager() { return controllerManager; }
  EnableInputSystem& EnableInput() { return enableInput; }
  // The screen manager component (the UI's UIManagerNew), or null.
  engine::Behaviour* UIManager() const { return uiManager.get(); }
  engine::Behaviour* AudioManager() const { return audioManager.get(); }
  engine::Behaviour* AchievementsManager() const { return achievementsManager.get(); }
  engine::Component* PostProcessVolume() const { return postProcessVolume.get(); }
  bool IsSingleton() const { return isSingleton; }

  // --- modes
  void SetGameModeEnum(EGameMode newGameMode);
  EGameMode GetGameModeEnum() const { return gameMode; }
  // The registered mode for a key, or null (logged).
  IGameMode* GetIGameMode(EGameMode requestedGameMode) const;
  // The selected mode's entry, or null (logged).
  IGameMode* GetCurrentIGameMode() const;
  // The first registered mode that is a T, whatever mode is selected; null (logged) when none is.
  template <class T>
  T* GetGameModeByType() const;
  // The selected mode as a T, or null (logged).
  template <class T>
  T* GetTypeCurrentGameMode() const;
  // Registered keys in order (empty before start-up).
  const std::map<EGameMode, InterfaceRef<IGameMode>>* GameModesSetup() const {
    return gameModesSetup ? &*gameModesSetup : nullptr;
  }

  // --- scenes
  int GetCurrentSceneID() const;
  bool IsInMainMenu() const;
  bool IsMainMenu() const { return IsInMainMenu(); }
  // Resumes the game, loads the main menu and clears the selected mode (even when the loader refuses).
  void ReturnMainMenu();
  void HandleSceneLoaded(engine::Scene& loadedScene, engine::LoadSceneMode loadMode);

  void ValidateComponents();
  // Developer entry: starts the selected mode from its first scene.
  void DebugPlayGameMode();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ModularGameManager>& t);

 private:
  void BuildGameModeRegistry();
  void InitializeScreenManager();
  void InitializeAchievementsManager();

  std::optional<std::map<EGameMode, InterfaceRef<IGameMode>>> gameModesSetup;
  bool isSingleton = false;
};

namespace detail {
std::string SimpleNameOf(const std::type_info& type);
}

template <class T>
T* ModularGameManager::GetGameModeByType() const {
  if (gameModesSetup) {
    for (const auto& [key, mode] : *gameModesSetup) {
      if (auto* typed = dynamic_cast<T*>(mode.get())) return typed;
    }
  }
  engine::LogError("Nenhum GameModeEnum do tipo " + detail::SimpleNameOf(typeid(T)) + " foi encontrado!");
  return nullptr;
}

template <class T>
T* ModularGameManager::GetTypeCurrentGameMode() const {
  if (gameMode == EGameMode::None) {
    engine::LogError("Nenhum modo de jogo ativo");
    return nullptr;
  }
  IGameMode* mode = nullptr;
  if (gameModesSetup) {
    if (auto it = gameModesSetup->find(gameMode); it != gameModesSetup->end()) mode = it->second.get();
  }
  if (mode == nullptr) {
    engine::LogError(engine::Format("Modo de jogo '{0}' não está registrado", gameMode));
    return nullptr;
  }
  auto* typed = dynamic_cast<T*>(mode);
  if (typed == nullptr) {
    engine::LogWarning(
        engine::Format("Modo atual '{0}' não implementa {1}", gameMode, detail::SimpleNameOf(typeid(T))));
  }
  return typed;
}

}  // namespace GameManager
