// The game-mode bases: the player spawn, pause through the manager and the UI event wiring.
#include <gtest/gtest.h>

#include "test_game_mode.h"

namespace {

using namespace gamecore_test;

// Drives one live TestMode component through spawning, pausing and UI wiring. The fixture builds
// the mode and a template player before a test starts; the test then calls the mode and reads back
// the player instance, the captured log, or the shared list `calls`, where the UI doubles and the
// mode note their handlers in order. Destroying an object takes effect after a Step(), so the
// teardown test steps before it looks. Wiring has to come before an event is raised, because an
// event reaches just the listeners it holds at that moment.
class GameModeBasesTest : public GameCoreTest {
 protected:
  GameModeBasesTest() {
    RegisterTestEnums();
    mode = &CreateComponent<TestMode>("Mode");
    engine::GameObject& playerTemplate = world().CreateTemplate("Player");
    auto& root = playerTemplate.AddComponent<TestPlayerRef>();
    root.playerLayer.value = 1u;  // the Default layer: one layer, as every player root needs
    mode->playerPrefab = &root;
  }

  // The 90 degree yaw is deliberate: the spawn test expects the identity rotation, so a player
  // that copied the spawn point's rotation as well as its position would fail it.
  engine::GameObject& SpawnPoint(engine::Vector3 position) {
    engine::GameObject& spawn = engine::CreateGameObject("Spawn");
    spawn.set_tag("PlayerPosSpawn");
    spawn.transform().SetPositionAndRotation(position, engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    return spawn;
  }

  TestMode* mode = nullptr;
};

TEST_F(GameModeBasesTest, ThePlayerSpawnsUprightAtTheSpawnPoint) {
  SpawnPoint({3.0f, 1.0f, -2.0f});
  mode->InstantiatePlayer();
  BasePlayerRef* player = mode->PlayerInstance();
  ASSERT_NE(player, nullptr);
  // The instance must be a new object: mutating the template itself would change what later spawns
  // are made from.
  EXPECT_NE(player, mode->playerPrefab.get());
  EXPECT_FALSE(player->gameObject().isTemplate());
  EXPECT_EQ(player->transform().position(), engine::Vector3(3.0f, 1.0f, -2.0f));
  EXPECT_EQ(player->transform().rotation(), engine::Quaternion::identity());
  EXPECT_EQ(log().Texts(),
            (std::vector<std::string>{"<color=green>=============== PLAYER INSTANCIADO ===============</color>"}));
}

TEST_F(GameModeBasesTest, WithoutASpawnPointThePlayerSpawnsAtTheOrigin) {
  // With posPlayerAwake set the mode looks for the tagged object and logs an error when there is
  // none. Without it, the spawn point at (5, 0, 5) is ignored and no error appears.
  struct Case {
    bool posPlayerAwake;
    bool spawnPoint;
    bool missingError;
  };
  // The case without a spawn point has to run first, because the object made by the second case
  // stays in the scene.
  for (const Case c : {Case{true, false, true}, Case{false, true, false}}) {
    SCOPED_TRACE(c.posPlayerAwake);
    log().Clear();
    if (c.spawnPoint) SpawnPoint({5.0f, 0.0f, 5.0f});
    mode->posPlayerAwake = c.posPlayerAwake;
    mode->InstantiatePlayer();
    ASSERT_NE(mode->PlayerInstance(), nullptr);
    EXPECT_EQ(mode->PlayerInstance()->transform().position(), engine::Vector3::zero());
    EXPECT_EQ(log().Has(engine::LogLevel::Error, "Tag 'PlayerPosSpawn' não encontrada na cena!"), c.missingError);
  }
}

TEST_F(GameModeBasesTest, WithoutATemplateNothingSpawnsAndTheOldPlayerStays) {
  mode->InstantiatePlayer();
  BasePlayerRef* first = mode->PlayerInstance();
  // The template is dropped after one successful spawn, so the unchanged pointer shows that a
  // refused spawn neither clears nor replaces the current player.
  mode->playerPrefab = nullptr;
  mode->InstantiatePlayer();
  EXPECT_EQ(mode->PlayerInstance(), first);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "REFERENCIE O PREFAB DO PLAYER"));
}

