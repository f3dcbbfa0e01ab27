// The camera rig: which virtual camera is live, where the third-person body puts the camera,
// when the driver moves it (after LateUpdate, cut first, damped after, still at time scale 0),
// blends between shots, and the camera's view of the world.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera_rig.h"
#include "engine/core.h"
#include "engine/core/drawn_poses.h"
#include "runtime_fixture.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Moves its object late in the frame, after the rig driver was created.
class LateMover : public engine::Behaviour {
 public:
  Vector3 step;
  void LateUpdate() override { transform().SetPosition(transform().position() + step); }
};

class CameraRigTest : public testing_support::RuntimeTest {
 protected:
  CameraRigTest() {
    engine::RegisterCameraTypes();
    engine::GameObject& go = engine::CreateGameObject("Main Camera");
    go.set_tag("MainCamera");
    camera = &go.AddComponent<engine::Camera>();
    driver = &go.AddComponent<engine::CameraRigDriver>();
    driver->defaultBlend.style = engine::CameraBlendStyle::Cut;
    target = &engine::CreateGameObject("Target").transform();
  }

  // A virtual camera with a third-person body following `target`.
  engine::VirtualCamera& FollowCamera(const char* name, int priority, float distance = 4.0f) {
    engine::GameObject& go = engine::CreateGameObject(name);
    auto& vcam = go.AddComponent<engine::VirtualCamera>();
    vcam.priority = priority;
    vcam.follow = target;
    go.AddComponent<engine::ThirdPersonFollow>().cameraDistance = distance;
    return vcam;
  }
  // A virtual camera standing where its object stands.
  engine::VirtualCamera& StillCamera(const char* name, int priority, Vector3 position) {
    engine::GameObject& go = engine::CreateGameObject(name);
    go.transform().SetPosition(position);
    auto& vcam = go.AddComponent<engine::VirtualCamera>();
    vcam.priority = priority;
    return vcam;
  }

  engine::Camera* camera = nullptr;
  engine::CameraRigDriver* driver = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndTheLatestEnabledWinsATie) {
  engine::VirtualCamera& a = StillCamera("A", 10, {1, 0, 0});
  engine::VirtualCamera& b = StillCamera("B", 10, {2, 0, 0});
  engine::VirtualCamera& c = StillCamera("C", 5, {3, 0, 0});
  Step();
  EXPECT_EQ(driver->ActiveVirtualCamera(), &b);
  EXPECT_TRUE(b.IsLive());
  EXPECT_FALSE(a.IsLive());
  ExpectNear(camera->transform().position(), {2, 0, 0});

  a.set_enabled(false);
  a.set_enabled(true);  // enabled again: now the most recent of the tie
  Step();
  EXPECT_EQ(driver->ActiveVirtualCamera(), &a);

  c.priority = 30;
  Step();
  EXPECT_EQ(driver->ActiveVirtualCamera(), &c);
  c.gameObject().SetActive(false);
  b.lens.fieldOfView = 35.0f;
  a.set_enabled(false);
  Step();
  EXPECT_EQ(driver->ActiveVirtualCamera(), &b);
  EXPECT_EQ(camera->fieldOfView, 35.0f);
  ExpectNear(camera->transform().position(), {2, 0, 0});
}

TEST_F(CameraRigTest, TheThirdPersonBodySitsOnAnArmBehindTheTargetAndLooksItsWay) {
  engine::VirtualCamera& vcam = FollowCamera("Follow", 10, 4.0f);
  auto& body = *vcam.GetComponent<engine::ThirdPersonFollow>();
  body.shoulderOffset = {1.0f, 0.5f, 0.0f};
  body.verticalArmLength = 0.25f;
  target->SetPositionAndRotation({10, 1, 0}, engine::Quaternion::Euler(0, 90, 0));  // facing +X

  struct Case {
    float side;
    Vector3 expected;
  };
  // Facing +X: the target's right is -Z, up is +Y, back is -X.
  for (const Case& c : {Case{1.0f, {6, 1.75f, -1}}, Case{0.0f, {6, 1.75f, 1}}, Case{0.5f, {6, 1.75f, 0}}}) {
    body.cameraSide = c.side;
    Step();
    ExpectNear(camera->transform().position(), c.expected);
    ExpectNear(camera->transform().forward(), {1, 0, 0});
  }

  // A look-at target turns the camera toward it.
  engine::Transform& look = engine::CreateGameObject("Look").transform();
  look.SetPosition({6, 1.75f, 10});
  vcam.lookAt = &look;
  Step();
  ExpectNear(camera->transform().forward(), {0, 0, 1});
}

