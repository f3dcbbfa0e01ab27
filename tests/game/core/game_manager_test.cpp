// The persistent game manager: start-up order, duplicates, the mode registry, scene switches.
#include <gtest/gtest.h>

#include "core/register_types.h"
#include "input/InputGetKeys.h"
#include "result_assertions.h"
#include "test_game_mode.h"

namespace {

using namespace gamecore_test;
using GameManager::EGameMode;
using GameManager::ModularGameManager;

// A component that is a game mode of another kind, for the type lookups.
class OtherMode : public engine::Behaviour {};
// An interface TestMode does not implement, so a typed lookup of the current mode can fail while a
// mode is active. The virtual destructor makes it polymorphic, which the dynamic_cast from it to
// IGameMode requires.
struct IUnimplemented {
  virtual ~IUnimplemented() = default;
};

class GameManagerTest : public GameCoreTest {
 protected:
  GameManagerTest() { RegisterTestEnums(); }

  // A manager with every reference set, as the main scene authors it.
  ModularGameManager& CreateFullManager() {
    mode = &CreateComponent<TestMode>("TenLevels");
    screens = &CreateComponent<ScreenManagerDouble>("UIManagerNew");
    achievements = &CreateComponent<AchievementsDouble>("Achievements");
    // The references are set between adding the component and finishing its construction. Set
    // after CreateManager returns, they would come too late: start-up would already have reported
    // them missing and skipped their initialization.
    return CreateManager([this](ModularGameManager& m) {
      m.tenLevels = mode;
      m.uiManager = screens;
      m.achievementsManager = achievements;
    });
  }

  // Returns one flag per name in kMapNames, in that order. InputGetKeys::Maps must already exist,
  // so callers first start a manager or create the set themselves.
  std::vector<bool> MapsEnabled() const {
    std::vector<bool> out;
    for (const char* map : EntradasGlobais::kMapNames) {
      out.push_back(InputGetKeys::Maps->asset->FindActionMap(map)->enabled());
    }
    return out;
  }

