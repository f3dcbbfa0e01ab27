// Boost pads, jump zones and enter triggers with the game's wheelchair.
#include "level_objects_fixture.h"
#include "levelobjects/boost/ground_boost.h"
#include "levelobjects/boost/local_jump_manager_ten_levels.h"
#include "levelobjects/boost/trigger_enter_velna.h"

namespace levelobjects_test {
namespace {

using GameManager::TenLevelsManager::EDirectionType;
using GameManager::TenLevelsManager::EImpulseType;
using GameManager::TenLevelsManager::GroundBoost;
using GameManager::TenLevelsManager::LocalJumpManagerTenLevels;

// Puts the game's wheelchair on the ground or in the air and checks what boost pads, jump zones
// and enter triggers do to it. Most tests let the chair meet the volume in the physics; the one
// about stays and sound calls the pad's handler itself to choose the collider and the moment.
// Ground tests that drive or push the chair first call FlatGround, Spawn and Settle, in that
// order, so the pad acts on a chair that is already grounded. Outcomes are read from the chair's
// velocity and position, from events, and from counts of log lines, whose text must match exactly.
class PadsTest : public LevelObjectsTest {
 protected:
  // A pad of `size` whose centre sits on the ground at `at`.
  GroundBoost& Pad(engine::Vector3 at, engine::Vector3 size, const std::function<void(GroundBoost&)>& settings) {
    GroundBoost* pad = nullptr;
    Build("Pad", at, [&](engine::GameObject& go) {
      // The box is added first, so it is already there when the pad component is added and when it
      // wakes.
      go.AddComponent<engine::BoxCollider>().set_size(size);
      pad = &go.AddComponent<GroundBoost>();
      pad->directionType = EDirectionType::WorldDirection;
      settings(*pad);
    });
    return *pad;
  }
  void StepPhysics(int steps) {
    // Counts physics steps and not frames, because a frame need not contain exactly one step. The
    // count may overshoot if the last frame runs several.
    const auto target = runtime().time().physicsSteps + static_cast<unsigned long long>(steps);
    while (runtime().time().physicsSteps < target) Step();
  }
  // An impulse pad that sets the chair's velocity to `force` m/s along `direction`.
  GroundBoost& ImpulsePad(engine::Vector3 at, engine::Vector3 size, engine::Vector3 direction, float force) {
    return Pad(at, size, [&](GroundBoost& g) {
      g.impulseType = EImpulseType::Impulse;
      // Clears the old velocity before the push, so the result is `force` whatever speed the chair
      // arrived with.
      g.zerarInercia = true;
      g.direction = direction;
      g.boostForce = force;
    });
  }
  // Drives until the chair stands on its wheels (the controller has seen the ground).
  void Settle(PlayerRefTenLevels& p) {
    // A failed ASSERT returns from this helper only, not from the calling test.
    ASSERT_TRUE(RunUntil([&] { return p.wcController->isGrounded; }, 1.0));
    RunFor(0.3);
  }
};

TEST_F(PadsTest, AConstantPadCarriesTheChairAtItsSpeedWhileItsMainColliderIsInside) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Settle(p);
  const float z0 = p.transform().position().z;
  // The pad is 6 m long and centred at 2.5, so it reaches from z = -0.5 to z = 5.5 and the chair
  // is inside from the start.
  GroundBoost& pad = Pad({0.0f, 0.0f, 2.5f}, {3.0f, 2.0f, 6.0f}, [](GroundBoost& g) {
    g.direction = {0.0f, 0.0f, 1.0f};
    g.boostForce = 1.5f;
  });
  RunFor(1.0);
  EXPECT_NEAR(p.transform().position().z - z0, 1.5f, 0.1f);
  // The line is logged for each stay; 1 s holds 50 physics steps, and the margin allows for the
  // first few.
  EXPECT_GT(log().Count("<color=blue> Player Dentro Pad</color>"), 40);
  // It stops carrying once the chair has left it (at z = 5.5), and never counts an entry.
  int entries = 0;
  pad.OnPlayerEnter().AddListener([&] { ++entries; });
  // About 4 m of pad remain, which take some 2.7 s at 1.5 m/s, so the chair has long left it by
  // the end.
  RunFor(6.0);
  EXPECT_NEAR(p.transform().position().z, 5.5f + 0.23f, 0.3f);
  EXPECT_EQ(entries, 0);
}

TEST_F(PadsTest, AConstantPadMovesOrAddsVelocityToAChairInTheAirEveryStep) {
  for (const bool useVelocityChange : {false, true}) {
    PlayerRefTenLevels& p = Spawn({0.0f, 100.0f, 0.0f});
    // Reaches from y = -50 to y = 150, so the falling chair stays inside for the whole
    // measurement.
    Pad({0.0f, 50.0f, 0.0f}, {40.0f, 200.0f, 40.0f}, [&](GroundBoost& g) {
      // The length of 2 must not matter: the checks below expect 1.5 m/s, not 3, so only the
      // heading counts.
      g.direction = {0.0f, 0.0f, 2.0f};
      g.boostForce = 1.5f;
      g.useVelocityChange = useVelocityChange;
    });
    StepPhysics(3);  // in, and boosting
    const float z0 = p.transform().position().z;
    const float v0 = p.rb->velocity().z;
    StepPhysics(10);
    if (useVelocityChange) {
      EXPECT_NEAR(p.rb->velocity().z - v0, 10 * 1.5f, 0.15f) << "1.5 m/s more every step (less the air drag)";
    } else {
      EXPECT_NEAR(p.transform().position().z - z0, 10 * 1.5f * 0.02f, 1e-4f) << "carried at 1.5 m/s";
      // In this mode the chair is displaced and not accelerated, so it covers 0.3 m in ten steps
      // while its own velocity stays 0.
      EXPECT_NEAR(p.rb->velocity().z, 0.0f, 1e-4f);
    }
    engine::Destroy(p.gameObject());
    Step();
  }
}

TEST_F(PadsTest, AnImpulsePadLaunchesTheGroundedChairOnEntryAndAfterALandingInside) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Settle(p);
  GroundBoost& pad = ImpulsePad({0.0f, 0.0f, 2.0f}, {3.0f, 1.2f, 1.0f}, {0.0f, 1.0f, 0.0f}, 3.0f);
  int entries = 0;
  pad.OnPlayerEnter().AddListener([&] { ++entries; });
  Hold("<Keyboard>/w");
  ASSERT_TRUE(RunUntil([&] { return entries == 1; }, 3.0));
  Let("<Keyboard>/w");
  EXPECT_FALSE(pad.allowNewImpulse);
  EXPECT_EQ(log().Count("<color=green> Player Enter Pad</color>"), 1);
  Step();
  EXPECT_NEAR(p.rb->velocity().y, 3.0f, 0.35f) << "launched upward at boostForce m/s";
  // The field holds -1 until a sound has played, so any time from 0 up means it did.
  EXPECT_GE(pad.lastPumpUpTime, 0.0f) << "the first pump-up plays at once";
  // Up out of the pad and back in: another entry, in the air, then a launch on landing.
  ASSERT_TRUE(RunUntil([&] { return entries == 2; }, 3.0));
  EXPECT_GE(log().Count("<color=orange> Player Exit Pad</color>"), 1);
  EXPECT_EQ(log().Count("<color=green> Player Enter Pad</color>"), 1) << "the second entry came in the air";
  // The chair is falling at this point, so an upward speed above 2 m/s afterwards can come only
  // from a new launch.
  const float before = p.rb->velocity().y;
  EXPECT_LT(before, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return p.rb->velocity().y > 2.0f; }, 1.0)) << "the first grounded stay launches it";
}

