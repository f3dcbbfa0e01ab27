/*
 * Routes requests from the game to one of two modes and turns scene changes into loads behind the
 * loading screen. Two selections live side by side: the chosen mode, looked up through gameMode,
 * answers difficulty, level-data, fall and reload requests, while the running mode, set by
 * ApplyGameMode, receives the frame updates and the next and previous steps. Awake must have
 * filled the registry before a mode can be chosen and played. A level step goes from here to the
 * running mode, from there to its level list, and comes back as a LoadScene call.
 */
#include "legacy/manager/game_manager_old.h"

#include "core/manager/singleton_instance.h"
#include "core/utils/tween_control.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "legacy/manager/loading_manager_ui.h"

namespace OldGameManager {

engine::Ref<GameManagerOld> GameManagerOld::instance;

namespace {
const bool g_reset = engine::RegisterStaticReset([] { GameManagerOld::instance.Reset(); });
}  // namespace

// A duplicate stops right after the claim: its registry stays empty and its modes are not
// awakened, so they load no records and subscribe to nothing.
void GameManagerOld::Awake() {
  (void)g_reset;
  RegisterLegacyEnums();
  isSingleton = GameManager::ClaimInstance(instance, *this, GameManager::InstanceLifetime::AcrossSceneLoads,
                                           "<color=orange>Mais de uma instancia do GameManager. Destruindo essa</color>");
  if (!isSingleton) return;
  // The registry points at this object's own members, so the entries stay valid exactly as long as
  // this manager stays at its address.
  gameModesSetup = {{OldGameMode::TenLevels, &gm_TenLevelsGameMode}, {OldGameMode::EndlessRunner2D, &gm_EndlessRunner2d}};
  for (const auto& [key, mode] : gameModesSetup) mode->Awake(*this);
}

void GameManagerOld::Update() {
  if (_SelectedGameModeScript != nullptr) _SelectedGameModeScript->UpdateLocal(*this);
}

// A duplicate being destroyed must leave the reference alone, because it belongs to the surviving
// manager.
void GameManagerOld::OnDestroy() {
  if (isSingleton && instance.get() == this) instance.Reset();
}

// The order matters: ApplyGameMode first moves the event forwarding, then Initialize prepares the
// mode (the ten-levels mode stores the manager there, which its level steps need), and the mode
// starts last. With no mode chosen or registered, the running mode is left as it was.
void GameManagerOld::PlayGameMode() {
  if (gameMode == OldGameMode::None) {
    engine::LogWarning("SELECIONE O MODO DE JOGO");
    return;
  }
  IGameMode* mode = GetCurrentGameModeScript();
  if (mode == nullptr) return;  // the lookup said why
  ApplyGameMode(mode);
  mode->Initialize(*this);
  _SelectedGameModeScript = mode;
  mode->PlayGameMode(*this);
}

IGameMode* GameManagerOld::GetCurrentGameModeScript() {
  if (gameMode == OldGameMode::None) {
    engine::LogWarning("Nenhum modo de Jogo ativo para obter 'GetGameModeScript'");
    return nullptr;
  }
  if (auto it = gameModesSetup.find(gameMode); it != gameModesSetup.end()) return it->second;
  engine::LogError(engine::Format("Modo de jogo '{0}' não está registrado no dicionário.", GameModeName(gameMode)));
  return nullptr;
}

// Picks by a fixed switch instead of the registry, so it also works before Awake and does not
// depend on the chosen mode. None falls to the default and gives null with a warning.
IGameMode* GameManagerOld::GetGameModeScript(OldGameMode mode) {
  switch (mode) {
    case OldGameMode::EndlessRunner2D: return &gm_EndlessRunner2d;
    case OldGameMode::TenLevels: return &gm_TenLevelsGameMode;
    default: break;
  }
  engine::LogWarning(engine::Format("<color=red>GameModeEnum não reconhecido: {0}<color>", GameModeName(mode)));
  return nullptr;
}

// The old listeners are removed before new ones are added, so starting the same mode twice still
// raises each global event once per step, not twice. Passing null ends the forwarding and leaves
// no running mode.
void GameManagerOld::ApplyGameMode(IGameMode* mode) {
  if (_SelectedGameModeScript != nullptr) {
    _SelectedGameModeScript->OnNextLevelLocal().RemoveListener(nextForwarder_);
    _SelectedGameModeScript->OnPreviousLevelLocal().RemoveListener(previousForwarder_);
  }
  _SelectedGameModeScript = mode;
  if (mode == nullptr) return;
  nextForwarder_ = mode->OnNextLevelLocal().AddListener(*this, [this] { OnNextLevelGlobal.Invoke(); });
  previousForwarder_ = mode->OnPreviousLevelLocal().AddListener(*this, [this] { OnPreviousLevelGlobal.Invoke(); });
}

// Valid ids run from 0 to the scene count minus one: with 11 scenes in the build, 10 is accepted
// and 11 is refused. A request made while another load runs gets past these checks but is dropped
// by StartLoading.
void GameManagerOld::LoadScene(int sceneId) {
  if (sceneId < 0 || sceneId >= engine::SceneManager::sceneCountInBuildSettings()) {
    engine::LogError(engine::Format("Scene ID {0} inválido!", sceneId));
    return;
  }
  // Tweens are stopped before the load begins, so none keeps driving objects of the scene being
  // left.
  GameManager::KillAllTweens();
  LoadingManagerUI* loading = LoadingManagerUI::instance.get();
  if (loading == nullptr) {
    engine::LogError(engine::Format("LoadingManagerUI.instance == null: a cena {0} não foi carregada.", sceneId));
    return;
  }
  loading->StartLoading(sceneId);
}

// Works on the running mode, unlike ReloadCurrentLevel and its neighbours, which need the
// ten-levels mode to be the chosen one. Without a running mode nothing happens and nothing is
// logged.
void GameManagerOld::LoadNextLevel() {
  if (_SelectedGameModeScript != nullptr) _SelectedGameModeScript->DoLoadNext();
}

void GameManagerOld::PreviousLevel() {
  if (_SelectedGameModeScript != nullptr) _SelectedGameModeScript->DoLoadPrevious();
}

// Clearing gameMode means a second call before another mode is chosen just warns and loads
// nothing.
void GameManagerOld::ReturnMainMenu() {
  if (gameMode == OldGameMode::None) {
    engine::LogWarning("O Jogo não está em nenhum modo no momento");
    return;
  }
  LoadScene(mainMenuSceneID);
  gameMode = OldGameMode::None;
}

// The difficulty is stored in the chosen mode, not here, so gameMode has to be set first; each
// mode keeps its own value.
void GameManagerOld::SetDifficulty(OldDifficulty difficulty) {
  auto it = gameModesSetup.find(gameMode);
  if (gameMode == OldGameMode::None || it == gameModesSetup.end()) {
    engine::LogError("SELECIONE UM MODO DE JOGO ANTES DE DEFINIR A DIFICULDADE");
    return;
  }
  it->second->SetDifficulty(difficulty);
}

OldDifficulty GameManagerOld::GetCurrentDifficulty() {
  IGameMode* mode = GetCurrentGameModeScript();
  return mode != nullptr ? mode->GetDifficulty() : OldDifficulty::Easy;
}

// Compares addresses, so the endless runner gives null without a message, while having no mode
// chosen also logs the lookup's warning. The callers below then do nothing.
TenLevelsMode* GameManagerOld::ChosenTenLevels() {
  return GetCurrentGameModeScript() == &gm_TenLevelsGameMode ? &gm_TenLevelsGameMode : nullptr;
}

// Easy is also the answer when the endless runner is chosen, so it does not prove that the
// ten-levels mode is active.
OldDifficulty GameManagerOld::GetTenLevelsCurrentDifficulty() {
  TenLevelsMode* mode = ChosenTenLevels();
  return mode != nullptr ? mode->difficulty : OldDifficulty::Easy;
}

// The result points into the mode's level list, so changes made through it reach the stored entry,
// and it must not be kept across changes to that list.
LevelSetup* GameManagerOld::GetCurrentLevelData() {
  IGameMode* mode = GetCurrentGameModeScript();
  if (mode == nullptr) {
    engine::LogWarning("Nenhum modo de jogo ativo ao buscar LevelData.");
    return nullptr;
  }
  LevelDataAndScoreManager& levels = mode->GetLevelDataManager();
  levels.RefreshSceneId();
  return levels.GetCurrentLevelData();
}

// Without a usable mode the id comes straight from the active scene, so the menu gets an answer
// too, after the lookup's warning.
int GameManagerOld::GetCurrentSceneID() {
  if (IGameMode* mode = GetCurrentGameModeScript()) return mode->GetLevelDataManager().GetCurrentSceneID();
  return engine::SceneManager::GetActiveScene().buildIndex();
}

void GameManagerOld::AddFall() {
  if (TenLevelsMode* mode = ChosenTenLevels()) mode->AddFall();
}

void GameManagerOld::ReloadCurrentLevel() {
  if (TenLevelsMode* mode = ChosenTenLevels()) mode->_LevelsDataManager.ReloadCurrentLevel(*this);
}

// Goes back no further than build index 1, whereas PreviousScene can step from 1 to the menu at 0.
void GameManagerOld::ReturnPreviousLevel() {
  if (TenLevelsMode* mode = ChosenTenLevels()) mode->_LevelsDataManager.ReturnPreviousLevel(*this);
}

void GameManagerOld::PreviousScene() {
  if (TenLevelsMode* mode = ChosenTenLevels()) mode->_LevelsDataManager.PreviousScene(*this);
}

// The 0 returned for a missing reference is also a possible height, so the logged error is what
// tells the two apart.
float GameManagerOld::GetWaterLevel() const {
  const engine::Transform* water = waterTransform.get();
  if (water == nullptr) {
    engine::LogError("waterTransform não referenciado");
    return 0.0f;
  }
  return water->position().y;
}

// The enumeration names are registered before gameMode is described. The registry, the running
// mode and the listener tokens are left out because they are built at run time.
void GameManagerOld::Reflect(engine::TypeBuilder<GameManagerOld>& t) {
  RegisterLegacyEnums();
  t.Base<engine::Behaviour>();
  t.Field("gameMode", &GameManagerOld::gameMode);
  t.Field("mainMenuSceneID", &GameManagerOld::mainMenuSceneID);
  t.Field("waterTransform", &GameManagerOld::waterTransform);
  t.Field("gm_TenLevelsGameMode", &GameManagerOld::gm_TenLevelsGameMode);
  t.Field("gm_EndlessRunner2d", &GameManagerOld::gm_EndlessRunner2d);
  t.Field("OnGameModeStarted", &GameManagerOld::OnGameModeStarted);
  t.Field("OnNextLevelGlobal", &GameManagerOld::OnNextLevelGlobal);
  t.Field("OnPreviousLevelGlobal", &GameManagerOld::OnPreviousLevelGlobal);
  t.Field("OnPlayerFisnishLine", &GameManagerOld::OnPlayerFisnishLine);
  t.Field("OnSceneSwitchEvent", &GameManagerOld::OnSceneSwitchEvent);
  t.Operation("PlayGameMode", &GameManagerOld::PlayGameMode);
  t.Operation("LoadScene", &GameManagerOld::LoadScene);
  t.Operation("LoadNextLevel", &GameManagerOld::LoadNextLevel);
  t.Operation("PreviousLevel", &GameManagerOld::PreviousLevel);
  t.Operation("ReturnMainMenu", &GameManagerOld::ReturnMainMenu);
  t.Operation("AddFall", &GameManagerOld::AddFall);
  t.Operation("ReloadCurrentLevel", &GameManagerOld::ReloadCurrentLevel);
  t.Operation("ReturnPreviousLevel", &GameManagerOld::ReturnPreviousLevel);
  t.Operation("PreviousScene", &GameManagerOld::PreviousScene);
}

}  // namespace OldGameManager