  TestMode* mode = nullptr;
  ScreenManagerDouble* screens = nullptr;
  AchievementsDouble* achievements = nullptr;
};

TEST_F(GameManagerTest, StartUpRunsInItsOrder) {
  // Must be set before the manager wakes, since the platform is decided during start-up, ahead of
  // the first AwakeInitialize.
  runtime().application().isMobilePlatform = true;
  ModularGameManager& manager = CreateFullManager();

  EXPECT_EQ(ModularGameManager::instance.get(), &manager);
  EXPECT_TRUE(manager.IsSingleton());
  EXPECT_TRUE(manager.gameObject().scene()->isPersistent());
  EXPECT_EQ(log().Texts(),
            (std::vector<std::string>{
                "<color=cyan>[ModularGameManager]</color> Inscrevendo HandleSceneLoaded em SceneManager.sceneLoaded",
                "TestMode.AwakeInitialize", "UIManagerNew.AwakeInitialize", "AchievementsManager.AwakeInitialize"}));
  EXPECT_EQ(log().entries[0].contextName, "GameManager");
  EXPECT_EQ(mode->GameManagerRef(), &manager);
  EXPECT_EQ(screens->received, &manager);
  EXPECT_EQ(achievements->receivedManager, &manager);
  EXPECT_EQ(achievements->receivedUi, screens);
  EXPECT_EQ(manager.CurrentPlatform(), GameManager::EPlatform::Mobile);
  EXPECT_EQ(mode->platformAtAwakeInitialize, GameManager::EPlatform::Mobile) << "decided before the modes start";
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  ASSERT_TRUE(InputGetKeys::Maps);
  EXPECT_EQ(MapsEnabled(), std::vector<bool>(5, true));

  log().Clear();
  Step();  // the start hook finds everything in place
  EXPECT_TRUE(log().entries.empty());
}

TEST_F(GameManagerTest, StartUpReEnablesEveryMapOfAnExistingInputSet) {
  InputGetKeys::CreateOrReEnable();
  // Two maps are switched off by hand so that start-up has something to restore; otherwise the
  // final check would pass without any work being done.
  InputGetKeys::Maps->asset->FindActionMap("UI")->Disable();
  InputGetKeys::Maps->asset->FindActionMap("Global")->Disable();
  // Kept only to compare addresses: start-up must reuse the existing set, because a replacement
  // would also show five enabled maps.
  const EntradasGlobais* before = InputGetKeys::Maps.get();
  CreateFullManager();
  EXPECT_EQ(InputGetKeys::Maps.get(), before);
  EXPECT_EQ(MapsEnabled(), std::vector<bool>(5, true));
}

TEST_F(GameManagerTest, OnADesktopThePlatformKeepsItsAuthoredValue) {
  // This manager has no references, so it logs errors as it wakes; they do not matter here and are
  // not checked.
  const ModularGameManager& manager = CreateManager();
  EXPECT_EQ(manager.CurrentPlatform(), GameManager::EPlatform::Pc);
}

TEST_F(GameManagerTest, ASecondManagerDestroysItselfAndChangesNothing) {
  ModularGameManager& first = CreateFullManager();
  // A mode has to be selected for the scene load at the end to be announced, since the manager
  // stays silent while the mode is None. The log is cleared afterwards to drop the message this
  // selection writes.
  first.SetGameModeEnum(EGameMode::TenLevels);
  calls.clear();
  log().Clear();

  // Held through a Ref because the component is gone after the step, when a C++ reference would
  // dangle. It gets the same mode as the first manager, so a second initialization would show up
  // in calls.
  engine::Ref<ModularGameManager> second(&CreateManager([this](ModularGameManager& m) { m.tenLevels = mode; }));
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ModularGameManager::instance.get(), &first);
  EXPECT_TRUE(calls.empty()) << "no second AwakeInitialize";
  EXPECT_EQ(log().Texts(),
            (std::vector<std::string>{"<color=red>Mais de uma instancia do GameManager. Destruindo essa</color>"}));
  EXPECT_EQ(log().entries[0].level, engine::LogLevel::Warning);

  log().Clear();
  // A duplicate that had subscribed before leaving would make the announcement appear twice.
  ASSERT_TRUE(scenes().LoadScene(1));
  EXPECT_EQ(log().Count("Cena carregada: Level1"), 1) << "the scene-loaded listener is subscribed once";
}

TEST_F(GameManagerTest, TheStartHookRepairsAMissingScreenManagerAndReportsWhatIsMissing) {
  auto& registered = CreateComponent<ScreenManagerDouble>("UIManagerNew");
  ModularGameManager& manager = CreateManager();
  // Waking does not look for the registered screen manager, even though it exists by now. Only the
  // start hook, run by the first step, picks it up.
  EXPECT_TRUE(calls.empty()) << "nothing to start without the references";
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "[GameManager] UIManager ausente: inicialização das telas ignorada."));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error,
                        "[GameManager] AchievementsManager ausente: inicialização das conquistas ignorada."));
  log().Clear();

  Step();
  EXPECT_EQ(manager.UIManager(), &registered);
  // The missing screen manager is logged even though it is repaired in the same pass. The empty
  // mode registry and the unset tenLevels reference then follow as separate messages, the last one
  // only a warning.
  EXPECT_EQ(log().Texts(),
            (std::vector<std::string>{"UIManager não referenciado!", "[GameManager] Nenhum modo de jogo configurado!",
                                      "[GameManager] TenLevelsManager não está referenciado!"}));
  EXPECT_EQ(log().entries[2].level, engine::LogLevel::Warning);
}