TEST_F(PadsTest, AnImpulsePadStayCountsOnlyThePlayersCollidersAndRateLimitsItsSound) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Settle(p);
  // Placed 20 m away so that the physics raises no contacts of its own and the handler calls below
  // are the only ones.
  GroundBoost& pad = ImpulsePad({0.0f, 0.0f, 20.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, 2.0f);
  engine::GameObject& crate = Build("Crate", {5.0f, 0.5f, 0.0f}, [](engine::GameObject& go) {
    AddBoxBody(go, {1.0f, 1.0f, 1.0f}, false);
  });
  pad.allowNewImpulse = false;  // as after the player's entry
  pad.OnTriggerStay(*crate.GetComponent<engine::BoxCollider>());
  EXPECT_EQ(pad.lastPumpUpTime, -1.0f) << "a crate in the pad boosts nobody";
  EXPECT_NEAR(p.rb->velocity().z, 0.0f, 0.05f);

  engine::Collider* backrest = nullptr;
  for (const auto& c : p.AllColliders()) {
    if (c->gameObject().name() == "Backrest") backrest = c.get();
  }
  ASSERT_NE(backrest, nullptr);
  // The player's sound component logs each pump-up it plays.
  const char* pumpUp = "Obstacle collision audio played";
  pad.OnTriggerStay(*backrest);
  EXPECT_FLOAT_EQ(p.rb->velocity().z, 2.0f);
  const float first = pad.lastPumpUpTime;
  EXPECT_GE(first, 0.0f);
  EXPECT_EQ(log().Count(pumpUp), 1) << "the first pump-up plays at once";
  RunFor(0.2);
  pad.OnTriggerStay(*backrest);
  EXPECT_EQ(pad.lastPumpUpTime, first) << "silent within 0.5 s";
  EXPECT_EQ(log().Count(pumpUp), 1);
  // This makes 0.6 s since the first sound. Had the silent call moved lastPumpUpTime, only 0.4 s
  // would have passed and this one would be silent too.
  RunFor(0.4);
  pad.OnTriggerStay(*backrest);
  EXPECT_GT(pad.lastPumpUpTime, first);
  EXPECT_EQ(log().Count(pumpUp), 2);

  // No direction gives no push, but zerarInercia still stops the chair.
  pad.direction = engine::Vector3::zero();
  p.rb->set_velocity({1.0f, 0.0f, 1.0f});
  // Called directly, so neither contact nor the state of allowNewImpulse plays a part in the
  // result.
  pad.SetBoost(*p.rb);
  EXPECT_EQ(p.rb->velocity(), engine::Vector3::zero());
}

