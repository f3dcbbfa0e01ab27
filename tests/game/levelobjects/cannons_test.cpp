// Cannons: the turret's aim at the chair, the firing cadence, the cycling of muzzles, forces,
// angles and ammo, the seeded spread, the speed cap and the clean-up of shots and effects.
#include <cmath>
#include <set>

#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "level_objects_fixture.h"
#include "levelobjects/cannons/canhao_enemy.h"
#include "levelobjects/cannons/cannon_ammo.h"
#include "levelobjects/cannons/cannon_manager.h"

namespace levelobjects_test {
namespace {

// Builds cannons from code: inactive ammo templates, bare transforms as muzzles and a cannon with
// plain defaults that each test adjusts. Fired shots are copies of the templates and are told
// apart from them by name.
class CannonsTest : public LevelObjectsTest {
 protected:
  // Switched off once built, so that the template itself does not take part in the scene. Gravity
  // is off so that a shot keeps the velocity its force gave it.
  CannonAmmo& Ammo(const std::string& name) {
    CannonAmmo* ammo = nullptr;
    engine::GameObject& go = Build(name, {0.0f, -20.0f, 0.0f}, [&](engine::GameObject& o) {
      o.AddComponent<engine::Rigidbody>().set_useGravity(false);
      o.AddComponent<engine::SphereCollider>().set_radius(0.1f);
      ammo = &o.AddComponent<CannonAmmo>();
    });
    go.SetActive(false);
    return *ammo;
  }
  // The rotation is left at identity, so shots leave along +Z unless an angle turns them.
  engine::Transform& Muzzle(const std::string& name, engine::Vector3 at) {
    engine::GameObject& go = engine::CreateGameObject(name);
    go.transform().SetPosition(at);
    return go.transform();
  }
  // A cannon at the origin, its ammo not falling, firing along +Z from muzzles far apart.
  CannonManager& Cannon(const std::function<void(CannonManager&)>& settings) {
    CannonManager* cannon = nullptr;
    Build("Cannon", {}, [&](engine::GameObject& go) {
      cannon = &go.AddComponent<CannonManager>();
      cannon->ammoMass = 2.0f;
      cannon->ammoMaxVelocity = 50.0f;
      cannon->intervalToShoot = 1.0f;
      cannon->shootForces = {10.0f};
      cannon->horizontalRandomAlgles = {0.0f};
      cannon->shootOrigins.push_back({&Muzzle("Muzzle0", {0.0f, 10.0f, 0.0f}), 1.0f, {}, {}});
      cannon->ammoPrefabList = {&Ammo("Ball")};
      // Runs last and still inside the construction callback, so a test's values replace the
      // defaults, or add to them as with a second muzzle, before the cannon starts working.
      settings(*cannon);
    });
    return *cannon;
  }
  // A frame does not necessarily contain a physics step, so frames are run until the step counter
  // has moved.
  void StepPhysicsOnce() {
    const auto target = runtime().time().physicsSteps + 1;
    while (runtime().time().physicsSteps < target) Step();
  }
  static std::vector<CannonAmmo*> Shots() {
    std::vector<CannonAmmo*> out;
    for (CannonAmmo* a : engine::FindObjectsOfType<CannonAmmo>()) {
      // Instantiated copies carry "(Clone)" in their name, which keeps the templates out. The
      // tests read the result as being in firing order.
      if (a->gameObject().name().find("(Clone)") != std::string::npos) out.push_back(a);
    }
    return out;
  }
};

// First checks that nothing turns without a player, then that the base takes the yaw and the
// barrel the remaining pitch.
TEST_F(CannonsTest, TheTurretTurnsItsBaseAndPitchesItsBarrelTowardTheChair) {
  FlatGround();
  engine::GameObject& base = engine::CreateGameObject("Base");
  base.transform().SetPosition({0.0f, 2.0f, 0.0f});
  engine::GameObject& barrel = engine::CreateGameObject("Barrel");
  barrel.transform().SetParent(&base.transform(), false);
  barrel.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  Build("Turret", {}, [&](engine::GameObject& go) {
    auto& turret = go.AddComponent<CanhaoEnemy>();
    turret.baseGiratoria = &base.transform();
    turret.canoPivot = &barrel.transform();
  });
  Step(2);
  EXPECT_EQ(base.transform().rotation(), engine::Quaternion::identity()) << "no player, no aim";
  PlayerRefTenLevels& p = Spawn({6.0f, player_test::kRideHeight, 6.0f});
  Step(2);
  // Measured from the barrel, not the base, because the barrel sits half a unit higher and its
  // pitch depends on that. The player at x = 6, z = 6 gives the base a yaw of 45 degrees.
  const engine::Vector3 toChair = p.transform().position() - barrel.transform().position();
  EXPECT_NEAR(base.transform().eulerAngles().y, 45.0f, 0.5f);
  EXPECT_NEAR(engine::Vector3::Angle(barrel.transform().forward(), toChair), 0.0f, 0.5f) << "the barrel points at it";
}

TEST_F(CannonsTest, ShotsLeaveEveryIntervalAndMuzzlesForcesAndAnglesCycleOnTheirOwn) {
  Cannon([&](CannonManager& c) {
    // Twenty units to the side, so a shot's x position tells which muzzle fired it.
    c.shootOrigins.push_back({&Muzzle("Muzzle1", {20.0f, 10.0f, 0.0f}), 1.0f, {}, {}});
    // Three forces against two muzzles, so the cycles drift apart: shot 3 leaves muzzle 1 with
    // force 10, which would not happen if one index served both.
    c.shootForces = {10.0f, 20.0f, 30.0f};
  });
  Step();
  EXPECT_TRUE(Shots().empty()) << "startShoot off: nothing at start";
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 2.0));
  EXPECT_NEAR(engine::Time::time(), 1.0, 0.05) << "the first after intervalToShoot (plus up to a frame)";
  // Each shot as it leaves: muzzles 0, 1, 0, 1...; forces 10, 20, 30, 10...: speed = force / mass.
  for (size_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(RunUntil([&] { return Shots().size() == i + 1; }, 2.0));
    // The force becomes velocity in a physics step, so steps have to pass before the speed is
    // read. For shot 2 that is 30 / 2 = 15.
    StepPhysicsOnce();
    StepPhysicsOnce();
    CannonAmmo& shot = *Shots()[i];
    EXPECT_EQ(shot.rb->mass(), 2.0f);
    EXPECT_EQ(shot.maxVelocity, 50.0f);
    EXPECT_NEAR(shot.transform().position().x, static_cast<float>(i % 2) * 20.0f, 0.01f) << i;
    EXPECT_NEAR(shot.rb->velocity().z, 10.0f * static_cast<float>(i % 3 + 1) / 2.0f, 0.01f) << i;
  }
}