TEST_F(GameManagerTest, OnlyAComponentThatIsAGameModeIsRegistered) {
  auto& notAMode = CreateComponent<OtherMode>("Wrong");
  // The tenLevels field accepts a component that is not a mode, so the kind can only be checked
  // when the manager wakes and builds its registry.
  ModularGameManager& manager = CreateManager([&](ModularGameManager& m) { m.tenLevels = &notAMode; });
  EXPECT_TRUE(
      log().Has(engine::LogLevel::Error, "[GameManager] OtherMode referenciado em tenLevels não é um IGameMode!"));
  // A rejected component leaves an empty registry, not a null one; the two cases are checked
  // apart.
  ASSERT_NE(manager.GameModesSetup(), nullptr);
  EXPECT_TRUE(manager.GameModesSetup()->empty());
}

TEST_F(GameManagerTest, RegistryLookupsAnswerTheModeOrNullWithTheirMessage) {
  ModularGameManager& manager = CreateFullManager();
  log().Clear();

  // Runs one lookup; `message` null means nothing is logged.
  const auto run = [&](const char* what, auto lookup, GameManager::IGameMode* expected, const char* message,
                       engine::LogLevel level = engine::LogLevel::Error) {
    SCOPED_TRACE(what);
    // Clearing before each lookup ties the message to that lookup. Without it an earlier error
    // could satisfy a later check.
    log().Clear();
    EXPECT_EQ(lookup(), expected);
    if (message == nullptr) {
      EXPECT_TRUE(log().entries.empty());
    } else {
      EXPECT_TRUE(log().Has(level, message)) << (log().entries.empty() ? "" : log().entries[0].text);
    }
  };

  run(
      "requested None", [&] { return manager.GetIGameMode(EGameMode::None); }, nullptr,
      "Não é possível obter um GameModeEnum None");
  run(
      "requested TenLevels", [&] { return manager.GetIGameMode(EGameMode::TenLevels); }, mode, nullptr);
  // The value 7 has no registered mode, so the message falls back to the number; a known value
  // such as TenLevels is printed by name.
  run(
      "not registered", [&] { return manager.GetIGameMode(static_cast<EGameMode>(7)); }, nullptr,
      "Modo '7' não está registrado");
  run(
      "current while None", [&] { return manager.GetCurrentIGameMode(); }, nullptr, "Nenhum modo de jogo ativo");
  // A search by type goes through the registry and ignores the selection, so it succeeds while the
  // mode is None. The typed current lookup below starts from the selected mode and therefore
  // fails.
  run(
      "by type while None", [&]() -> GameManager::IGameMode* { return manager.GetGameModeByType<TestMode>(); }, mode,
      nullptr);
  run(
      "typed current while None",
      [&]() -> GameManager::IGameMode* { return manager.GetTypeCurrentGameMode<TestMode>(); }, nullptr,
      "Nenhum modo de jogo ativo");
  run(
      "by absent type",
      [&]() -> GameManager::IGameMode* {
        // OtherMode is unrelated to IGameMode, so the result needs a dynamic_cast to fit the
        // lambda's return type. A null result stays null through the cast.
        return dynamic_cast<GameManager::IGameMode*>(manager.GetGameModeByType<OtherMode>());
      },
      nullptr, "Nenhum GameModeEnum do tipo OtherMode foi encontrado!");

  manager.SetGameModeEnum(EGameMode::TenLevels);
  EXPECT_TRUE(log().Has(engine::LogLevel::Info,
                        "<color=cyan>[ModularGameManager]</color> <color=green>GAME MODE ENUM SELECIONADO = "
                        "TenLevels</color>"));
  run(
      "current", [&] { return manager.GetCurrentIGameMode(); }, mode, nullptr);
  run(
      "typed current", [&]() -> GameManager::IGameMode* { return manager.GetTypeCurrentGameMode<TestMode>(); }, mode,
      nullptr);
  // Here a mode is active but of the wrong type, which is logged as a warning; the failed lookups
  // before it are errors.
  run(
      "typed current of another type",
      [&]() -> GameManager::IGameMode* {
        return dynamic_cast<GameManager::IGameMode*>(manager.GetTypeCurrentGameMode<IUnimplemented>());
      },
      nullptr, "Modo atual 'TenLevels' não implementa IUnimplemented", engine::LogLevel::Warning);
  // Selecting an unregistered value is accepted without complaint; the problem shows only when the
  // current mode is looked up.
  manager.SetGameModeEnum(static_cast<EGameMode>(5));
  run(
      "current not registered", [&] { return manager.GetCurrentIGameMode(); }, nullptr,
      "Modo de jogo '5' não está registrado");
}