TEST_F(GameModeBasesTest, LocalPauseAndResumeGoThroughTheGameManager) {
  GameManager::ModularGameManager& manager = CreateManager();
  // The mode gets its manager here; LocalPause and LocalResume then act on that manager's pause
  // state, which in turn sets the time scale.
  mode->AwakeInitialize(&manager);
  mode->LocalPause();
  EXPECT_TRUE(manager.PauseManager().IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  mode->LocalResume();
  EXPECT_FALSE(manager.PauseManager().IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameModeBasesTest, AMultiSceneUIManagerGetsEveryEventAndTheRecordItself) {
  auto& ui = CreateComponent<MultiUI>("UI");
  mode->SetupUIEvents(&ui);
  EXPECT_EQ(mode->m_GmUIManager(), &ui);
  mode->RaiseLifecycle();
  mode->levelChanged.Invoke(3);
  const RunScore run = MakeScore(88.0f, 41.0f, Grade::A);
  // The flag true arrives as the word "new" in the last expected call.
  mode->levelCompleted.Invoke(run, true);

  EXPECT_EQ(calls, (std::vector<std::string>{"UI.OnSceneLoadedUI", "UI.OnGameStartedUI", "UI.OnRestartGameUI",
                                             "UI.OnPlayerDeathUI", "UI.OnChallengeCompletedUI", "UI.OnExitGameUI",
                                             "UI.OnLocalPauseUI", "UI.OnLocalResumeUI", "UI.OnLevelChangedUI 3",
                                             "UI.OnLevelCompletedUI new"}));
  // Comparing addresses, not values, shows that the record passes through the event without being
  // copied.
  EXPECT_EQ(ui.lastRecord, &run);
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"<color=cyan>GameModeUIManager configurado com sucesso!</color>",
                                                     "<color=cyan>MultiScene GameModeUIManager configurado!</color>"}));
  EXPECT_EQ(log().entries[0].contextName, "Mode");
}

TEST_F(GameModeBasesTest, ASingleSceneUIManagerGetsNoLevelListeners) {
  auto& ui = CreateComponent<SingleUI>("UI");
  mode->SetupUIEvents(&ui);
  // Both level events are raised before sceneLoaded. Its single entry proves that the wiring is
  // live, so the silence of the other two is not just a failed setup.
  mode->levelChanged.Invoke(1);
  mode->levelCompleted.Invoke(RunScore{}, false);
  mode->sceneLoaded.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"UI.OnSceneLoadedUI"}));
  EXPECT_EQ(log().Texts(),
            (std::vector<std::string>{"<color=cyan>GameModeUIManager configurado com sucesso!</color>"}));
}

TEST_F(GameModeBasesTest, WiringAgainReplacesTheListenersWiredBefore) {
  auto& first = CreateComponent<MultiUI>("First");
  auto& second = CreateComponent<MultiUI>("Second");
  mode->SetupUIEvents(&first);
  // Wiring the same manager twice must not double its listeners, and wiring the second must drop
  // the first; otherwise `calls` below would hold extra lines.
  mode->SetupUIEvents(&first);
  mode->SetupUIEvents(&second);
  mode->SetupUIEvents(nullptr);  // refused: the last wiring stays
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "GameModeUIManager não referenciado"));
  EXPECT_EQ(mode->m_GmUIManager(), &second);

  mode->gameStarted.Invoke();
  mode->levelChanged.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Second.OnGameStartedUI", "Second.OnLevelChangedUI 2"}));
}

TEST_F(GameModeBasesTest, ListenersGoWithTheModeAndSkipADestroyedUIManager) {
  mode->RemoveListeners();  // before any wiring: nothing to do
  auto& ui = CreateComponent<MultiUI>("UI");
  mode->SetupUIEvents(&ui);
  EXPECT_EQ(mode->gameStarted.listenerCount(), 1u);

  // The UI object goes while its listeners are still attached to the mode, so the two events below
  // run into a destroyed target and must pass over it quietly.
  engine::Destroy(&ui.gameObject());
  Step();
  mode->gameStarted.Invoke();
  mode->levelChanged.Invoke(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(mode->m_GmUIManager(), nullptr);

  auto& other = CreateComponent<MultiUI>("Other");
  mode->SetupUIEvents(&other);
  engine::Destroy(&mode->gameObject());
  Step();
  // The count in this line is noted from the mode's own OnDestroy, so the listeners are already
  // removed by then.
  EXPECT_EQ(calls, (std::vector<std::string>{"TestMode.OnDestroy listeners left 0"}));
}

}  // namespace