// Random ammo is drawn in rounds: with three templates, each group of three shots must contain all
// three. Angles are picked freely from the list, so only their membership is checked.
TEST_F(CannonsTest, RandomAmmoFiresEachTemplateOncePerRoundAndTheSpreadRepeatsWithTheSeed) {
  const auto run = [&](std::uint64_t seed) {
    // Seeded before the cannon is created, so that a draw made during its creation is covered too.
    runtime().random().Seed(seed);
    CannonManager& cannon = Cannon([&](CannonManager& c) {
      c.ammoPrefabList = {&Ammo("A"), &Ammo("B"), &Ammo("C")};
      c.randomAmmoIdex = true;
      c.randomAnglesIndex = true;
      c.horizontalRandomAlgles = {-20.0f, 0.0f, 20.0f};
      c.intervalToShoot = 0.2f;
    });
    EXPECT_TRUE(RunUntil([] { return Shots().size() == 9; }, 4.0));
    // Gives the ninth shot time to pick up its velocity, yet stays well below the 0.2 s interval
    // so that a tenth is not fired.
    RunFor(0.05);
    std::vector<std::string> names;
    std::vector<float> headings;
    for (CannonAmmo* shot : Shots()) {
      names.push_back(shot->gameObject().name());
      const engine::Vector3 v = shot->rb->velocity();
      // With x first and z second, 0 degrees is straight along +Z and positive angles lean toward
      // +X.
      headings.push_back(std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg);
      engine::Destroy(shot->gameObject());
    }
    for (size_t round = 0; round < 3; ++round) {
      const std::set<std::string> seen(names.begin() + 3 * round, names.begin() + 3 * round + 3);
      EXPECT_EQ(seen.size(), 3u) << "round " << round;
    }
    for (float h : headings) {
      EXPECT_TRUE(std::fabs(h + 20.0f) < 0.01f || std::fabs(h) < 0.01f || std::fabs(h - 20.0f) < 0.01f) << h;
    }
    // The cannon and its shots are removed and a frame is run before returning. Otherwise
    // leftovers would count toward the nine shots of the next run.
    engine::Destroy(cannon.gameObject());
    Step();
    return std::make_pair(names, headings);
  };
  const auto first = run(7);
  const auto again = run(7);
  EXPECT_EQ(first, again);
}