TEST_F(GameManagerTest, SceneSwitchesAreAnnouncedOnlyWhileAModeIsSelectedAndBeforeTheCallback) {
  ModularGameManager& manager = CreateFullManager();
  int switched = 0;
  manager.OnSceneSwitched.AddListener([&] {
    ++switched;
    Note("OnSceneSwitched");
  });
  log().Clear();
  // The mode is still None, so this load must neither fire the event nor write to the log.
  ASSERT_TRUE(scenes().LoadScene(1));
  EXPECT_EQ(switched, 0);
  EXPECT_TRUE(log().entries.empty());

  manager.SetGameModeEnum(EGameMode::TenLevels);
  calls.clear();
  manager.SceneLoader().LoadScene(2, [] { Note("callback"); });
  // The load runs over several frames, so the driver steps until it ends, with 5.0 as the limit so
  // that a stuck load fails the test.
  ASSERT_TRUE(driver().RunUntil([&] { return !manager.SceneLoader().IsLoadingScene(); }, 5.0));
  // Listeners must hear of the switch before the caller's callback runs, so a callback can rely on
  // their work being done.
  EXPECT_EQ(calls, (std::vector<std::string>{"OnSceneSwitched", "callback"}));
  EXPECT_TRUE(log().Has(engine::LogLevel::Info, "Cena carregada: Level2"));
  EXPECT_EQ(manager.GetCurrentSceneID(), 2);
  EXPECT_FALSE(manager.IsInMainMenu());
  EXPECT_EQ(manager.IsInMainMenu(), manager.IsMainMenu());
}

TEST_F(GameManagerTest, ReturnMainMenuResumesLoadsTheMenuAndClearsTheModeAtOnce) {
  ModularGameManager& manager = CreateFullManager();
  // Starts away from the menu, so that ending in scene 0 proves a real load took place.
  ASSERT_TRUE(scenes().LoadScene(2));
  manager.SetGameModeEnum(EGameMode::TenLevels);
  manager.PauseManager().PauseGame();
  int switched = 0;
  manager.OnSceneSwitched.AddListener([&] { ++switched; });

  manager.ReturnMainMenu();
  EXPECT_FALSE(manager.PauseManager().IsPaused());
  // Checked before any frame has run: the mode is cleared by the call itself, not when the load
  // ends. The menu's arrival therefore finds the mode at None, and the switch count below stays at
  // zero.
  EXPECT_EQ(manager.GetGameModeEnum(), EGameMode::None);
  ASSERT_TRUE(driver().RunUntil([&] { return !manager.SceneLoader().IsLoadingScene(); }, 5.0));
  EXPECT_EQ(manager.GetCurrentSceneID(), 0);
  EXPECT_TRUE(manager.IsInMainMenu());
  EXPECT_TRUE(manager.IsMainMenu());
  EXPECT_EQ(switched, 0);
  // Leaving from a paused game must not carry the pause into the menu.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  manager.SetGameModeEnum(EGameMode::TenLevels);
  // This load is still running when the next line asks for the menu, which is what makes the
  // loader refuse.
  manager.SceneLoader().LoadScene(1);
  manager.ReturnMainMenu();  // refused: a load is running, the mode is cleared all the same
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Há uma scene carregando no momento"));
  EXPECT_EQ(manager.GetGameModeEnum(), EGameMode::None);
}

