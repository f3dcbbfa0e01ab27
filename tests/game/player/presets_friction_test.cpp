// Presets on the controller and the friction component, and the wheels' friction by ground tag.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "player/camera/base_camera_controller.h"
#include "player_fixture.h"
#include "result_assertions.h"

namespace player_test {
namespace {

// Follows friction from its source to the wheels. A WheelChairDataPreset is applied to the
// controller and to the friction component; from then on the component picks a WheelFrictionData
// by the tag and slope of the ground and writes its curves to the wheels. Choices are compared by
// pointer, which works because loading the same asset path gives the same object as the one the
// preset refers to. Tests that loop over cases destroy the chair and then its ground in each
// round, because a second root would destroy itself and two grounds would overlap.
class PresetsFrictionTest : public PlayerTest {
 protected:
  BaseWcFrictionData& Friction(PlayerRefTenLevels& p) { return *p.fricctionPreset; }
  // Compares both curves by value, since the wheel holds curves and no link to the asset. Null
  // data counts as not worn, so an asset that failed to load fails the check instead of crashing
  // it.
  static bool Wears(const engine::WheelCollider& w, const WheelFrictionData* data) {
    return data != nullptr && w.forwardFriction() == data->GetForwardFrictionCurve() &&
           w.sidewaysFriction() == data->GetSidewaysFrictionCurve();
  }
  // Gives null when the load fails or the asset is of another type; the failed load is also
  // reported as a test failure.
  WheelFrictionData* Asset(const std::string& file) {
    const engine::Result<engine::DataAsset*> loaded = scenes().content().LoadAsset("player/friction/" + file);
    EXPECT_TRUE(testing_support::IsOk(loaded));
    return dynamic_cast<WheelFrictionData*>(loaded.value_or(nullptr));
  }
};

TEST_F(PresetsFrictionTest, ControllerPresetCopiesTheDrivingValuesAndSharesTheSpeedSetups) {
  FlatGround();
  // Spawned without a preset, so the values noted next are those of the template and its creation.
  PlayerRefTenLevels& p = Spawn({0.0f, kRideHeight, 0.0f}, engine::Quaternion::identity(), nullptr);
  BaseWheelchairController& c = *p.wcController;
  const float rpmCap = c.maxAllowedRPM, limit = c.currentSpeedLimit, torque = c.currentTorque;
  const bool automaticCom = p.rb->automaticCenterOfMass();

  // The controller goes on pointing to this preset and shares its speed setups, so it must stay
  // alive while they are read.
  auto preset = std::make_unique<WheelChairDataPreset>();
  preset->accelerationMode = AccelerationMode::frontWheels;
  preset->steerType = ESteerType::New;
  preset->handBrakeTorque = 1234.0f;
  preset->breakType = BrakeType::FrontAndRear;
  preset->decelerationSmoothSpeed = 7.0f;
  preset->skidMoveMode = SkidMoveMode::AddForce;
  preset->maxSpeedLimit = 3.5f;
  preset->turnSpeed = 9.0f;
  preset->targetCenterMass = {0.0f, 0.1f, -0.1f};
  preset->maxInclination = 33.0f;
  // The second round shows that applying the same preset again gives the same state and is not
  // skipped: the success line must appear twice.
  for (int round = 0; round < 2; ++round) {
    c.ApplyPreset(preset.get());
    EXPECT_EQ(c.accelerationMode, AccelerationMode::frontWheels);
    EXPECT_EQ(c.steerType, ESteerType::New);
    EXPECT_EQ(c.handBrakeTorque, 1234.0f);
    EXPECT_EQ(c.breakType, BrakeType::FrontAndRear);
    EXPECT_EQ(c.decelerationSmoothSpeed, 7.0f);
    EXPECT_EQ(c.skidMoveMode, SkidMoveMode::AddForce);
    EXPECT_EQ(c.maxSpeedLimit, 3.5f);
    EXPECT_EQ(c.turnSpeed, 9.0f);
    EXPECT_EQ(c.targetCenterMass, (engine::Vector3{0.0f, 0.1f, -0.1f}));
    EXPECT_EQ(c.maxInclination, 33.0f);
    EXPECT_EQ(c.forwardSpeed.get(), preset->forwardSpeed.get()) << "shared, not copied";
    EXPECT_EQ(c.reverseSpeed.get(), preset->reverseSpeed.get());
    EXPECT_EQ(c.CurrentPreset(), preset.get());
  }
  EXPECT_EQ(log().Count("Preset aplicado com sucesso!"), 2);
  // Untouched: the caps of creation, the direction now driven and the body.
  EXPECT_EQ(c.maxAllowedRPM, rpmCap);
  EXPECT_EQ(c.currentSpeedLimit, limit);
  EXPECT_EQ(c.currentTorque, torque);
  // The preset's targetCenterMass is only stored on the controller here; the body keeps its own
  // setting, unlike with a temporary preset.
  EXPECT_EQ(p.rb->automaticCenterOfMass(), automaticCom);

  c.ApplyPreset(nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Preset nulo! Nada foi aplicado."));
  // A null preset is refused before anything changes, so the earlier one stays current.
  EXPECT_EQ(c.CurrentPreset(), preset.get());
}

TEST_F(PresetsFrictionTest, TemporaryPresetSkipsTheModesAndSetsTheCentreOfMass) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  BaseWheelchairController& c = *p.wcController;
  WheelChairDataPreset* easy = c.CurrentPreset();
  ASSERT_NE(easy, nullptr);

  std::shared_ptr<TempWheelChairDataPreset> temp = c.GetCurrentPresetAsTemp();
  // The temporary preset points to the controller's own speed setup, so editing that setup through
  // it would change the controller as well.
  EXPECT_EQ(temp->forwardSpeed.get(), c.forwardSpeed.get());
  EXPECT_EQ(temp->wheelsFricctionAndSpring.defaultFriction.get(), easy->wheelsFricctionAndSpring.defaultFriction.get());
  EXPECT_EQ(temp->desacelerationTorque, c.desacelerationTorque);

  temp->defaultCenterMass = {0.0f, -0.2f, 0.0f};
  temp->handBrakeTorque = 500.0f;
  // Changed after the temporary preset was taken: if the mode were applied along with the rest,
  // this value would be lost.
  c.accelerationMode = AccelerationMode::allWheels;
  c.ApplyTempPreset(temp.get());
  EXPECT_EQ(c.handBrakeTorque, 500.0f);
  EXPECT_EQ(c.accelerationMode, AccelerationMode::allWheels);
  // The temporary values lie on top of the current preset, which remains the one the controller
  // reports.
  EXPECT_EQ(c.CurrentPreset(), easy);
  // Here the centre of mass does reach the body, taken from defaultCenterMass.
  EXPECT_EQ(p.rb->centerOfMass(), (engine::Vector3{0.0f, -0.2f, 0.0f}));
  EXPECT_TRUE(log().Has(engine::LogLevel::Info, "TempPreset aplicado com sucesso!"));

  c.ApplyTempPreset(nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "TempPreset nulo! Nada foi aplicado."));
}

TEST_F(PresetsFrictionTest, FrictionPresetRefillsTheSetupsAndSetsTheSprings) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn({0.0f, kRideHeight, 0.0f}, engine::Quaternion::identity(), nullptr);
  BaseWcFrictionData& f = Friction(p);
  // Emptied first, so the three entries found afterwards, with their tags and flags, can only have
  // been put there by ApplyPreset.
  f.frictionDatas.clear();
  auto preset = std::make_unique<WheelChairDataPreset>();
  WheelsFricctionAndSpringData& d = preset->wheelsFricctionAndSpring;
  d.defaultFriction = Asset("hard_default.asset.json");
  d.hightSlopesFricction = Asset("high_slopes.asset.json");
  d.slope = 30.0f;
  d.noFricction = Asset("low_friction.asset.json");
  d.lowFricction = Asset("no_friction.asset.json");
  d.hightFricction = Asset("high_friction.asset.json");
  preset->frontSuspensionSpring = 30000.0f;
  preset->rearSuspensionDamper = 2100.0f;
  f.ApplyPreset(preset.get());

