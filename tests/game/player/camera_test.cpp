// The player camera on the shipped template: the orbit behind the chair, zoom within its
// limits, look scaled by the device's sensitivity, the first-person view at the rider's head, and
// the view and distance kept in the default save file from one run to the next.
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/manager/modular_game_manager.h"
#include "engine/camera/camera_rig.h"
#include "engine/save/save_package.h"
#include "player/camera/cam_controller_ten_levels.h"
#include "player_fixture.h"

namespace player_test {
namespace {

using Mode = ECameraMode;

CamControllerTenLevels& CameraOf(PlayerRefTenLevels& p) { return dynamic_cast<CamControllerTenLevels&>(*p.camController); }

class CameraTest : public PlayerTest {
 protected:
  // The chair on flat ground, its camera through its first frame.
  CamControllerTenLevels& SpawnCamera() {
    FlatGround();
    player = &Spawn();
    Step();
    return CameraOf(*player);
  }
  void Look(engine::Vector2 delta) {
    input().SetValue("<Mouse>/delta", delta);
    Step();
  }
  void ToggleView() {
    Hold("<Keyboard>/c");
    Step();
    Let("<Keyboard>/c");
    Step();
  }
  const engine::Camera& MainCamera() { return *player->camController->MainCamera(); }
  PlayerRefTenLevels* player = nullptr;
};

TEST_F(CameraTest, TheOrbitStartsBehindTheChairLookingDownAndKeepsItInView) {
  CamControllerTenLevels& camera = SpawnCamera();
  EXPECT_EQ(camera.CurrentMode(), Mode::ThirdPerson);
  EXPECT_EQ(camera.TargetPitch(), 20.0f);  // the start rotation: 20 degrees down
  EXPECT_EQ(camera.CurrentCamDistance(), 4.5f);
  EXPECT_TRUE(camera.VirtualCamera()->IsLive());
  EXPECT_EQ(MainCamera().fieldOfView, 60.0f);
  const engine::Vector3 chair = player->transform().position();
  EXPECT_LT(MainCamera().transform().position().z, chair.z - 3.0f);
  EXPECT_GT(MainCamera().transform().position().y, chair.y + 1.0f);
  EXPECT_TRUE(MainCamera().IsInView(chair));
  // The rig lands on the chair in the first frame; the follow damping applies from the second.
  Step();
  EXPECT_EQ(camera.ThirdPersonFollow()->damping, camera.OriginalDamping());

  Hold("<Keyboard>/w");
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    ASSERT_TRUE(MainCamera().IsInView(player->transform().position())) << frame;
  }
  EXPECT_GT(player->transform().position().z, chair.z + 2.0f);
  EXPECT_LT(MainCamera().transform().position().z, player->transform().position().z - 2.5f);
}

TEST_F(CameraTest, ZoomStaysWithinItsLimits) {
  CamControllerTenLevels& camera = SpawnCamera();
  struct Case {
    float scroll;  // detents per frame, up is closer
    float limit;
  };
  for (const Case& c : {Case{-3.0f, 10.0f}, Case{3.0f, 3.0f}}) {
    for (int frame = 0; frame < 120; ++frame) {
      input().SetValue("<Mouse>/scroll", engine::Vector2{0.0f, c.scroll});
      Step();
      ASSERT_GE(camera.CurrentCamDistance(), 3.0f);
      ASSERT_LE(camera.CurrentCamDistance(), 10.0f);
    }
    EXPECT_NEAR(camera.CurrentCamDistance(), c.limit, 1e-3f) << c.scroll;
    EXPECT_EQ(camera.ThirdPersonFollow()->cameraDistance, camera.CurrentCamDistance());
  }
  // In first person the zoom rests.
  ToggleView();
  const float distance = camera.CurrentCamDistance();
  input().SetValue("<Mouse>/scroll", engine::Vector2{0.0f, -3.0f});
  Step(5);
  EXPECT_EQ(camera.CurrentCamDistance(), distance);
}

TEST_F(CameraTest, AStoredDistanceOutsideTheRangeIsDrawnIntoIt) {
  ASSERT_TRUE(package().Save(CamControllerTenLevels::kDistanceKey, 12.0f).ok());
  CamControllerTenLevels& camera = SpawnCamera();
  float last = camera.CurrentCamDistance();
  EXPECT_GT(last, 10.0f);
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    ASSERT_LE(camera.CurrentCamDistance(), last);
    ASSERT_GE(camera.CurrentCamDistance(), 10.0f);
    last = camera.CurrentCamDistance();
  }
  EXPECT_NEAR(last, 10.0f, 1e-3f);
}