TEST_F(CameraRigTest, TheDriverMovesAfterEveryLateUpdateCutsFirstAndDampsAfter) {
  engine::VirtualCamera& vcam = FollowCamera("Follow", 10, 0.0f);
  vcam.GetComponent<engine::ThirdPersonFollow>()->damping = {0.0f, 0.0f, 1.0f};
  auto& mover = target->gameObject().AddComponent<LateMover>();
  mover.step = {0, 0, 10};
  // The first frame lands on the target where LateUpdate left it, damping or not.
  Step();
  ExpectNear(camera->transform().position(), {0, 0, 10});
  // From the second frame the forward axis lags: 1 s to cover 99 % of a step.
  Step();
  const float share = 1.0f - std::exp(-std::log(100.0f) / 60.0f);
  ExpectNear(camera->transform().position(), {0, 0, 10 + 10 * share}, 1e-3f);
  // A new damping acts from the next frame: none follows at once.
  vcam.GetComponent<engine::ThirdPersonFollow>()->damping = {0.0f, 0.0f, 0.0f};
  Step();
  ExpectNear(camera->transform().position(), {0, 0, 30});
}

TEST_F(CameraRigTest, ACameraWhoseBodyIsDestroyedStandsWhereItsObjectIs) {
  engine::VirtualCamera& vcam = FollowCamera("Follow", 10);
  target->SetPosition({0, 0, 8});
  Step();
  ExpectNear(camera->transform().position(), {0, 0, 4});
  engine::DestroyImmediate(vcam.GetComponent<engine::ThirdPersonFollow>());
  vcam.transform().SetPosition({7, 0, 0});
  Step();
  ExpectNear(camera->transform().position(), {7, 0, 0});
}

TEST_F(CameraRigTest, AFrameTimeOfZeroMovesNothingOnceTheCameraIsPlaced) {
  FollowCamera("Follow", 10);
  target->SetPosition({0, 0, 8});
  engine::Time::SetTimeScale(0.0f);
  Step();  // the first placement is a cut, even in a paused frame
  ExpectNear(camera->transform().position(), {0, 0, 4});
  target->SetPosition({5, 0, 8});
  Step(3);
  ExpectNear(camera->transform().position(), {0, 0, 4});
  engine::Time::SetTimeScale(1.0f);
  Step();
  ExpectNear(camera->transform().position(), {5, 0, 4});
}

TEST_F(CameraRigTest, ANewLiveCameraBlendsFromWhereTheCameraWas) {
  driver->defaultBlend = {engine::CameraBlendStyle::Linear, 0.5f};
  StillCamera("Left", 10, {0, 0, 0}).lens.fieldOfView = 40.0f;
  engine::VirtualCamera& right = StillCamera("Right", 5, {10, 0, 0});
  right.lens.fieldOfView = 80.0f;
  Step();
  right.priority = 20;
  Step(15);  // a quarter of a second: halfway
  EXPECT_TRUE(driver->IsBlending());
  ExpectNear(camera->transform().position(), {5, 0, 0}, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-2f);
  Step(16);
  EXPECT_FALSE(driver->IsBlending());
  ExpectNear(camera->transform().position(), {10, 0, 0});
  EXPECT_EQ(camera->fieldOfView, 80.0f);
}

// Draws one transform (and what hangs under it) half a metre further along +X than it is.
class AheadSource : public engine::DrawnPoseSource {
 public:
  const engine::Transform* ahead = nullptr;
  std::optional<engine::Pose> DrawnMove(const engine::Transform& t) const override {
    if (&t != ahead) return std::nullopt;
    return engine::Pose{{0.5f, 0, 0}, engine::Quaternion::identity()};
  }
};

