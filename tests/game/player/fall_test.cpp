// Fall detection (tip angle while touching ground, floor height) and landing height.
#include <vector>

#include "engine/physics/box_collider.h"
#include "player/fall/base_fallen_detector.h"
#include "player/fall/fall_rules.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// Checks the two ways a chair can fall, lying tipped on the ground for too long or dropping below
// a floor height, and how the height of a landing is measured and reported. The tip rule and the
// flight peak are called directly with plain numbers; the other tests spawn a chair or a bare
// detector and count events through a listener. Tests that expect a fall keep running after the
// first event, because the condition still holds and must not raise a second one. Timer, ground
// flag and difficulty are read or set directly on the detector.
class FallTest : public PlayerTest {
 protected:
  static constexpr const char* kFallLog = "<color=cyan>[WcFallenDetectTenLevels]</color> <color=white>OnFallenEvent()</color>";
  // A failed load or an asset of another type gives null instead of stopping the test, so the
  // trouble shows up as a mismatch where the renderers are compared.
  engine::Material* FallenMaterial() {
    return dynamic_cast<engine::Material*>(
        scenes().content().LoadAsset("player/materials/fallen.asset.json").value_or(nullptr));
  }
};

struct TipCase {
  engine::Vector3 euler;
  bool fallen;
};

TEST_F(FallTest, TippedMeansPitchOrRollStrictlyBeyondTheAngle) {
  // Angles above 180 count as negative: 300 is -60, exactly on the limit and not tipped, while
  // 299.99 is -60.01 and is. 359 is only -1. The middle value, the heading, plays no part, so 170
  // there is no tip.
  const TipCase cases[] = {{{60.0f, 0.0f, 0.0f}, false},  {{300.0f, 0.0f, 0.0f}, false}, {{60.01f, 0.0f, 0.0f}, true},
                           {{299.99f, 0.0f, 0.0f}, true}, {{0.0f, 0.0f, 60.0f}, false},  {{0.0f, 0.0f, 60.01f}, true},
                           {{0.0f, 170.0f, 0.0f}, false}, {{180.0f, 0.0f, 0.0f}, true},  {{359.0f, 90.0f, 1.0f}, false}};
  for (const TipCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
    EXPECT_EQ(FallRules::IsTippedBeyond(c.euler, 60.0f), c.fallen);
  }
}

TEST_F(FallTest, ChairLyingTippedOnTheGroundFallsOnceAfterHalfASecond) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn({0.0f, 0.6f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  WcFallenDetectTenLevels& detector = *p.fallDetect;
  int falls = 0;
  detector.OnFallenEvent.AddListener([&] { ++falls; });
  // The count runs while the chair is tipped and its box touches the ground, and restarts on
  // any frame that is not both (the chair rocks on its side before it lies still).
  int tippedFrames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Rebuilds the detector's timer from its two flags after each frame: 12 tipped frames in a
        // row must read 0.2 s, and one frame without contact must bring it back to 0.
        tippedFrames = detector.itsFallen && detector.isGrounded ? tippedFrames + 1 : 0;
        EXPECT_NEAR(detector.seconds, static_cast<float>(tippedFrames) / 60.0f, 1e-4f);
        return falls > 0;
      },
      4.0));
  EXPECT_GT(detector.seconds, detector.secondsToCheck);
  // The event must come on the first frame past the limit, so the timer may exceed it by one frame
  // at most, with a little room for rounding.
  EXPECT_LE(detector.seconds, detector.secondsToCheck + 1.0f / 60.0f + 1e-4f);
  // The chair goes on lying there for twice the time a fall needs, so a detector that fired
  // repeatedly would be caught.
  RunFor(1.0);
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(log().Count(kFallLog), 1);
  EXPECT_TRUE(detector.hasTriggeredFall);
  // The chair's renderers take the fallen material.
  ASSERT_FALSE(p.allMeshRenderer.empty());
  // Compares pointers, so the renderers must share the one loaded material and not hold copies of
  // it.
  for (const auto& r : p.allMeshRenderer) EXPECT_EQ(r->sharedMaterial(), FallenMaterial());
  for (const auto& r : p.allSkinnedMeshRenderer) EXPECT_EQ(r->sharedMaterial(), FallenMaterial());
}