TEST_F(CameraTest, AStoredDistanceThatIsNotANumberFallsBackToTheDefault) {
  // A NaN written by a JSON writer comes out as null.
  ASSERT_TRUE(package().Save(CamControllerTenLevels::kDistanceKey, 6.0f).ok());
  const std::filesystem::path file = dataFolder() / "saves" / "SaveFile.kvq";
  engine::Json root = engine::Json::parse(std::ifstream(file));
  root[CamControllerTenLevels::kDistanceKey]["value"] = nullptr;
  std::ofstream(file) << root.dump(2);
  CamControllerTenLevels& camera = SpawnCamera();
  EXPECT_EQ(camera.CurrentCamDistance(), 4.5f);
  EXPECT_EQ(player->camController->ThirdPersonFollow()->cameraDistance, 4.5f);
}

TEST_F(CameraTest, AnUnknownStoredViewAndACameraThatNeverStartedLoseNothing) {
  ASSERT_TRUE(package().Save(CamControllerTenLevels::kModeKey, static_cast<ECameraMode>(7)).ok());
  ASSERT_TRUE(package().Save(CamControllerTenLevels::kDistanceKey, 8.0f).ok());
  FlatGround();
  // Gone in the frame it came: it never read the stored view, so it writes nothing.
  engine::DestroyImmediate(&Spawn().gameObject());
  EXPECT_EQ(package().Load<float>(CamControllerTenLevels::kDistanceKey).value(), 8.0f);
  player = &Spawn();
  Step();
  EXPECT_EQ(CameraOf(*player).CurrentMode(), Mode::ThirdPerson);
  EXPECT_TRUE(CameraOf(*player).VirtualCamera()->IsLive());
  EXPECT_EQ(CameraOf(*player).TargetPitch(), 20.0f);
  EXPECT_TRUE(log().HasText("CamControllerTenLevels: 'CamFpsModeTenLevels' guarda um modo de câmera desconhecido (7); "
                            "usando ThirdPerson."));
}

TEST_F(CameraTest, LookIsScaledByTheSensitivityOfTheDeviceThatDrivesIt) {
  CamControllerTenLevels& camera = SpawnCamera();
  // Without a game manager the local factors (0.2) hold, and a look shorter than 0.1 is ignored.
  float before = camera.TargetYaw();
  Look({10.0f, 0.0f});
  EXPECT_NEAR(camera.TargetYaw() - before, 2.0f, 1e-4f);
  before = camera.TargetYaw();
  Look({0.45f, 0.0f});
  EXPECT_EQ(camera.TargetYaw(), before);

  auto& gm = engine::CreateGameObject("GameManager").AddComponent<GameManager::ModularGameManager>();
  gm.ControllerManager().SetMouseSensitivity(0.5f);
  gm.ControllerManager().SetGamepadSensitivity(0.25f);
  gm.ControllerManager().SetMobileSensitivity(0.75f);
  struct Case {
    const char* control;
    engine::Vector2 value;
    GameManager::EPlatform platform;
    float yawPerFrame;  // degrees
  };
  for (const Case& c : {
           Case{"<Mouse>/delta", {10.0f, 0.0f}, GameManager::EPlatform::Pc, 5.0f},
           Case{"<Gamepad>/rightStick", {1.0f, 0.0f}, GameManager::EPlatform::Pc, 0.25f * 500.0f / 60.0f},
           Case{"<Touchscreen>/delta", {8.0f, 0.0f}, GameManager::EPlatform::Mobile, 6.0f},
       }) {
    gm.currentPlatform = c.platform;
    before = camera.TargetYaw();
    input().SetValue(c.control, c.value);
    Step();
    EXPECT_NEAR(camera.TargetYaw() - before, c.yawPerFrame, 1e-3f) << c.control;
    input().SetValue(c.control, engine::Vector2{});
    Step();
  }
  EXPECT_TRUE(log().HasText("Mobile Input: (8.00, 0.00)"));
}

