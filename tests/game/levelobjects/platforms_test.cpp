// The scripted platforms and props: ping-pong axes, rotation limits, blinkers, breakable
// platforms, the weighing area and the floating prop.
#include <cmath>

#include "level_objects_fixture.h"
#include "levelobjects/platforms/breakeable_platform_new.h"
#include "levelobjects/platforms/breakeable_platform_old.h"
#include "levelobjects/platforms/limit_rb_rotation.h"
#include "levelobjects/platforms/only_one_on_scale.h"
#include "levelobjects/platforms/rb_platform_movement.h"
#include "levelobjects/platforms/switch_objects_with_time.h"
#include "levelobjects/platforms/trigger_weight.h"
#include "levelobjects/platforms/water_float_and_bobbing.h"

namespace levelobjects_test {
namespace {

using GameManager::TenLevelsManager::WaterFloatAndBobbing;

// Builds the scripted platforms and props and compares their poses, bodies and public fields with
// values worked out by hand. Times are counted from the event that matters: the first movement,
// the chair's landing, or the entry into the water. Where a delay is tested, the run stops once
// shortly before it ends and once shortly after, so both too early and too late are caught.
// Several checks rely on values the components set themselves on waking, such as masses and the
// kinematic flag, so the objects must go through Build.
class PlatformsTest : public LevelObjectsTest {};

TEST_F(PlatformsTest, APingPongAxisSlidesOutWaitsAndComesBackInItsDirection) {
  struct Case {
    MovementDirection direction;
    float far;  // the offset at the far end
  };
  // BothDirections expects the same far end as Positive: the first trip goes to the positive side.
  for (const Case c : {Case{MovementDirection::Negative, -5.0f}, Case{MovementDirection::Positive, 5.0f},
                       Case{MovementDirection::BothDirections, 5.0f}}) {
    RbPlatformMovement* platform = nullptr;
    Build("Platform", {0.0f, 1.0f, 0.0f}, [&](engine::GameObject& go) {
      AddBoxBody(go, {2.0f, 0.2f, 2.0f});
      platform = &go.AddComponent<RbPlatformMovement>();
      platform->axisX.Move = true;
      platform->axisX.direction = c.direction;
      // The slide out ends at 1 s, the wait at 1.5 s and the way back at 2.5 s; at 2.6 s the
      // platform is resting at its start again.
      platform->axisX.intervalTime = 0.5f;
    });
    StepRecorder r(runtime(), platform->transform());
    RunFor(4.0);
    const double t0 = r.MotionStart({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(r.At(t0, 1.0).position.x, c.far, 1e-3f);
    EXPECT_NEAR(r.At(t0, 1.5).position.x, c.far, 1e-3f) << "waits intervalTime";
    // At 5 m/s a step covers 0.1 m, so the tolerance accepts being one step off the midpoint.
    EXPECT_NEAR(r.At(t0, 2.0).position.x, c.far / 2.0f, 0.11f) << "on the way back";
    EXPECT_NEAR(r.At(t0, 2.6).position.x, 0.0f, 1e-3f);
    float lowest = 0.0f, highest = 0.0f;
    for (const auto& s : r.samples) {
      lowest = std::min(lowest, s.position.x);
      highest = std::max(highest, s.position.x);
    }
    // The run goes on into a second trip, so a platform that changed sides on each trip would show
    // a range greater than 5 m.
    EXPECT_NEAR(highest - lowest, 5.0f, 1e-3f) << "one side only";
    EXPECT_TRUE(platform->rb->isKinematic());
    // The test sets no mass, so the 100 comes from the component.
    EXPECT_EQ(platform->rb->mass(), 100.0f);
    engine::Destroy(platform->gameObject());
    Step();
  }
}

TEST_F(PlatformsTest, ARotatingAxisTakesItsStartAngleInDegreesFromZeroTo360) {
  RbPlatformMovement* platform = nullptr;
  Build("Tilter", {}, [&](engine::GameObject& go) {
    // Read from 0 to 360 this angle stays 350 and is cut to the maximum of 45. Read as -10 it
    // would not be beyond that maximum.
    go.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 350.0f));
    AddBoxBody(go, {2.0f, 0.2f, 2.0f});
    platform = &go.AddComponent<RbPlatformMovement>();
    platform->axisZ.Rotate = true;
  });
  Step(3);
  EXPECT_FLOAT_EQ(platform->currentRotation.z, 45.0f) << "350 is beyond the maximum at once";
  // A time of 0 sweeps at once; nothing turns into NaN.
  platform->axisZ.rotationTime = 0.0f;
  platform->axisX.Move = true;
  platform->axisX.moveTime = 0.0f;
  // Zero distance over zero time is the 0/0 case, which would spread NaN into the position if it
  // were divided out.
  platform->axisX.moveDistance = 0.0f;
  RunFor(0.5);
  EXPECT_TRUE(std::isfinite(platform->transform().position().x));
  EXPECT_TRUE(std::isfinite(platform->currentRotation.z));
}

TEST_F(PlatformsTest, ARotationLimitClampsTheLimitedAxesReadBetweenMinus180And180) {
  LimitRbRotation* limit = nullptr;
  engine::GameObject& go = Build("Limited", {}, [&](engine::GameObject& o) {
    o.transform().SetRotation(engine::Quaternion::Euler(0.0f, 270.0f, 0.0f));
    AddBoxBody(o, {1.0f, 1.0f, 1.0f});
    limit = &o.AddComponent<LimitRbRotation>();
    // Y is the only axis this test limits. The yaw of 270 is taken as -90, which lies below the
    // lower bound of 0 and is raised to it.
    limit->limitY = true;
  });
  Step(3);
  EXPECT_LT(engine::Quaternion::Angle(go.transform().rotation(), engine::Quaternion::identity()), 0.01f)
      << "a yaw of 270 reads -90 and is clamped to 0";
}

TEST_F(PlatformsTest, AScaleGuardAndABlinker) {
  engine::GameObject& scaled = Build("Scaled", {}, [](engine::GameObject& go) {
    go.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    go.AddComponent<OnlyOneOnScale>();
  });
  // Only x was above 1, yet all three axes are set to 1. No step is needed, as the guard has acted
  // by the time Build returns.
  EXPECT_EQ(scaled.transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(log().Count("Escala não pode ser superior a 1,1,1"), 1);

  engine::GameObject& a = engine::CreateGameObject("A");
  engine::GameObject& b = engine::CreateGameObject("B");
  SwitchObjectsWithTime* blinker = nullptr;
  Build("Blinker", {}, [&](engine::GameObject& go) {
    blinker = &go.AddComponent<SwitchObjectsWithTime>();
    blinker->object1 = &a;
    blinker->object2 = &b;
    blinker->timeToSwitch = 0.5f;
  });
  Step();
  EXPECT_TRUE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  // Still short of the 0.5 s switch time; the further 0.1 s below takes the clock past it.
  RunFor(0.45);
  EXPECT_TRUE(a.activeSelf());
  RunFor(0.1);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
}

TEST_F(PlatformsTest, ABreakablePlatformFallsAfterItsDelayOnceTheGroundedChairIsOnIt) {
  BreakeablePlatformNew* platform = nullptr;
  engine::GameObject& holder = engine::CreateGameObject("Bridge");
  // Called twice. Each call points `platform` at the newest object, so the old one must be
  // followed through a Ref of its own.
  const auto make = [&] {
    Build("Breakable", {0.0f, -0.25f, 0.0f}, [&](engine::GameObject& go) {
      go.transform().SetParent(&holder.transform());
      auto& body = go.AddComponent<engine::Rigidbody>();
      auto& sensor = go.AddComponent<engine::BoxCollider>();
      sensor.set_size({3.0f, 1.5f, 3.0f});
      // In world space the sensor spans y = -0.25 to 1.25 and the solid box -0.5 to 0, so the
      // sensor reaches 1.25 m above the deck.
      sensor.set_center({0.0f, 0.75f, 0.0f});
      go.AddComponent<engine::BoxCollider>().set_size({3.0f, 0.5f, 3.0f});
      platform = &go.AddComponent<BreakeablePlatformNew>();
      platform->rb = &body;
      platform->timeToBreake = 1.0f;
    });
  };
  make();
  Slab("Below", {0.0f, -6.0f, 0.0f}, {20.0f, 1.0f, 20.0f});
  EXPECT_TRUE(platform->rb->isKinematic());
  EXPECT_EQ(platform->rb->mass(), 500.0f);

  // Dropped from high up: no break while the chair is in the air.
  PlayerRefTenLevels& p = Spawn({0.0f, 3.0f, 0.0f});
  RunFor(0.3);
  EXPECT_FALSE(platform->playerTrigger);
  ASSERT_TRUE(RunUntil([&] { return platform->playerTrigger; }, 3.0));
  EXPECT_EQ(platform->transform().parent(), nullptr) << "it leaves its parent at once";
  // Stops 0.1 s before timeToBreake runs out; the next 0.2 s passes it.
  RunFor(0.9);
  EXPECT_TRUE(platform->rb->isKinematic());
  RunFor(0.2);
  EXPECT_FALSE(platform->rb->isKinematic()) << "falls after timeToBreake";
  EXPECT_EQ(platform->rb->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
  // The platform is about to be destroyed, and the raw pointer would then dangle. The Ref reads
  // null instead, which is what the last check looks for.
  const engine::Ref<BreakeablePlatformNew> falling(platform);
  // The fall began about 0.1 s ago, so this ends near 2.9 s, just before the removal at 3 s.
  RunFor(2.8);
  ASSERT_NE(falling.get(), nullptr);
  EXPECT_LT(falling->transform().position().y, -1.0f);
  RunFor(0.3);
  EXPECT_EQ(falling.get(), nullptr) << "destroyed 3 s after the fall";

  // A new level brings a new platform back; it waits for the player again.
  engine::Destroy(p.gameObject());
  Step();
  make();
  // Longer than timeToBreake, so a platform that started counting without the player would have
  // fallen by now.
  RunFor(1.5);
  EXPECT_TRUE(platform->rb->isKinematic());
  EXPECT_FALSE(platform->playerTrigger);
}

TEST_F(PlatformsTest, TheWeighingAreaCountsBodiesByTheirOwnCollidersAndTheOldPlatformKeepsCounting) {
  TriggerWeight* area = nullptr;
  Build("Scale", {0.0f, 0.5f, 0.0f}, [&](engine::GameObject& go) {
    go.AddComponent<engine::BoxCollider>().set_size({4.0f, 1.0f, 4.0f});
    area = &go.AddComponent<TriggerWeight>();
  });
  BreakeablePlatformOld* old = nullptr;
  // At x = 10 the platform's own body is outside the 4 m wide weighing box and adds nothing to the
  // mass.
  Build("OldPlatform", {10.0f, 0.0f, 0.0f}, [&](engine::GameObject& go) {
    AddBoxBody(go, {2.0f, 0.2f, 2.0f});
    old = &go.AddComponent<BreakeablePlatformOld>();
    old->triggerWeight = area;
    old->secondsToBreak = 1.0f;
  });
  int on = 0, off = 0;
  area->OnWeightTop.AddListener([&] { ++on; });
  area->OffWeightTop.AddListener([&] { ++off; });
  Step(2);
  EXPECT_EQ(area->currentMassOnTop, 0.0f);
  // The off event is raised for an empty area too, without anything having been on it first.
  EXPECT_GT(off, 0);
  EXPECT_EQ(on, 0);

  // A body whose collider sits on a child without a body is not weighed; one with its own is.
  engine::GameObject& parcel = Build("Parcel", {0.0f, 0.5f, 0.0f}, [](engine::GameObject& go) {
    go.AddComponent<engine::Rigidbody>().set_mass(7.0f);
    engine::GameObject& child = engine::CreateGameObject("ParcelBox");
    child.transform().SetParent(&go.transform(), false);
    child.AddComponent<engine::BoxCollider>().set_size({0.5f, 0.5f, 0.5f});
  });
  // Without gravity both bodies stay where they were placed, inside the area.
  parcel.GetComponent<engine::Rigidbody>()->set_useGravity(false);
  engine::GameObject& crate = Build("Crate", {1.0f, 0.5f, 0.0f}, [](engine::GameObject& go) {
    AddBoxBody(go, {0.5f, 0.5f, 0.5f}, false).set_mass(12.0f);
    go.GetComponent<engine::Rigidbody>()->set_useGravity(false);
  });
  Step(3);
  // Both bodies overlap the area, but the parcel's 7 is left out: 12, not 19.
  EXPECT_FLOAT_EQ(area->currentMassOnTop, 12.0f);
  EXPECT_TRUE(area->WeightOnTop());
  EXPECT_GT(on, 0);
  EXPECT_EQ(log().Count("Rb entrou em 'Scale' é Crate"), 1);
  EXPECT_TRUE(old->breakPlatform);

  // The crate leaves; the old platform counts on and breaks.
  crate.GetComponent<engine::Rigidbody>()->set_position({0.0f, 10.0f, 0.0f});
  Step(3);
  EXPECT_EQ(area->currentMassOnTop, 0.0f);
  EXPECT_EQ(log().Count("Rb saiu de 'Scale' é Crate"), 1);
  EXPECT_TRUE(old->rb->isKinematic());
  // The mass is back to 0 during this second, so the release shows that a countdown once begun
  // does not depend on the weight staying.
  RunFor(1.0);
  EXPECT_FALSE(old->rb->isKinematic());
}

TEST_F(PlatformsTest, AFloatingPropSinksNoDeeperThanItsLimitThenBobsAroundTheWaterLevel) {
  WaterFloatAndBobbing* prop = nullptr;
  Build("Crate", {0.0f, 3.0f, 0.0f}, [&](engine::GameObject& go) {
    AddBoxBody(go, {1.0f, 0.5f, 1.0f}, false).set_mass(40.0f);
    prop = &go.AddComponent<WaterFloatAndBobbing>();
    prop->waterLevel = 0.0f;
  });
  StepRecorder r(runtime(), prop->transform());
  ASSERT_TRUE(RunUntil([&] { return prop->hasEnteredWater; }, 2.0));
  EXPECT_EQ(prop->rb->drag(), 2.0f);
  const double entered = prop->enterTime;
  RunFor(6.0);
  float deepest = 0.0f;
  for (const auto& s : r.samples) {
    // Starts from 0 and takes only lower values, so a prop that never went under would leave 0 and
    // fail the -0.1 check.
    if (s.time > entered && s.time < entered + 2.0) deepest = std::min(deepest, s.position.y);
  }
  EXPECT_GE(deepest, -0.5f - 0.01f) << "held at the limit (less one step of gravity)";
  EXPECT_LT(deepest, -0.1f) << "it did go under";
  EXPECT_TRUE(prop->bobbingStarted);
  // The settled bob: 0.1 m either side of the water level, once a second.
  float low = 1.0f, high = -1.0f;
  for (const auto& s : r.samples) {
    // Skips the plunge and the settling. The run lasts 6 s from the entry, which leaves about 2.5
    // s, or two full periods and more.
    if (s.time < entered + 3.5) continue;
    low = std::min(low, s.position.y);
    high = std::max(high, s.position.y);
  }
  EXPECT_NEAR(high, 0.1f, 0.01f);
  EXPECT_NEAR(low, -0.1f, 0.01f);
  // A quarter of a second past a whole second is a quarter of the 1 s period, where the bob is at
  // its crest of 0.1 m.
  const auto& a = r.At(entered, 4.25);
  const auto& b = r.At(entered, 5.25);
  EXPECT_NEAR(a.position.y, b.position.y, 0.01f) << "a period of 1 s";
  EXPECT_NEAR(a.position.y, 0.1f, 0.01f);
}

}  // namespace
}  // namespace levelobjects_test