TEST_F(PadsTest, AJumpZoneTurnsTheJumpToTheChairsAxisUntilTheLastPlayerColliderLeaves) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Settle(p);
  LocalJumpManagerTenLevels* zone = nullptr;
  Build("JumpZone", {0.0f, 0.5f, 3.0f}, [&](engine::GameObject& go) {
    go.AddComponent<engine::BoxCollider>().set_size({3.0f, 2.0f, 2.0f});
    zone = &go.AddComponent<LocalJumpManagerTenLevels>();
  });
  WcJumpFeatureTenLevels& jump = *p.jumpFeature;
  jump.localUpAxis = true;  // whatever it was before, leaving restores the defaults
  // Both flags start as the opposite of the defaults, so the checks at the end pass only if
  // leaving the zone really writes them.
  jump.planeChair = false;
  Hold("<Keyboard>/w");
  ASSERT_TRUE(RunUntil([&] { return zone->playerCollidersInside() > 0; }, 3.0));
  EXPECT_TRUE(jump.localUpAxis);
  EXPECT_FALSE(jump.planeChair);
  // The chair's colliders leave one by one: the defaults wait for the last.
  int exits = 0;
  // The cap of 600 frames ends the loop if the chair gets stuck inside; the checks after it then
  // fail instead of hanging.
  while (zone->playerCollidersInside() > 0 && exits < 600) {
    Step();
    ++exits;
    // Tested again after the step, because the step that takes out the last collider also restores
    // the defaults.
    if (zone->playerCollidersInside() > 0) {
      EXPECT_TRUE(jump.localUpAxis);
    }
  }
  EXPECT_FALSE(jump.localUpAxis);
  EXPECT_TRUE(jump.planeChair);
  EXPECT_EQ(log().Count("[LocalJumpManagerTenLevels] PLAYER SAIU"), 1);
  EXPECT_GE(log().Count("[LocalJumpManagerTenLevels] PLAYER ENTROU"), 2) << "one per collider";
}

TEST_F(PadsTest, AnEnterTriggerRaisesItsEventForPlayerTaggedColliders) {
  FlatGround();
  TriggerEnterVelna* trigger = nullptr;
  Build("Velna", {0.0f, 0.5f, 0.0f}, [&](engine::GameObject& go) {
    go.AddComponent<engine::BoxCollider>().set_size({3.0f, 2.0f, 3.0f});
    trigger = &go.AddComponent<TriggerEnterVelna>();
  });
  // The box was added without being marked as a trigger; the component has seen to that by the
  // time Build returns.
  EXPECT_TRUE(trigger->boxCollider->isTrigger());
  int raised = 0;
  trigger->VelnaEnter.AddListener([&] { ++raised; });
  // Stands in the same place as the chair does later, so the missing event is due to what the
  // crate is and not to where it is.
  Build("Crate", {0.0f, 0.5f, 0.0f}, [](engine::GameObject& go) { AddBoxBody(go, {0.5f, 0.5f, 0.5f}, false); });
  Step(3);
  EXPECT_EQ(raised, 0);
  Spawn();
  Step(3);
  // Several of the chair's colliders may enter and raise the event, so the exact count is left
  // open.
  EXPECT_GT(raised, 0);
}

}  // namespace
}  // namespace levelobjects_test