  EXPECT_EQ(f.defaultFriction.get(), d.defaultFriction.get());
  EXPECT_EQ(f.hightSlopesFricction.get(), d.hightSlopesFricction.get());
  EXPECT_EQ(f.slope, 30.0f);
  ASSERT_EQ(f.frictionDatas.size(), 3u);
  // The data is the preset's; the tags and skid flags stay as the template authored them.
  const std::pair<std::string, bool> authored[] = {{"NoFriction", true}, {"LowFriction", false}, {"HighFriction", false}};
  // In the same order as the authored tags, because the loop matches the two lists by index.
  const WheelFrictionData* data[] = {d.noFricction.get(), d.lowFricction.get(), d.hightFricction.get()};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(f.frictionDatas[i].tag, authored[i].first);
    EXPECT_EQ(f.frictionDatas[i].movePlayer, authored[i].second);
    EXPECT_EQ(f.frictionDatas[i].data.get(), data[i]);
  }
  const BaseWheelchairController& c = *p.wcController;
  // Front and rear wheels are checked against their own getters, so swapped axles would show.
  EXPECT_EQ(c.wheels.wheelFL->suspensionSpring(), preset->GetFrontSuspensionSpring());
  EXPECT_EQ(c.wheels.wheelFR->suspensionSpring(), preset->GetFrontSuspensionSpring());
  EXPECT_EQ(c.wheels.wheelRL->suspensionSpring(), preset->GetRearSuspensionSpring());
  EXPECT_EQ(c.wheels.wheelRR->suspensionSpring(), preset->GetRearSuspensionSpring());
  // Ties the wheel to the number set above; the comparisons before it would also pass if getter
  // and wheel shared a wrong value.
  EXPECT_EQ(c.wheels.wheelFL->suspensionSpring().spring, 30000.0f);
}

