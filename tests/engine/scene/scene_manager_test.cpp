// Loading scenes by build index: the asynchronous load spread over frames and held at 0.9, the
// activation order (old scene's OnDestroy, every Awake/OnEnable, the notification, then Starts),
// the persistent scene, the immediate load and failed loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/object_search.h"
#include "result_assertions.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager::GetActiveScene;

class SceneManagerTest : public SceneTest {
 protected:
  // A gtest constructor cannot use the fatal ASSERT macros, so a content folder that fails to open
  // is reported here and the test body still runs. The base fixture is built first, so the test
  // types are already registered when the content is read.
  SceneManagerTest() {
    EXPECT_TRUE(testing_support::IsOk(scenes().UseContent(DataFolder("manager"))));
  }
  // Journal lines of the level's ten objects for one hook, in creation order.
  static std::vector<std::string> LevelHooks(const std::string& hook) {
    std::vector<std::string> out;
    for (int i = 0; i < 10; ++i) out.push_back("L" + std::to_string(i) + "." + hook);
    return out;
  }
  // Appends the lists in the order given, so an expected journal can say that one whole group of
  // hooks ends before the next begins.
  static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
};

TEST_F(SceneManagerTest, BuildListGivesCountNamesAndPaths) {
  EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(engine::SceneManager::GetSceneNameByBuildIndex(1), "Level");
  EXPECT_EQ(engine::SceneManager::GetScenePathByBuildIndex(1), "scenes/level.scene.json");
  EXPECT_EQ(engine::SceneManager::GetScenePathByBuildIndex(3), "");
  // Index 3 is one past the last of the three scenes. A bad index yields no operation at all, only
  // a logged error, so callers must check the pointer before using it.
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync(3), nullptr);
  EXPECT_FALSE(engine::SceneManager::LoadScene(-1));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Cannot load scene 3: the build has 3 scene(s)"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Cannot load scene -1: the build has 3 scene(s)"));
}

TEST_F(SceneManagerTest, AsyncLoadIsHeldAtNinetyPercentThenActivatesInOrder) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  Step();
  // Drops the hooks the menu has already logged, so the later comparison of the whole journal
  // covers just what the level's load causes.
  journal.clear();
  // The listener writes into the same journal as the component hooks, which is what lets one
  // comparison prove where the notification falls among them.
  engine::SceneManager::sceneLoaded().AddListener([this](Scene& s, LoadSceneMode) { Note("loaded:" + s.name()); });

  // With 5 units a frame the 22 units take five frames: 5, 10, 15, 20, then the last 2. The loop
  // runs ten frames, so the second half of it shows the load waiting.
  scenes().set_loadWorkPerFrame(5);
  auto op = engine::SceneManager::LoadSceneAsync(1);
  ASSERT_NE(op, nullptr);
  op->set_allowSceneActivation(false);
  // 10 objects: 1 unit to read, 10 to create, 1 to link, 10 to read fields = 22 units.
  std::vector<float> progress;
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    progress.push_back(op->progress());
  }
  // These are exact float comparisons, so the expected values are computed as 0.9 times the done
  // fraction, in that order. The first is 0.9 * 5 / 22, about 0.205. Another order of operations
  // in the loader could round differently and fail here.
  EXPECT_EQ(progress[0], 0.9f * (5.0f / 22.0f));
  EXPECT_EQ(progress[1], 0.9f * (10.0f / 22.0f));
  EXPECT_EQ(progress[3], 0.9f * (20.0f / 22.0f));
  // From the fifth frame all the work is done, and progress must stay at exactly 0.9 for as long
  // as activation is not allowed.
  for (size_t i = 4; i < progress.size(); ++i) EXPECT_EQ(progress[i], 0.9f) << "frame " << i;
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GetActiveScene().name(), "Menu");
  EXPECT_TRUE(journal.empty());                     // nothing of the new scene woke
  EXPECT_EQ(engine::FindGameObject("L0"), nullptr);  // nor can be found
  // Unlike FindGameObject, this search also reports objects still under construction. It gives the
  // menu's one probe first and then the level's ten, 11 in all, and sceneLoaded tells the two
  // groups apart.
  const auto all = engine::FindObjectsOfTypeAll<Probe>();
  ASSERT_EQ(all.size(), 11u);
  EXPECT_TRUE(all[0].sceneLoaded);
  EXPECT_EQ(all[0].scene->name(), "Menu");
  EXPECT_EQ(all[1].gameObject->name(), "L0");
  EXPECT_EQ(all[1].scene->name(), "Level");
  EXPECT_FALSE(all[1].sceneLoaded);

  op->set_allowSceneActivation(true);
  // All the work was finished during the hold, so a single frame must be enough to tear down the
  // menu, wake the level and complete the operation.
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(op->error(), "");
  EXPECT_EQ(GetActiveScene().name(), "Level");
  EXPECT_EQ(GetActiveScene().buildIndex(), 1);
  // Awake and OnEnable alternate per component, all before the notification; Starts wait.
  std::vector<std::string> expected = {"MenuRoot.OnDisable", "MenuRoot.OnDestroy"};
  for (int i = 0; i < 10; ++i) {
    expected.push_back("L" + std::to_string(i) + ".Awake");
    expected.push_back("L" + std::to_string(i) + ".OnEnable");
  }
  expected.push_back("loaded:Level");
  EXPECT_EQ(journal, expected);
  journal.clear();
  Step();
  // Every Start comes before the first Update, across all ten objects and not object by object.
  EXPECT_EQ(journal, Join({LevelHooks("Start"), LevelHooks("Update")}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), 10u);
  EXPECT_EQ(world().scenes().size(), 2u);  // the persistent scene and the level
}