// All three lists are empty at once, and each must be reported exactly once: the first problem
// does not hide the others, and the report is not repeated.
TEST_F(CannonsTest, ACannonWithoutForcesAnglesOrMuzzlesReportsThemAndNeverFires) {
  Cannon([](CannonManager& c) {
    c.shootForces.clear();
    c.horizontalRandomAlgles.clear();
    c.shootOrigins.clear();
    c.startShoot = true;
  });
  for (const char* text : {"shootForces.Length == 0", "horizontalRandomAlgles.Length == 0", "shootOrigins.Length == 0"}) {
    EXPECT_EQ(log().Count(text), 1) << text;
  }
  // This second cannon has forces, angles and a muzzle but no ammo. Three seconds cover several of
  // its one-second intervals, and neither cannon may have fired.
  Cannon([](CannonManager& c) { c.ammoPrefabList.clear(); });
  RunFor(3.0);
  EXPECT_TRUE(Shots().empty());
}

TEST_F(CannonsTest, AShotIsCappedToItsSpeedAndAShotAndItsMuzzleEffectAreCleanedUp) {
  engine::GameObject& flash = Build("Flash", {0.0f, -30.0f, 0.0f}, [](engine::GameObject& go) {
    auto& effect = go.AddComponent<engine::ParticleSystem>();
    effect.duration = 0.5f;
  });
  flash.SetActive(false);
  CannonManager& cannon = Cannon([&](CannonManager& c) {
    c.explosionParticle = &flash;
    // The effect needs a point of its own, so the muzzle doubles as one.
    c.shootOrigins[0].particlePoint = c.shootOrigins[0].origin;
    c.shootOrigins[0].particleSize = 2.0f;
    c.shootForces = {400.0f};  // 200 m/s on 2 kg
    c.startShoot = true;
  });
  (void)cannon;
  Step();
  const std::vector<CannonAmmo*> shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  engine::Rigidbody& body = *shots[0]->rb;
  // Matches the copy's exact name, so the inactive "Flash" template is not counted.
  auto effects = [] {
    int n = 0;
    for (auto* e : engine::FindObjectsOfType<engine::ParticleSystem>()) n += e->gameObject().name() == "Flash(Clone)";
    return n;
  };
  EXPECT_EQ(effects(), 1);
  // The force first drives the shot to 200 m/s and the cap of 50 acts in the step after, so two
  // steps are needed before the speed is read.
  StepPhysicsOnce();
  StepPhysicsOnce();
  EXPECT_NEAR(body.velocity().magnitude(), 50.0f, 0.01f) << "slowed to the cap in the next step";
  EXPECT_GT(body.velocity().z, 49.9f) << "keeping its direction";
  // Longer than the effect's 0.5 s but short of the 1 s interval, so no second shot adds another
  // effect.
  RunFor(0.6);
  EXPECT_EQ(effects(), 0) << "the effect goes when it ends";

  // Below y = -5 it goes, with a log line.
  const engine::Ref<CannonAmmo> shot(shots[0]);
  body.set_position({0.0f, -6.0f, 0.0f});
  Step(2);
  EXPECT_EQ(shot.get(), nullptr);
  EXPECT_EQ(log().Count("CannonAmmo Destruido"), 1);
}

}  // namespace
}  // namespace levelobjects_test