TEST_F(GameManagerTest, DebugPlayGameModeStartsTheSelectedMode) {
  ModularGameManager& manager = CreateFullManager();
  // Drops the start-up calls, so that what follows holds only what DebugPlayGameMode causes.
  calls.clear();
  manager.DebugPlayGameMode();
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "SELECIONE O MODO DE JOGO"));
  EXPECT_TRUE(calls.empty());
  manager.SetGameModeEnum(EGameMode::TenLevels);
  manager.DebugPlayGameMode();
  // The mode is initialized a second time here, after its start-up call, and only then told to
  // play.
  EXPECT_EQ(calls, (std::vector<std::string>{"TestMode.AwakeInitialize", "TestMode.PlayButtonFirstSceneGameMode"}));
}

TEST_F(GameManagerTest, TheManagerAndItsSubObjectsAreAuthoredInContent) {
  // Both registrations come before the content is loaded, because the scene is built from these
  // types.
  GameManager::RegisterTypes();
  engine::RegisterTypes<TestMode>();
  ASSERT_TRUE(testing_support::IsOk(scenes().UseContent(WHEELCHAIR_TEST_DATA_DIR "/gamecore")));
  ASSERT_TRUE(scenes().LoadScene(0)) << (log().entries.empty() ? "" : log().entries.back().text);
  ModularGameManager* manager = ModularGameManager::instance.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetGameModeEnum(), EGameMode::TenLevels);
  EXPECT_EQ(manager->ControllerManager().GetMouseSensitivity(), 0.5f);
  EXPECT_EQ(manager->ControllerManager().GetGamepadSensitivity(), 1.25f);
  EXPECT_EQ(manager->ControllerManager().GetMobileSensitivity(), 0.25f);
  auto* authoredMode = manager->GetGameModeByType<TestMode>();
  ASSERT_NE(authoredMode, nullptr);
  EXPECT_FALSE(authoredMode->posPlayerAwake);
  EXPECT_EQ(authoredMode->GameManagerRef(), manager);
  EXPECT_TRUE(manager->IsInMainMenu());

  // The menu scene loaded again brings a second manager: it warns once and goes, and the kept
  // manager's listener announces the load once.
  log().Clear();
  ASSERT_TRUE(scenes().LoadScene(0));
  // Gives the duplicate's destruction a frame to complete before the managers are counted.
  Step();
  EXPECT_EQ(ModularGameManager::instance.get(), manager);
  EXPECT_EQ(log().Count("<color=red>Mais de uma instancia do GameManager. Destruindo essa</color>"), 1);
  EXPECT_EQ(log().Count("Cena carregada: MainMenu"), 1);
  EXPECT_EQ(engine::FindObjectsOfType<ModularGameManager>().size(), 1u);
  // The mode from the first load did receive its manager, so this also shows that it went away
  // with its scene and only the newly loaded one remains.
  for (TestMode* reloaded : engine::FindObjectsOfType<TestMode>()) {
    EXPECT_EQ(reloaded->GameManagerRef(), nullptr) << "no AwakeInitialize from the duplicate";
  }
}

TEST_F(GameManagerTest, TheKeptManagerLeavesTheInputSetDisabledWhenItGoes) {
  ModularGameManager& manager = CreateFullManager();
  // Destruction takes effect during the next step, so the checks come after it.
  engine::Destroy(&manager.gameObject());
  Step();
  EXPECT_FALSE(ModularGameManager::instance);
  EXPECT_TRUE(log().HasText(
      "<color=cyan>[ModularGameManager]</color> Removendo HandleSceneLoaded de SceneManager.sceneLoaded"));
  // The input set itself outlives the manager and can still be read here; only its maps are
  // switched off.
  EXPECT_EQ(MapsEnabled(), std::vector<bool>(5, false));
  // A listener left behind would be called on a destroyed manager at the next scene load.
  EXPECT_EQ(scenes().sceneLoaded.listenerCount(), 0u);
}

}  // namespace
