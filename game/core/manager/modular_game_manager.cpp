/*
 * Runs start-up in Awake for the one copy that wins the static `instance`, then answers lookups of
 * the game modes registered there. Awake fills the registry from the authored `tenLevels`
 * reference before it starts the modes, the screens and the achievements, and a missing part is
 * logged while the rest goes on. `gameMode` holds the selected key: the scene-switch event, the
 * current-mode lookups and the developer entry depend on it, and None means that nothing is
 * selected.
 */
#include "core/manager/modular_game_manager.h"

#include "core/manager/singleton_instance.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_manager.h"

namespace GameManager {

engine::Ref<ModularGameManager> ModularGameManager::instance;

namespace {
const bool g_reset = engine::RegisterStaticReset([] { ModularGameManager::instance.Reset(); });
}  // namespace

// Lets the header's templates print a type name while the engine's own helper is called from this
// file alone.
std::string detail::SimpleNameOf(const std::type_info& type) { return engine::detail::SimpleTypeName(type); }

ModularGameManager::ModularGameManager() {
  (void)g_reset;
  // Texts print the modes by name.
  static const bool enumsRegistered = [] {
    // The static initialiser runs this for the first manager constructed; later copies find it
    // done.
    RegisterGameManagerEnums();
    return true;
  }();
  (void)enumsRegistered;
}

void ModularGameManager::Awake() {
  isSingleton = ClaimInstance(instance, *this, InstanceLifetime::AcrossSceneLoads);
  // A duplicate stops here with `isSingleton` false, its object already handed to Destroy, so it
  // never subscribes to scene loads or starts the modes a second time.
  if (!isSingleton) return;

  engine::Log("<color=cyan>[ModularGameManager]</color> Inscrevendo HandleSceneLoaded em SceneManager.sceneLoaded",
              this);
  engine::SceneManager::sceneLoaded().AddListener(this, &ModularGameManager::HandleSceneLoaded);

  enableInput.Enable();

  // Overrides the authored platform on mobile devices only; elsewhere the authored value stands,
  // even if it is Mobile.
  if (engine::Application::isMobilePlatform()) currentPlatform = EPlatform::Mobile;

  // The registry has to exist before the loop below, which dereferences it to start each mode.
  BuildGameModeRegistry();
  for (const auto& [key, mode] : *gameModesSetup) {
    if (IGameMode* m = mode.get()) m->AwakeInitialize(this);
  }

  InitializeScreenManager();
  InitializeAchievementsManager();

  engine::Application::SetTargetFrameRate(60);
}

void ModularGameManager::BuildGameModeRegistry() {
  // Starts from an empty map, so GameModesSetup() stops returning null from here on, even when no
  // mode gets registered.
  gameModesSetup.emplace();
  // Only modes that exist are registered; a missing reference is reported by the start hook.
  if (engine::Behaviour* tenLevelsComponent = tenLevels.get()) {
    auto mode = InterfaceRef<IGameMode>::FromObject(tenLevelsComponent);
    if (mode) {
      gameModesSetup->emplace(EGameMode::TenLevels, mode);
    } else {
      engine::LogError("[" + gameObject().name() + "] " + tenLevelsComponent->typeName() +
                           " referenciado em tenLevels não é um IGameMode!",
                       this);
    }
  }
}

void ModularGameManager::InitializeScreenManager() {
  // Casting a null pointer gives null, so the single check below covers both a missing reference
  // and a component that does not implement IScreenManager.
  auto* screens = dynamic_cast<IScreenManager*>(uiManager.get());
  if (screens == nullptr) {
    engine::LogError("[" + gameObject().name() + "] UIManager ausente: inicialização das telas ignorada.", this);
    return;
  }
  screens->AwakeInitialize(this);
}

void ModularGameManager::InitializeAchievementsManager() {
  auto* achievements = dynamic_cast<IAchievementsManager*>(achievementsManager.get());
  if (achievements == nullptr) {
    engine::LogError(
        "[" + gameObject().name() + "] AchievementsManager ausente: inicialização das conquistas ignorada.", this);
    return;
  }
  // The screen manager argument may be null: the achievements start even when the screens could
  // not.
  achievements->AwakeInitialize(instance.get(), dynamic_cast<IScreenManager*>(uiManager.get()));
}

void ModularGameManager::Start() {
  if (!uiManager) {
    engine::LogError("UIManager não referenciado!");
    // Takes the component rather than the interface because `uiManager` is a component reference;
    // it stays null when no screen manager has registered.
    uiManager = IScreenManager::RegisteredInstanceComponent();
  }
  ValidateComponents();
}

// Reports only and changes nothing. Without `tenLevels` both messages appear; with a component
// that is not an IGameMode the registry is empty but the reference is set, so only the first does.
void ModularGameManager::ValidateComponents() {
  if (!gameModesSetup || gameModesSetup->empty()) {
    engine::LogError("[" + gameObject().name() + "] Nenhum modo de jogo configurado!", this);
  }
  if (!tenLevels) {
    engine::LogWarning("[" + gameObject().name() + "] TenLevelsManager não está referenciado!", this);
  }
}

void ModularGameManager::OnDestroy() {
  // Only the kept manager made the set-up that is undone below; a duplicate returned from Awake
  // before it.
  if (!isSingleton) return;
  engine::Log("<color=cyan>[ModularGameManager]</color> Removendo HandleSceneLoaded de SceneManager.sceneLoaded", this);
  engine::SceneManager::sceneLoaded().RemoveListener(this, &ModularGameManager::HandleSceneLoaded);
  enableInput.Disable();
}

// Stores the key without consulting the registry, so an unregistered mode shows up only at the
// next lookup.
void ModularGameManager::SetGameModeEnum(EGameMode newGameMode) {
  gameMode = newGameMode;
  engine::Log(engine::Format(
      "<color=cyan>[ModularGameManager]</color> <color=green>GAME MODE ENUM SELECIONADO = {0}</color>", gameMode));
}

IGameMode* ModularGameManager::GetIGameMode(EGameMode requestedGameMode) const {
  if (requestedGameMode == EGameMode::None) {
    engine::LogError("Não é possível obter um GameModeEnum None");
    return nullptr;
  }
  if (gameModesSetup) {
    if (auto it = gameModesSetup->find(requestedGameMode); it != gameModesSetup->end()) {
      // An entry whose mode no longer resolves falls through to the same error as a key that was
      // never registered.
      if (IGameMode* mode = it->second.get()) return mode;
    }
  }
  engine::LogError(engine::Format("Modo '{0}' não está registrado", requestedGameMode));
  return nullptr;
}

IGameMode* ModularGameManager::GetCurrentIGameMode() const {
  if (gameMode == EGameMode::None) {
    engine::LogError("Nenhum modo de jogo ativo");
    return nullptr;
  }
  if (gameModesSetup) {
    if (auto it = gameModesSetup->find(gameMode); it != gameModesSetup->end()) {
      if (IGameMode* mode = it->second.get()) return mode;
    }
  }
  engine::LogError(engine::Format("Modo de jogo '{0}' não está registrado", gameMode));
  return nullptr;
}

int ModularGameManager::GetCurrentSceneID() const { return engine::SceneManager::GetActiveScene().buildIndex(); }

// With the default `mainMenuSceneID` of 0, the scene at build index 0 counts as the main menu.
bool ModularGameManager::IsInMainMenu() const { return GetCurrentSceneID() == mainMenuSceneID; }

void ModularGameManager::ReturnMainMenu() {
  pauseManager.ResumeGame();
  sceneLoader.LoadScene(mainMenuSceneID);
  // Once this is None, HandleSceneLoaded returns early, so a menu load that completes afterwards
  // does not raise OnSceneSwitched.
  gameMode = EGameMode::None;
}

void ModularGameManager::HandleSceneLoaded(engine::Scene& loadedScene, engine::LoadSceneMode) {
  if (gameMode == EGameMode::None) return;
  engine::Log("Cena carregada: " + loadedScene.name());
  OnSceneSwitched.Invoke();
}

void ModularGameManager::DebugPlayGameMode() {
  if (gameMode == EGameMode::None) {
    engine::LogWarning("SELECIONE O MODO DE JOGO");
    return;
  }
  if (IGameMode* mode = GetTypeCurrentGameMode<IGameMode>()) {
    // Awake has already made this call for each registered mode, so a mode's AwakeInitialize must
    // tolerate being run again.
    mode->AwakeInitialize(this);
    mode->PlayButtonFirstSceneGameMode();
    return;
  }
  engine::LogError(engine::Format("Modo de jogo '{0}' não encontrado!", gameMode));
}

// Lists the authored fields and events; `gameModesSetup` and `isSingleton` are left out because
// Awake works them out on each run.
void ModularGameManager::Reflect(engine::TypeBuilder<ModularGameManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("gameMode", &ModularGameManager::gameMode);
  t.Field("mainMenuSceneID", &ModularGameManager::mainMenuSceneID);
  t.Field("currentPlatform", &ModularGameManager::currentPlatform);
  t.Field("tenLevels", &ModularGameManager::tenLevels);
  t.Field("sceneLoader", &ModularGameManager::sceneLoader);
  t.Field("pauseManager", &ModularGameManager::pauseManager);
  t.Field("controllerManager", &ModularGameManager::controllerManager);
  t.Field("enableInput", &ModularGameManager::enableInput);
  t.Field("uiManager", &ModularGameManager::uiManager);
  t.Field("audioManager", &ModularGameManager::audioManager);
  t.Field("achievementsManager", &ModularGameManager::achievementsManager);
  t.Field("postProcessVolume", &ModularGameManager::postProcessVolume);
  t.Field("OnSceneSwitched", &ModularGameManager::OnSceneSwitched);
  t.Field("OnPause", &ModularGameManager::OnPause);
  t.Field("OnResume", &ModularGameManager::OnResume);
  t.Operation("ReturnMainMenu", &ModularGameManager::ReturnMainMenu);
  t.Operation("DebugPlayGameMode", &ModularGameManager::DebugPlayGameMode);
}

}  // namespace GameManager
