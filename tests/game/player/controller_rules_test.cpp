// The controller's rules that the player's digital controls cannot reach exactly: analogue
// input thresholds, the steering rule, the anti-roll split and the missing-parts guard.
#include "player_fixture.h"

namespace player_test {
namespace {

// Input from a script instead of the controls: where the input comes from is all a concrete
// controller decides.
class ScriptedController : public BaseWheelchairController {
 public:
  float vertical = 0.0f;
  float horizontal = 0.0f;
  void ProcessInput(float& v, float& h, bool& braking) override {
    v = vertical;
    h = horizontal;
    braking = false;
  }
  bool GetTurnAroundInput() override { return false; }
};

class ControllerRulesTest : public PlayerTest {};

struct InputCase {
  float vertical;
  float horizontal;
  bool counts;
};

TEST_F(ControllerRulesTest, FirstMovementNeedsMoreThanAHundredthOnAnAxis) {
  const InputCase cases[] = {{0.01f, 0.01f, false}, {-0.01f, -0.01f, false}, {0.0101f, 0.0f, true},
                             {0.0f, -0.0101f, true}};
  for (const InputCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertical << ", " << c.horizontal);
    log().Clear();
    engine::GameObject& go = engine::CreateGameObject("ScriptedChair");
    auto& controller = go.AddComponent<ScriptedController>();
    int raised = 0;
    controller.OnFirstMovement.AddListener([&] { ++raised; });
    controller.vertical = c.vertical;
    controller.horizontal = c.horizontal;
    Step(3);
    EXPECT_EQ(raised, c.counts ? 1 : 0);
    EXPECT_EQ(log().Count("=== PRIMEIRO MOVIMENTO ==="), c.counts ? 1 : 0);
    // A chair without its body and wheels is reported once and its physics step does nothing.
    EXPECT_FALSE(controller.HasParts());
    EXPECT_EQ(log().Count("ScriptedController em ScriptedChair: faltando Rigidbody wheelFL wheelFR wheelRL wheelRR; o "
                          "controle da cadeira fica parado."),
              1);
    engine::DestroyImmediate(&go);
  }
}

struct SteerCase {
  ESteerType type;
  float speedKmh;
  float expected;
};

TEST_F(ControllerRulesTest, SteeringAngleByRuleAndSpeed) {
  // Forward limit 14 km/h, steering between 40 (min) and 50 (max) degrees.
  const SteerCase cases[] = {
      {ESteerType::Old, 0.0f, 40.0f},   {ESteerType::Old, 7.0f, 40.0f},  // exactly half the limit
      {ESteerType::Old, 7.01f, 44.9928f}, {ESteerType::Old, 14.0f, 40.0f}, {ESteerType::Old, 20.0f, 40.0f},
      {ESteerType::New, 0.0f, 50.0f},   {ESteerType::New, 7.0f, 45.0f},  {ESteerType::New, 14.0f, 40.0f},
      {static_cast<ESteerType>(7), 3.0f, 0.0f},
  };
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.speedKmh);
    EXPECT_NEAR(BaseWheelchairController::SteerAngle(c.type, c.speedKmh, 14.0f, 40.0f, 50.0f), c.expected, 1e-3f);
  }
  // A zero limit counts as reached at any speed, standing still too: the full share, minSteer.
  for (const ESteerType type : {ESteerType::New, ESteerType::Old}) {
    for (const float speed : {0.0f, 5.0f}) {
      EXPECT_FLOAT_EQ(BaseWheelchairController::SteerAngle(type, speed, 0.0f, 40.0f, 50.0f), 40.0f)
          << static_cast<int>(type) << " at " << speed;
    }
  }
}

struct AntiRollCase {
  float shareL;
  bool groundedL;
  float shareR;
  bool groundedR;
  float left, right;
  bool applyL, applyR;
};

TEST_F(ControllerRulesTest, AntiRollPushesTheExtendedSideDownAndTheCompressedSideUp) {
  const AntiRollCase cases[] = {
      {0.2f, true, 0.6f, true, 1000.0f, -1000.0f, true, true},
      {0.5f, true, 0.5f, true, 0.0f, 0.0f, true, true},
      {1.0f, false, 0.5f, true, -1250.0f, 1250.0f, false, true},  // the lifted wheel counts as extended
      {1.0f, false, 1.0f, false, 0.0f, 0.0f, false, false},
  };
  for (const AntiRollCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shareL << " / " << c.shareR);
    const auto f = BaseWheelchairController::AntiRollFor(c.shareL, c.groundedL, c.shareR, c.groundedR, 2500.0f);
    EXPECT_FLOAT_EQ(f.left, c.left);
    EXPECT_FLOAT_EQ(f.right, c.right);
    EXPECT_EQ(f.applyLeft, c.applyL);
    EXPECT_EQ(f.applyRight, c.applyR);
  }
}

TEST_F(ControllerRulesTest, ExtensionShareOfStandingLiftedAndTravelFreeWheels) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Step(60);
  engine::WheelCollider& rl = *p.wcController->wheels.wheelRL;
  bool grounded = false;
  // Standing: the springs hold the load a few millimetres above full extension.
  const float standing = BaseWheelchairController::ExtensionShare(rl, grounded);
  EXPECT_TRUE(grounded);
  EXPECT_GT(standing, 0.8f);
  EXPECT_LT(standing, 1.0f);
  rl.set_suspensionDistance(0.0f);
  EXPECT_FLOAT_EQ(BaseWheelchairController::ExtensionShare(rl, grounded), 1.0f);
  p.rb->set_position({0.0f, 5.0f, 0.0f});
  rl.set_suspensionDistance(0.1f);
  Step(3);
  EXPECT_FLOAT_EQ(BaseWheelchairController::ExtensionShare(rl, grounded), 1.0f);
  EXPECT_FALSE(grounded);
}

}  // namespace
}  // namespace player_test