struct TagCase {
  const char* groundTag;
  const char* asset;  // the friction the wheels wear
};

TEST_F(PresetsFrictionTest, WheelsWearTheFrictionOfTheGroundTag) {
  const TagCase cases[] = {{"Untagged", "easy_default.asset.json"},
                           {"LowFriction", "low_friction.asset.json"},
                           {"HighFriction", "high_friction.asset.json"},
                           {"Grass", "easy_default.asset.json"},  // no setup has it
                           {"lowfriction", "easy_default.asset.json"}};  // tags compare exactly
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.groundTag);
    engine::GameObject& ground = FlatGround(c.groundTag);
    PlayerRefTenLevels& p = Spawn();
    // Gives the wheels time to reach the ground and the component time to read its tag.
    Step(5);
    EXPECT_EQ(Friction(p).getCurrentGroundTag, c.groundTag);
    EXPECT_EQ(Friction(p).currentFrictionData.get(), Asset(c.asset));
    // The chosen asset alone is not enough: its curves must have arrived on each wheel.
    for (engine::WheelCollider* w : p.wcController->wheels.GetWheelsList()) EXPECT_TRUE(Wears(*w, Asset(c.asset)));
    // The chair goes first and at once, so the next round's Spawn becomes the instance instead of
    // a duplicate.
    engine::DestroyImmediate(&p.gameObject());
    engine::DestroyImmediate(&ground);
  }
  // This line is logged for a frame that finds no ground, so none may appear over all five
  // grounds.
  EXPECT_EQ(log().Count("NÃO Acertou: "), 0);
}

TEST_F(PresetsFrictionTest, NoGroundBelowReadsUntaggedEveryFrame) {
  PlayerRefTenLevels& p = Spawn({0.0f, 50.0f, 0.0f});
  Step(10);
  EXPECT_EQ(Friction(p).getCurrentGroundTag, "Untagged");
  // One line for each of the ten steps: the miss is reported anew each time and not just once.
  EXPECT_EQ(log().Count("NÃO Acertou: "), 10);
  EXPECT_EQ(Friction(p).currentFrictionData.get(), Asset("easy_default.asset.json"));
}

TEST_F(PresetsFrictionTest, FrictionIsWrittenOnlyWhenTheChoiceChanges) {
  FlatGround();
  // Lies flush with the ground and covers z 3 to 5, so the chair starts on untagged ground and has
  // to drive onto the patch.
  Slab("Patch", {0.0f, 0.0f, 4.0f}, {6.0f, 0.2f, 2.0f}, 0.0f, "LowFriction");
  PlayerRefTenLevels& p = Spawn();
  Step(5);
  engine::WheelCollider& rl = *p.wcController->wheels.wheelRL;
  // Set by hand behind the component's back; if the component wrote its friction on each step,
  // these values would be gone after the next one.
  const engine::WheelFrictionCurve marked{0.11f, 0.22f, 0.33f, 0.44f, 0.55f};
  rl.set_forwardFriction(marked);
  Step(10);
  EXPECT_EQ(rl.forwardFriction(), marked) << "the same friction is not written again";
  Hold("<Keyboard>/w");
  ASSERT_TRUE(RunUntil([&] { return Friction(p).getCurrentGroundTag == "LowFriction"; }, 3.0));
  // The tag changes the choice, so the curves are written again and the hand-set values give way.
  EXPECT_TRUE(Wears(rl, Asset("low_friction.asset.json")));
}