TEST_F(CameraRigTest, ThePictureFollowsTheTargetWhereItIsDrawnAndGameCodeSeesWhereItIs) {
  AheadSource source;
  source.ahead = target;
  engine::DrawnPoses::Current().SetSource(&source);
  engine::Camera::WantDrawnShots(runtime());
  engine::VirtualCamera& follow = FollowCamera("Follow", 10, 4.0f);
  follow.GetComponent<engine::ThirdPersonFollow>()->damping = {0.5f, 0.5f, 1.0f};
  auto& mover = target->gameObject().AddComponent<LateMover>();
  mover.step = {0.2f, 0, 0.3f};
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    // The damped shot keeps its offset from the game's camera: the target's drawn lead.
    const engine::Pose shot = camera->DrawnPose();
    ExpectNear(shot.position - camera->transform().position(), {0.5f, 0, 0});
    EXPECT_EQ(shot.rotation, camera->transform().rotation());
  }
  // A still camera riding on the drawn target is drawn moved with it; one a script moved after
  // the rig, where the script put it.
  engine::VirtualCamera& still = StillCamera("Rider", 20, {0, 0, 0});
  still.transform().SetParent(target, false);
  Step();
  ExpectNear(camera->DrawnPose().position, still.transform().position() + Vector3{0.5f, 0, 0});
  camera->transform().SetPosition({9, 9, 9});
  ExpectNear(camera->DrawnPose().position, {9, 9, 9});
  engine::DrawnPoses::Current().SetSource(nullptr);
}

TEST_F(CameraRigTest, NoShotIsDrawnUntilAskedAndTheFirstOneLandsOnTheDrawnTarget) {
  AheadSource source;
  source.ahead = target;
  engine::DrawnPoses::Current().SetSource(&source);
  engine::VirtualCamera& follow = FollowCamera("Follow", 10, 4.0f);
  follow.GetComponent<engine::ThirdPersonFollow>()->damping = {0.5f, 0.5f, 1.0f};
  target->gameObject().AddComponent<LateMover>().step = {0.2f, 0, 0.3f};
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_EQ(camera->DrawnPose().position, camera->transform().position());
  }
  // The drawn track starts now, with no history from the frames before: a cut.
  engine::Camera::WantDrawnShots(runtime());
  Step();
  ExpectNear(camera->DrawnPose().position, target->position() + Vector3{0.5f, 0, -4.0f});
  EXPECT_GT((camera->DrawnPose().position - camera->transform().position()).magnitude(), 0.6f);
  engine::DrawnPoses::Current().SetSource(nullptr);
}

TEST_F(CameraRigTest, AManualDriverMovesOnlyWhenAsked) {
  driver->updateMethod = engine::RigUpdateMethod::Manual;
  StillCamera("Shot", 10, {3, 0, 0});
  Step();
  ExpectNear(camera->transform().position(), {0, 0, 0});
  driver->ManualUpdate();
  ExpectNear(camera->transform().position(), {3, 0, 0});
}

TEST_F(CameraRigTest, ADriverWithoutACameraSaysSoOnce) {
  engine::GameObject& go = engine::CreateGameObject("Lonely");
  go.AddComponent<engine::CameraRigDriver>();
  StillCamera("Shot", 10, {3, 0, 0});
  Step(3);
  EXPECT_EQ(log().Count("CameraRigDriver on 'Lonely' has no Camera on its object: it moves nothing"), 1);
}

TEST_F(CameraRigTest, TheMainCameraProjectsWhatItSees) {
  EXPECT_EQ(engine::Camera::main(), camera);
  camera->transform().SetPositionAndRotation({0, 0, 0}, engine::Quaternion::identity());
  camera->fieldOfView = 90.0f;  // tan(45) = 1: the picture's top edge is as high as it is far
  camera->aspect = 2.0f;
  ExpectNear(camera->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5});
  ExpectNear(camera->WorldToViewportPoint({20, 5, 10}), {1.0f, 0.75f, 10});
  EXPECT_TRUE(camera->IsInView({0, 0, 5}));
  EXPECT_FALSE(camera->IsInView({0, 0, -5}));          // behind
  EXPECT_FALSE(camera->IsInView({0, 0, 0.1f}));        // nearer than the near plane
  EXPECT_FALSE(camera->IsInView({0, 11, 10}));         // above the picture
  EXPECT_FALSE(camera->IsInView({0, 0, 2000}));        // beyond the far plane
  camera->set_enabled(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