TEST_F(SceneManagerTest, SubscribersRunInOrderAndMayLeaveDuringTheCall) {
  std::vector<std::string> calls;
  auto& loaded = engine::SceneManager::sceneLoaded();
  // Declared before the listener is added because the lambda captures it by reference. It holds
  // the real token by the time the first load calls the listener.
  engine::ListenerToken once;
  once = loaded.AddListener([&](Scene& s, LoadSceneMode mode) {
    calls.push_back("once:" + s.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
    // The listener removes itself while the list is being walked. The one after it must still be
    // called for the same load, which is why "always:Menu" follows "once:Menu:single" in the
    // expected calls.
    loaded.RemoveListener(once);
  });
  loaded.AddListener([&](Scene& s, LoadSceneMode) { calls.push_back("always:" + s.name()); });
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  auto op = engine::SceneManager::LoadSceneAsync(1);
  // The result is not asserted here. If the load did not finish within the limit, "always:Level"
  // would be missing from the calls and the comparison below would fail.
  driver().RunUntil([&] { return op->isDone(); }, 1.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"once:Menu:single", "always:Menu", "always:Level"}));
}

TEST_F(SceneManagerTest, PersistentObjectSurvivesTwoLoads) {
  engine::GameObject& keeper = engine::CreateGameObject("Keeper");
  keeper.AddComponent<Probe>();
  // The object must move to the persistent scene before the first load, because a single load
  // destroys what the scene it replaces still holds.
  engine::DontDestroyOnLoad(keeper);
  engine::Ref<engine::GameObject> ref(&keeper);
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  auto op = engine::SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(driver().RunUntil([&] { return op->isDone(); }, 1.0));
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  Step();
  // Checked with a fatal assertion before keeper is used again: had a load destroyed the object,
  // the plain reference would dangle, while the Ref can be tested.
  ASSERT_TRUE(ref);
  EXPECT_TRUE(keeper.scene()->isPersistent());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.OnDestroy"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.Awake"), 1);
  // The control for the two counts above: the level's objects were destroyed by the last load, so
  // the keeper did survive a real unload.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "L3.OnDestroy"), 1);
  EXPECT_EQ(GetActiveScene().name(), "Menu");
}

TEST_F(SceneManagerTest, ImmediateLoadWakesInsideTheCallAndStartsNextFrame) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  // The whole journal is compared right after the call, with no frame in between, so a Start that
  // ran too early would show up as an extra entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"MenuRoot.Awake", "MenuRoot.OnEnable"}));
  EXPECT_EQ(GetActiveScene().name(), "Menu");
  EXPECT_EQ(GetActiveScene().path(), "scenes/menu.scene.json");
  Step();
  EXPECT_EQ(journal.back(), "MenuRoot.Update");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  ASSERT_TRUE(engine::SceneManager::LoadScene(1, LoadSceneMode::Additive));
  EXPECT_EQ(GetActiveScene().name(), "Menu");
  // Finding objects of both scenes shows that the additive load neither unloaded the menu nor left
  // the level inactive.
  EXPECT_NE(engine::FindGameObject("MenuRoot"), nullptr);
  EXPECT_NE(engine::FindGameObject("L9"), nullptr);
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));  // a single load replaces both
  EXPECT_EQ(engine::FindGameObject("L9"), nullptr);
}