TEST_F(PresetsFrictionTest, SteepGroundSwapsOnlyTheDefaultAndHighFrictionAboveTheSlope) {
  struct Case {
    float degrees;
    const char* tag;
    bool thresholdAtMeasured;  // the component's slope set to the measured slope itself
    const char* expected;
  };
  // With the threshold at 45 degrees, 45.1 swaps the default and high friction for the slope
  // friction and 44.9 does not. Low friction keeps its own asset even on the steep ramp.
  const Case cases[] = {{45.1f, "Untagged", false, "high_slopes.asset.json"},
                        {45.1f, "HighFriction", false, "high_slopes.asset.json"},
                        {45.1f, "LowFriction", false, "low_friction.asset.json"},
                        {30.0f, "Untagged", true, "easy_default.asset.json"},
                        {44.9f, "Untagged", false, "easy_default.asset.json"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " " << c.tag);
    engine::GameObject& ramp = Slab("Ramp", {}, {40.0f, 1.0f, 400.0f}, -c.degrees, c.tag);
    const engine::Quaternion rotation = engine::Quaternion::Euler(-c.degrees, 0.0f, 0.0f);
    // The same placement as SpawnOnRamp, half a metre off the surface along its normal and facing
    // uphill; the ramp is built here because it needs a tag.
    PlayerRefTenLevels& p = Spawn(rotation * engine::Vector3{0.0f, kRideHeight, 0.0f}, rotation);
    // The cases around 45 degrees only make sense if the applied preset brings this threshold.
    ASSERT_EQ(Friction(p).slope, 45.0f);
    Step(5);  // the wheels reach the ground, then the slope is read
    if (c.thresholdAtMeasured) {
      // Uses the slope as measured, not the nominal 30, so the two are exactly equal. The default
      // must stay, which shows that the swap needs a slope strictly above the threshold.
      Friction(p).slope = p.wcController->getCurrentSlope;
      Step();
    }
    EXPECT_EQ(Friction(p).currentFrictionData.get(), Asset(c.expected));
    engine::DestroyImmediate(&p.gameObject());
    engine::DestroyImmediate(&ramp);
  }
}

TEST_F(PresetsFrictionTest, SpeedLimitedGroundCapsTheSpeedInMetresPerSecond) {
  for (const bool limit : {true, false}) {
    SCOPED_TRACE(limit);
    // Each round counts its own lines; without this the unlimited round would still see those of
    // the limited one.
    log().Clear();
    engine::GameObject& ground = FlatGround("SpeedLimited");
    PlayerRefTenLevels& p = Spawn();
    Friction(p).limitSpeed = limit;
    ASSERT_EQ(Friction(p).maxSpeedLimit, 2.0f);
    Hold("<Keyboard>/w");
    RunFor(3.0);
    if (limit) {
      // 2 m/s is 7.2 km/h, and with the margin the chair must stay below 7.5; without the limit it
      // passes 12 in the same time.
      EXPECT_LT(SpeedKmh(p), 2.0f * 3.6f + 0.3f);
      // The line repeats while the limit is at work, so three seconds of driving leave far more
      // than one.
      EXPECT_GT(log().Count("Speed Limited"), 100);
    } else {
      EXPECT_GT(SpeedKmh(p), 12.0f);
      EXPECT_EQ(log().Count("Speed Limited"), 0);
    }
    // The virtual keyboard outlives the chair, so a key left down would already drive the next
    // round's chair while it spawns.
    Let("<Keyboard>/w");
    engine::DestroyImmediate(&p.gameObject());
    engine::DestroyImmediate(&ground);
  }
}

TEST_F(PresetsFrictionTest, GroundThatAsksForItMakesTheChairSkidAlongTheCamera) {
  FlatGround("NoFriction");
  PlayerRefTenLevels& p = Spawn();
  Step(10);
  // Turn the player's own camera a quarter to the right with the mouse (local look factor 0.2:
  // 450 px are 90 degrees), so it looks along +X and its right axis is -Z.
  input().SetValue("<Mouse>/delta", engine::Vector2{450.0f, 0.0f});
  Step(2);
  const engine::Camera& camera = *p.camController->MainCamera();
  // The direction checks below hold only if the camera has really turned, so the test stops here
  // otherwise.
  ASSERT_NEAR(camera.transform().right().z, -1.0f, 0.05f);
  const engine::Vector3 start = p.transform().position();
  Hold("<Keyboard>/a");  // left along the camera's right axis: toward +Z
  RunFor(1.0);
  const engine::Vector3 moved = p.transform().position() - start;
  // The chair still faces +Z, so its own left would be -X. Moving toward +Z with hardly any x
  // shows that the camera's axes set the direction.
  EXPECT_GT(moved.z, 0.5f);
  EXPECT_LT(std::fabs(moved.x), 0.2f);
}

TEST_F(PresetsFrictionTest, ALostControllerIsReportedOnceAndTheFrictionSkipped) {
  FlatGround("NoFriction");  // its setup moves the player, so the physics step asks for the controller too
  PlayerRefTenLevels& p = Spawn();
  Step(5);
  // Only the controller goes; the root and the friction component live on and have to cope with a
  // reference that now reads null.
  engine::DestroyImmediate(p.wcController.get());
  ASSERT_EQ(p.wcController.get(), nullptr);
  Step(10);
  const std::vector<std::string> texts = log().Texts();
  // Ten further steps keep meeting the missing controller, yet the message may appear only once,
  // so the report must be remembered between frames.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("player ou wcController perdido") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace player_test
