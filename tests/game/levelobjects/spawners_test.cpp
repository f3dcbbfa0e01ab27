// Conveyors and the roll launcher: spacing and release of the items, wrapping at the end, the
// launch cadence, template order and spin of the rolls.
#include <cmath>

#include "engine/physics/sphere_collider.h"
#include "level_objects_fixture.h"
#include "levelobjects/spawners/dynimic_spawn_system.h"
#include "levelobjects/spawners/linear_spawn_system.h"
#include "levelobjects/spawners/roll_manager.h"

namespace levelobjects_test {
namespace {

class SpawnersTest : public LevelObjectsTest {
 protected:
  // A crate of 1 m (kinematic) to clone, inactive like the authored templates.
  engine::Rigidbody& Crate(const std::string& name = "Crate", float length = 1.0f) {
    engine::Rigidbody* body = nullptr;
    Build(name, {0.0f, -20.0f, 0.0f}, [&](engine::GameObject& go) {
      body = &AddBoxBody(go, {1.0f, 0.5f, length});
    });
    return *body;
  }
  // 5 crates of 1 m on 10 m of line along +Z.
  LinearSpawnSystem& Conveyor(engine::Rigidbody& crate, float speed, bool full) {
    LinearSpawnSystem* conveyor = nullptr;
    Build("Conveyor", {}, [&](engine::GameObject& go) {
      conveyor = &go.AddComponent<LinearSpawnSystem>();
      conveyor->rbMain = &crate;
      conveyor->direction = GetAxisDirection::Zpositive;
      conveyor->speedMove = speed;
      conveyor->maxDistance = 10.0f;
      conveyor->mainRbSize = 1.0f;
      conveyor->itensCount = 5;
      conveyor->initializeImmediately = full;
    });
    return *conveyor;
  }
  static std::vector<float> Progress(const std::vector<LinearSpawnSetup>& items) {
    std::vector<float> out;
    for (const auto& item : items) out.push_back(item.rb->transform().position().z);
    return out;
  }
};

TEST_F(SpawnersTest, ALinearConveyorSpacesItsItemsEvenlyAndReleasesThemOneByOne) {
  engine::Rigidbody& crate = Crate();
  LinearSpawnSystem* conveyor = &Conveyor(crate, 1.0f, false);
  EXPECT_FLOAT_EQ(conveyor->gap, 1.0f);
  ASSERT_EQ(conveyor->spawnsList.size(), 5u);
  for (const auto& item : conveyor->spawnsList) {
    EXPECT_EQ(item.rb->transform().parent(), &conveyor->transform());
    EXPECT_TRUE(item.rb->isKinematic());
  }
  Step();
  EXPECT_FALSE(crate.gameObject().activeSelf()) << "the template is put away";
  // The second item leaves once the first is more than 2 m (gap + size) out.
  ASSERT_TRUE(RunUntil([&] { return conveyor->spawnsList[1].spawned; }, 3.0));
  EXPECT_NEAR(conveyor->spawnsList[0].rb->transform().position().z, 2.0f, 0.05f);
  EXPECT_FALSE(conveyor->spawnsList[2].rb->gameObject().activeSelf()) << "the others wait inactive";
  // Once all run, they stay 2 m apart, wrapping from 10 m back to the start.
  RunFor(14.0);
  std::vector<float> z = Progress(conveyor->spawnsList);
  for (size_t i = 0; i + 1 < z.size(); ++i) {
    const float apart = std::fmod(z[i] - z[i + 1] + 10.0f, 10.0f);
    EXPECT_NEAR(apart, 2.0f, 0.05f) << i;
  }
  for (float p : z) {
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 10.0f + 0.03f);
  }
}

TEST_F(SpawnersTest, ALinearConveyorCanStartFullAndWrapsAnItemInTheSameStep) {
  engine::Rigidbody& crate = Crate();
  LinearSpawnSystem* conveyor = &Conveyor(crate, 2.0f, true);
  EXPECT_EQ(Progress(conveyor->spawnsList), (std::vector<float>{0.0f, 2.0f, 4.0f, 6.0f, 8.0f}));
  // The last item reaches 10 m after 1 s and is back at the start at once.
  float highest = 0.0f;
  bool wrapped = false;
  for (int i = 0; i < 90 && !wrapped; ++i) {
    const float before = conveyor->spawnsList[4].rb->transform().position().z;
    Step();
    const float after = conveyor->spawnsList[4].rb->transform().position().z;
    highest = std::max(highest, after);
    wrapped = after < before;
    if (wrapped) {
      EXPECT_NEAR(after, 2.0f * 0.02f, 1e-4f) << "moved on from the start in the same step";
    }
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(highest, 10.0f - 1e-4f);

  // Bad settings make nothing.
  Build("Broken", {}, [&](engine::GameObject& go) { go.AddComponent<LinearSpawnSystem>().rbMain = &crate; });
  EXPECT_EQ(log().Count("parâmetros zerado"), 1);
}

TEST_F(SpawnersTest, ADynamicConveyorRepeatsItsGapPatternInItemLengths) {
  engine::Rigidbody& crate = Crate("Crate", 2.0f);
  DynimicSpawnSystem* conveyor = nullptr;
  Build("Conveyor", {}, [&](engine::GameObject& go) {
    conveyor = &go.AddComponent<DynimicSpawnSystem>();
    conveyor->rbMain = &crate;
    conveyor->direction = DynimicSpawnSystem::Direction::Zpositive;
    conveyor->speedMove = 1.0f;
    conveyor->maxDistance = 30.0f;
    conveyor->mainRbSize = 2.0f;
    conveyor->multiplierList = 3;
    for (float gap : {1.0f, 2.0f, 1.0f}) conveyor->spawnsGapList.push_back({{}, gap, false});
  });
  ASSERT_EQ(conveyor->spawnsGapList.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(conveyor->spawnsGapList[i].gapToSpawn, (i % 3 == 1) ? 2.0f : 1.0f) << i;
    EXPECT_NE(conveyor->spawnsGapList[i].rb.get(), nullptr);
  }
  // Item 1 (gap 2) leaves when item 0 is 4 m out; item 2 (gap 1) when item 1 is 2 m out.
  ASSERT_TRUE(RunUntil([&] { return conveyor->spawnsGapList[1].spawned; }, 6.0));
  EXPECT_NEAR(conveyor->spawnsGapList[0].rb->transform().position().z, 4.0f, 0.05f);
  ASSERT_TRUE(RunUntil([&] { return conveyor->spawnsGapList[2].spawned; }, 6.0));
  EXPECT_NEAR(conveyor->spawnsGapList[1].rb->transform().position().z, 2.0f, 0.05f);

  Build("Empty", {}, [&](engine::GameObject& go) {
    auto& empty = go.AddComponent<DynimicSpawnSystem>();
    empty.multiplierList = 0;
  });
  EXPECT_EQ(log().Count("spawnsGapList.Count == 0"), 1);
  EXPECT_EQ(log().Count("True"), 1);
}

TEST_F(SpawnersTest, TheRollLauncherFiresItsTemplatesInTurnSpinsThemAndClearsTheFallen) {
  std::vector<engine::Rigidbody*> templates;
  for (const char* name : {"RollA", "RollB", "RollC"}) {
    engine::GameObject& go = Build(name, {0.0f, -20.0f, 0.0f}, [](engine::GameObject& o) {
      o.AddComponent<engine::Rigidbody>();
      o.AddComponent<engine::SphereCollider>().set_radius(0.4f);
    });
    templates.push_back(go.GetComponent<engine::Rigidbody>());
  }
  Slab("Ground", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 6.0f});
  RollManager* launcher = nullptr;
  Build("Launcher", {0.0f, 0.5f, 0.0f}, [&](engine::GameObject& go) {
    launcher = &go.AddComponent<RollManager>();
    for (engine::Rigidbody* t : templates) launcher->mainRollList.emplace_back(t);
    launcher->rollMass = 20.0f;
    launcher->velocity = 100.0f;
    launcher->intervalToShoot = 1.0f;
  });
  Step();
  EXPECT_TRUE(launcher->instancedRolls.empty()) << "no roll at start with initialCount 1";
  Step();
  ASSERT_EQ(launcher->instancedRolls.size(), 1u) << "the first leaves in the second frame";
  ASSERT_TRUE(RunUntil([&] { return launcher->instancedRolls.size() == 4; }, 4.0));
  const char* order[] = {"RollA(Clone)", "RollB(Clone)", "RollC(Clone)", "RollA(Clone)"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(launcher->instancedRolls[i]->gameObject().name(), order[i]);
  for (const auto& roll : launcher->instancedRolls) EXPECT_EQ(roll->mass(), 20.0f);
  // 100 per physics step of 0.02 s: 2 rad/s about the world X axis, so they roll toward +Z
  // off the end of the ground, and go once below y = -5.
  const engine::Vector3 w = launcher->instancedRolls[0]->angularVelocity();
  EXPECT_NEAR(w.x, 2.0f, 1e-3f);
  EXPECT_NEAR(w.y, 0.0f, 1e-4f);
  EXPECT_GT(launcher->instancedRolls[0]->velocity().z, 0.3f);
  const engine::Ref<engine::Rigidbody> first = launcher->instancedRolls[0];
  RunFor(6.0);
  EXPECT_EQ(first.get(), nullptr);
  for (const auto& roll : launcher->instancedRolls) EXPECT_GE(roll->transform().position().y, -5.5f);
  EXPECT_LT(launcher->instancedRolls.size(), 9u);
}

}  // namespace
}  // namespace levelobjects_test