TEST_F(FallTest, TippedInTheAirOrOnHardNeverFallsByAngle) {
  // In the air: tipped but touching nothing.
  PlayerRefTenLevels& flying = Spawn({0.0f, 100.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  RunFor(1.0);
  EXPECT_FALSE(flying.fallDetect->hasTriggeredFall);
  EXPECT_EQ(flying.fallDetect->seconds, 0.0f);
  engine::DestroyImmediate(&flying.gameObject());

  // On Hard only the floor check ends the run.
  FlatGround();
  PlayerRefTenLevels& p = Spawn({0.0f, 0.6f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  p.fallDetect->difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Hard;
  // Six times the half second that would be enough on the ground without Hard.
  RunFor(3.0);
  EXPECT_FALSE(p.fallDetect->hasTriggeredFall);
  EXPECT_EQ(log().Count(kFallLog), 0);
}

TEST_F(FallTest, OnlyContactWithSomethingOtherThanThePlayerCountsAsGround) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Step(5);
  WcFallenDetectTenLevels& detector = *p.fallDetect;
  auto* ground = engine::FindGameObject("Ground")->GetComponent<engine::BoxCollider>();
  // The callbacks are called by hand with no step in between, so the physics cannot change the
  // flag between a call and its check.
  detector.OnTriggerStay(*ground);
  EXPECT_TRUE(detector.isGrounded);
  // The latest contact decides: touching the player's own collider clears the flag even though the
  // ground was reported just before.
  detector.OnTriggerStay(*p.pCollider);  // the player's own seat, on "VelnaRef"
  EXPECT_FALSE(detector.isGrounded);
  detector.OnTriggerStay(*ground);
  // An exit clears the flag too, even when the collider that left is the player's own.
  detector.OnTriggerExit(*p.pCollider);
  EXPECT_FALSE(detector.isGrounded);
}

TEST_F(FallTest, DroppingBelowTheFloorHeightFallsOnceWhateverTheState) {
  // A floor at the template's height -5: nothing under the chair until far below.
  Slab("Pit floor", {0.0f, -20.0f, 0.0f}, {50.0f, 1.0f, 50.0f});
  PlayerRefTenLevels& p = Spawn({0.0f, 2.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  // With the angle check off on Hard, the fall counted here can only come from the floor height.
  p.fallDetect->difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Hard;
  int falls = 0;
  p.fallDetect->OnFallenEvent.AddListener([&] { ++falls; });
  ASSERT_TRUE(RunUntil([&] { return falls > 0; }, 3.0));
  EXPECT_LT(p.fallDetect->transform().position().y, p.fallDetect->limboPosY + 0.1f);
  // After 7 m of falling the chair moves about 0.2 m a frame, so this window allows only the first
  // few frames below the floor height.
  EXPECT_GT(p.fallDetect->transform().position().y, p.fallDetect->limboPosY - 0.5f);
  RunFor(3.0);
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(log().Count(kFallLog), 1);
}

TEST_F(FallTest, FlightPeakStartsAtTheFirstAirborneFrame) {
  struct Frame {
    bool grounded;
    float height;
  };
  // Take-off from ground 10 m below zero, a hop of half a metre, landing where it left.
  const std::vector<Frame> hop = {{true, -10.0f}, {false, -9.8f}, {false, -9.5f}, {false, -9.7f}, {true, -10.0f}};
  FallRules::FlightPeak peak;
  float floorDistance = 0.0f;
  // Starting from false, the first grounded frame could pass for a landing; the single drop
  // expected below means it must not be reported as one.
  bool wasGrounded = false;
  std::vector<float> drops;
  float height = 0.0f;
  for (const Frame& f : hop) {
    height = f.height;
    // The callback must run before floorDistance is cleared: the peak of -9.5 less the landing
    // height of -10 gives 0.5, whereas a cleared 0 would give 10. A peak starting at zero would
    // give 10 as well.
    peak.Step(f.grounded, f.height, floorDistance, wasGrounded, [&] { drops.push_back(floorDistance - height); });
  }
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_FLOAT_EQ(drops[0], 0.5f);
  EXPECT_TRUE(wasGrounded);
  EXPECT_EQ(floorDistance, 0.0f);
}

TEST_F(FallTest, HardLandingRaisesFallImpactWithItsHeight) {
  struct Case {
    float dropFrom;  // metres above the standing height
    bool impact;
  };
  for (const Case c : {Case{4.0f, true}, Case{0.8f, false}}) {
    SCOPED_TRACE(c.dropFrom);
    log().Clear();
    engine::GameObject& ground = FlatGround("Untagged", -3.0f);
    // The ground lies at -3, so a drop measured from zero instead of from the ground would come
    // out wrong.
    PlayerRefTenLevels& p = Spawn({0.0f, -3.0f + kRideHeight + c.dropFrom, 0.0f});
    int impacts = 0;
    p.fallHeight->FallImpact.AddListener([&] { ++impacts; });
    ASSERT_TRUE(RunUntil([&] { return p.wcController->isGrounded; }, 3.0));
    // Gives the chair half a second to bounce and settle, which must not raise a second impact.
    Step(30);
    EXPECT_EQ(impacts, c.impact ? 1 : 0);
    int warnings = 0;
    for (const engine::LogEntry& e : log().entries) {
      if (e.level == engine::LogLevel::Warning && e.text.starts_with("<color=red>Queda. Altura: ")) {
        ++warnings;
        // The number follows the prefix directly, and the conversion stops at the first character
        // that does not belong to it.
        const float d = std::stof(e.text.substr(std::string("<color=red>Queda. Altura: ").size()));
        EXPECT_NEAR(d, c.dropFrom, 0.1f);
      }
    }
    EXPECT_EQ(warnings, c.impact ? 1 : 0);
    engine::DestroyImmediate(&p.gameObject());
    engine::DestroyImmediate(&ground);
  }
}

TEST_F(FallTest, GenericDetectorNamesTheReasonAndCanBeArmedAgain) {
  engine::GameObject& go = engine::CreateGameObject("Detector");
  go.transform().SetPosition({0.0f, -1.0f, 0.0f});
  auto& detector = go.AddComponent<DefaultFallenDetector>();
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "DefaultFallenDetector: BoxCollider não encontrado em Detector"));
  // Angles above 180 are cut to 180.
  detector.SetMaxFallAngle(200.0f);
  EXPECT_EQ(detector.MaxFallAngle(), 180.0f);
  int falls = 0;
  detector.SetupFallSystem(true, [&] { ++falls; });
  Step(3);
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(log().Count("<color=cyan>[DefaultFallenDetector]</color> <color=white>OnFallenEvent() - Reason: Limbo</color>"), 1);
  // The object still sits at the same height, so once armed again it falls on the next frame.
  detector.ForceReset();
  Step();
  EXPECT_EQ(falls, 2);
  // Removes the callback, so arming the detector again no longer reaches the counter.
  detector.CleanupEvents();
  detector.ForceReset();
  Step();
  EXPECT_EQ(falls, 2);
}

}  // namespace
}  // namespace player_test