TEST_F(SceneManagerTest, FailedLoadsLeaveTheLoadedSceneAndNothingElse) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  Step();
  // The baseline is taken after a full frame, so it counts the settled menu and can be compared
  // with the count after both failures.
  const size_t objects = world().objectCount();
  const std::string expected =
      "scenes/broken.scene.json: object 'B1' (objects[1]), component Probe, field 'other': "
      "no object or component has the id \"nobody\" in this file";

  EXPECT_FALSE(engine::SceneManager::LoadScene(2));
  // The log line is the loader's own message behind a prefix with the index and name. The
  // operation's error further down holds the same message without the prefix.
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Scene 2 ('Broken') not loaded: " + expected));

  // One unit a frame spreads the load over several frames, so the failure comes when part of the
  // scene has already been built and has to be removed again.
  scenes().set_loadWorkPerFrame(1);
  auto op = engine::SceneManager::LoadSceneAsync(2);
  ASSERT_TRUE(driver().RunUntil([&] { return op->isDone(); }, 1.0));
  EXPECT_EQ(op->error(), expected);
  // A failed operation counts as done, but its progress stays where the work stopped. Callers have
  // to look at error() and cannot take isDone() for success.
  EXPECT_LT(op->progress(), 0.9f);
  // One entry comes from the immediate load and one from the asynchronous load, so each failure is
  // logged once.
  EXPECT_EQ(log().Count("Scene 2 ('Broken') not loaded: " + expected), 2);

  Step();
  EXPECT_EQ(world().objectCount(), objects);
  EXPECT_EQ(world().scenes().size(), 2u);
  EXPECT_EQ(GetActiveScene().name(), "Menu");
  EXPECT_NE(engine::FindGameObject("MenuRoot"), nullptr);
  // B0 belongs to the broken scene and comes before the object with the bad reference. It must be
  // discarded without ever waking.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B0.Awake"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "MenuRoot.OnDestroy"), 0);
  EXPECT_FALSE(scenes().isLoading());
}

TEST_F(SceneManagerTest, LoadsQueueInRequestOrder) {
  // The level is asked for first although it has the higher build index, so an order by index
  // would not pass.
  auto first = engine::SceneManager::LoadSceneAsync(1);
  auto second = engine::SceneManager::LoadSceneAsync(0);
  ASSERT_TRUE(driver().RunUntil([&] { return first->isDone(); }, 1.0));
  // The second load must still be pending when the first completes. If both finished in the same
  // frame, the level would never be seen as the active scene.
  EXPECT_FALSE(second->isDone());
  EXPECT_EQ(GetActiveScene().name(), "Level");
  ASSERT_TRUE(driver().RunUntil([&] { return second->isDone(); }, 1.0));
  EXPECT_EQ(GetActiveScene().name(), "Menu");
}

TEST_F(SceneManagerTest, RuntimeMayEndWhileALoadIsHalfBuilt) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  // Two frames of 4 units do 8 of the 22: one to read and seven objects created, so progress is
  // about 0.33 and no object has its fields yet.
  scenes().set_loadWorkPerFrame(4);
  auto op = engine::SceneManager::LoadSceneAsync(1);
  Step(2);
  EXPECT_GT(op->progress(), 0.0f);
  EXPECT_LT(op->progress(), 0.9f);
  EXPECT_EQ(scenes().ObjectsBeingLoaded().size(), 7u);  // 1 unit to read, then one per object
  // The fixture ends the runtime here: nothing half-built may outlive it or wake.
}

TEST_F(SceneManagerTest, SceneMadeInCodeIsBuiltAtActivation) {
  engine::BuildSettings settings;
  // The third member is a function that fills the scene in code. It creates its object without
  // naming a scene, so the check below on made->scene() shows that the object lands in the scene
  // being activated.
  settings.scenes.push_back({"Code", "scenes/code.scene.json", [](Scene&) {
                               engine::CreateGameObject("Made").AddComponent<Probe>();
                             }});
  // These settings replace the fixture's build list, so index 0 now means "Code" and no longer the
  // menu.
  scenes().UseBuildSettings(std::move(settings));
  auto op = engine::SceneManager::LoadSceneAsync(0);
  ASSERT_TRUE(driver().RunUntil([&] { return op->isDone(); }, 1.0));
  engine::GameObject* made = engine::FindGameObject("Made");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->scene(), &GetActiveScene());
  EXPECT_EQ(GetActiveScene().name(), "Code");
}

}  // namespace
}  // namespace scene_test