TEST_F(CameraTest, TheFirstPersonViewTurnsThePivotWithinItsLimitsAndHandsThePitchBack) {
  CamControllerTenLevels& camera = SpawnCamera();
  engine::Transform& pivot = *camera.firstPersonPivot;
  const engine::Vector3 origin = pivot.localPosition();
  ToggleView();
  EXPECT_EQ(camera.CurrentMode(), Mode::FirstPerson);
  EXPECT_TRUE(camera.firstPersonCamera->IsLive());
  EXPECT_EQ(camera.fpsLocalPitch, 20.0f);  // carried over from the orbit
  Look({1000.0f, -350.0f});                // 200 degrees right, 70 down
  EXPECT_EQ(camera.fpsLocalYaw, 90.0f);
  EXPECT_EQ(camera.fpsLocalPitch, 80.0f);
  const engine::Vector3 shifted = pivot.localPosition() - origin;  // the offset (0, 0, 0.1) turned right
  EXPECT_NEAR(shifted.x, 0.1f, 1e-5f);
  EXPECT_NEAR(shifted.z, 0.0f, 1e-5f);
  RunFor(1.0);  // past the blend
  EXPECT_LT(engine::Vector3::Distance(MainCamera().transform().position(), pivot.position()), 1e-4f);
  EXPECT_EQ(MainCamera().fieldOfView, camera.firstPersonCamera->lens.fieldOfView);

  ToggleView();
  EXPECT_EQ(camera.CurrentMode(), Mode::ThirdPerson);
  EXPECT_TRUE(camera.VirtualCamera()->IsLive());
  EXPECT_EQ(camera.TargetPitch(), 45.0f);  // 80 clamped to the orbit's range
  EXPECT_EQ(pivot.localRotation(), engine::Quaternion::identity());
}

// Two runs of the game, one after the other, on one data folder.
class CameraRunsTest : public ::testing::Test {
 protected:
  CameraRunsTest() : package_(SaveSettingsIn(folder_.path())) {}

  // One run: a fresh runtime with the chair on flat ground; `play` drives it, then the run ends.
  void Run(const std::function<void(CamControllerTenLevels&, engine::HeadlessDriver&)>& play) {
    engine::ResetStatics();
    GameManager::SaveManager::UseSavePackage(&package_);
    {
      engine::Runtime runtime;
      engine::HeadlessDriver driver(runtime);
      UseGameContent(runtime);
      engine::GameObject& ground = engine::CreateGameObject("Ground");
      ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
      ground.AddComponent<engine::BoxCollider>().set_size({100.0f, 1.0f, 100.0f});
      PlayerRefTenLevels& p = SpawnPlayer(runtime.Service<engine::SceneService>(), {0.0f, kRideHeight, 0.0f},
                                          engine::Quaternion::identity(), kEasyPreset);
      driver.Step();
      play(CameraOf(p), driver);
    }
    GameManager::SaveManager::UseSavePackage(nullptr);
    engine::ResetStatics();
  }
  engine::save::SavePackage& package() { return package_; }

 private:
  testing_support::TempFolder folder_;
  engine::save::SavePackage package_;
};

TEST_F(CameraRunsTest, TheViewAndTheDistanceAreKeptFromOneRunToTheNext) {
  Run([](CamControllerTenLevels& camera, engine::HeadlessDriver& driver) {
    EXPECT_EQ(camera.CurrentMode(), Mode::ThirdPerson);
    EXPECT_EQ(camera.CurrentCamDistance(), 4.5f);
    camera.SetDistance(7.25f);
    auto& input = engine::input::CurrentInput();
    input.Press("<Keyboard>/c");
    driver.Step();
    EXPECT_EQ(camera.CurrentMode(), Mode::FirstPerson);
  });
  EXPECT_EQ(package().Load<ECameraMode>(CamControllerTenLevels::kModeKey).value(), Mode::FirstPerson);
  EXPECT_EQ(package().Load<float>(CamControllerTenLevels::kDistanceKey).value(), 7.25f);

  Run([](CamControllerTenLevels& camera, engine::HeadlessDriver& driver) {
    EXPECT_EQ(camera.CurrentMode(), Mode::FirstPerson);
    EXPECT_TRUE(camera.firstPersonCamera->IsLive());
    EXPECT_EQ(camera.CurrentCamDistance(), 7.25f);
    camera.ToggleCamera();
    driver.Step();
    EXPECT_TRUE(camera.VirtualCamera()->IsLive());
  });
  EXPECT_EQ(package().Load<ECameraMode>(CamControllerTenLevels::kModeKey).value(), Mode::ThirdPerson);
}

}  // namespace
}  // namespace player_test
