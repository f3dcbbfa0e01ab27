// Wheel colliders on a body, as the chair's template builds them.
#include <cmath>

#include "component_fixture.h"

namespace physics_test {
namespace {

// Builds the cart from components: the body and its box on a root object, each wheel on a child
// object of its own. Build must run before a test touches root, rb or wheels, which are null until
// then.
class CartRig : public PhysicsComponents {
 protected:
  GameObject* root = nullptr;
  Rigidbody* rb = nullptr;
  WheelCollider* wheels[4] = {};  // FL, FR, RL, RR

  // At the default height the mounts are at y = 0.32. The extended wheels reach 0.3 m down, so the
  // cart drops 2 cm onto a ground at y = 0.
  void Build(Vector3 at = {0.0f, 0.42f, 0.0f}) {
    root = &CreateGameObject("Cart");
    root->transform().SetPosition(at);
    rb = &root->AddComponent<Rigidbody>();
    rb->set_mass(60.0f);
    rb->set_centerOfMass({0.0f, -0.3f, 0.0f});
    rb->set_sleepThreshold(0.0f);
    // The body's box encloses the wheels' mounts: the suspension rays start inside it.
    root->AddComponent<BoxCollider>().set_size({0.6f, 0.3f, 0.8f});
    const Vector3 corners[4] = {{-0.3f, -0.1f, 0.35f}, {0.3f, -0.1f, 0.35f}, {-0.3f, -0.1f, -0.35f}, {0.3f, -0.1f, -0.35f}};
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
      GameObject& w = CreateGameObject(names[i]);
      // Parented without keeping the world position. The corner set next is local to the root, so
      // the layout is the same wherever the cart is placed.
      w.transform().SetParent(&root->transform(), false);
      w.transform().SetLocalPosition(corners[i]);
      WheelCollider& wc = w.AddComponent<WheelCollider>();
      wc.set_radius(0.2f);
      wc.set_suspensionDistance(0.1f);
      wc.set_mass(2.0f);
      // The front pair is stiffer than the rear. Under an even load of 147 N the front springs
      // give about 5.3 mm and the rear ones 5.9 mm.
      wc.set_suspensionSpring({i < 2 ? 28000.0f : 25000.0f, i < 2 ? 2500.0f : 2000.0f, 1.0f});
      wc.set_forwardFriction({0.3f, 1.0f, 0.8f, 0.5f, 3.0f});
      wc.set_sidewaysFriction({0.15f, 1.0f, 0.5f, 0.75f, 3.0f});
      wheels[i] = &wc;
    }
  }
};

TEST_F(CartRig, StandsOnItsWheelsAndReportsItsGroundHitsAndPoses) {
  GameObject& ground = Ground();
  Build();
  Steps(60);
  for (WheelCollider* w : wheels) {
    EXPECT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    // The hit must lead back to the very component on the ground object, not just to some collider
    // at the right height.
    EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // A quarter of the 60 kg weighs about 147 N, so this bound shows that each wheel carries a
    // real share.
    EXPECT_GT(hit.force, 100.0f);
    Vector3 p;
    Quaternion q;
    w->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, 0.2f, 2e-3f);  // the centre one radius above the ground
    // The share of travel still extended, as the chair's anti-roll reads it.
    const float h = w->transform().InverseTransformPoint(hit.point).y;
    // The hit lies below the wheel's origin, so h is negative. At rest it is about -0.294, which
    // gives (0.294 - 0.2) / 0.1 = 0.94: slightly compressed, hence below 1.
    const float share = (-h - w->radius()) / w->suspensionDistance();
    EXPECT_GT(share, 0.9f);
    EXPECT_LT(share, 1.0f);
  }
  EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 1e-3f);
}

// The body and each wheel keep their simulated counterparts; each read must follow them as
// they go and come back (a kept counterpart that outlived its removal would be read freed).
TEST_F(CartRig, WheelsAndTheirBodyAnswerForWhatTheSimulationHasNow) {
  Ground();
  Build();
  Steps(60);
  ASSERT_TRUE(wheels[0]->isGrounded());

  wheels[0]->set_enabled(false);
  // Read with no step in between: a disabled wheel must stop reporting ground at once, not at the
  // next step.
  EXPECT_FALSE(wheels[0]->isGrounded());
  WheelHit hit;
  EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(wheels[0]->rpm(), 0.0f);
  wheels[0]->set_enabled(true);
  // Enabling alone gives no ground contact. The wheel has to take part in the simulation again
  // before it can find the ground.
  Steps(2);
  EXPECT_TRUE(wheels[0]->isGrounded());

  // Without the body the wheels are on none; on a new body they stand again.
  Destroy(*rb);
  // From the destruction until the new body is assigned below, rb points to a component that is
  // going away, so only the wheels are read here.
  Steps(1);
  for (WheelCollider* w : wheels) {
    EXPECT_FALSE(w->isGrounded());
    EXPECT_EQ(w->rpm(), 0.0f);
  }
  // The wheels are neither rebuilt nor enabled again. They have to find the new body on the root
  // by themselves.
  rb = &root->AddComponent<Rigidbody>();
  rb->set_mass(60.0f);
  rb->set_sleepThreshold(0.0f);
  rb->set_velocity({0.0f, 0.0f, 1.0f});
  // Checked before any step, so a velocity set on a body just added must be readable straight
  // away.
  EXPECT_EQ(rb->velocity(), Vector3(0.0f, 0.0f, 1.0f));
  Steps(30);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
  EXPECT_GT(rb->position().z, 0.05f);

  // Put away with its object, the body answers from what it kept.
  const Vector3 velocity = rb->velocity();
  root->SetActive(false);
  EXPECT_EQ(rb->velocity(), velocity);
  // Written while the object is inactive. The value must replace the kept velocity and still be
  // there when the object returns, which the last line checks.
  rb->set_velocity({0.0f, 0.0f, -1.0f});
  root->SetActive(true);
  EXPECT_EQ(rb->velocity(), Vector3(0.0f, 0.0f, -1.0f));
}

// Sets the same torque on two wheels in every fixed step, so a test steers the drive by changing
// one field. Both pointers must be set before the first step, because they are used without a
// check.
class Driver : public Behaviour {
 public:
  WheelCollider* left = nullptr;
  WheelCollider* right = nullptr;
  float torque = 0.0f;
  void FixedUpdate() override {
    left->set_motorTorque(torque);
    right->set_motorTorque(torque);
  }
};

TEST_F(CartRig, MotorTorqueSetInFixedUpdateDrivesTheCartAndRpmMatchesSpeed) {
  Ground();
  Build();
  Steps(25);
  auto& d = root->AddComponent<Driver>();
  d.left = wheels[2];
  d.right = wheels[3];
  d.torque = 15.0f;
  Steps(100);
  const float speed = rb->velocity().z;
  EXPECT_GT(speed, 1.0f);
  // The rim speed from the wheel's rpm must match the body's speed to 2 percent, so a driven wheel
  // that spins without grip would fail.
  const float wheelSpeed = wheels[2]->rpm() * 2.0f * Mathf::PI * wheels[2]->radius() / 60.0f;
  EXPECT_NEAR(wheelSpeed, speed, 0.02f * speed);
  // Backwards: the wheels spin the other way.
  d.torque = -30.0f;
  // The cart first has to lose its forward speed before it can reverse, hence twice the torque and
  // twice the steps of the first run.
  Steps(200);
  EXPECT_LT(rb->velocity().z, -0.5f);
  // The front wheel gets no torque from the driver, so only the ground can turn it backwards.
  EXPECT_LT(wheels[0]->rpm(), 0.0f);
}

TEST_F(CartRig, SuspensionRaysIgnoreTriggersAndFindWhatIsBelow) {
  GameObject& zone = Crate("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 4.0f}, false);
  zone.GetComponent<BoxCollider>()->set_isTrigger(true);
  // From this height the extended wheels reach down to about y = 1.6, so the cart begins in free
  // fall with nothing in range.
  Build({0.0f, 2.0f, 0.0f});
  Steps(5);
  for (WheelCollider* w : wheels) EXPECT_FALSE(w->isGrounded());
  // Added while the cart is already falling, so the wheels must find a collider that did not exist
  // when they were created.
  Ground();
  Steps(100);
  for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
}

TEST_F(CartRig, ShorteningTheSuspensionDropsTheCartAndRestoringItLiftsItBackSmoothly) {
  Ground();
  Build();
  Steps(50);
  const float ride = root->transform().position().y;
  for (WheelCollider* w : wheels) w->set_suspensionDistance(0.01f);
  Steps(25);
  // The travel shrinks by 9 cm while the springs' compression under the same load hardly changes,
  // so the cart sinks by about that much.
  EXPECT_LT(root->transform().position().y, ride - 0.08f);
  for (WheelCollider* w : wheels) w->set_suspensionDistance(0.1f);
  float fastest = 0.0f;
  for (int i = 0; i < 50; ++i) {
    // One step at a time, because the highest upward speed comes during the lift and is gone once
    // the cart has settled.
    Steps(1);
    fastest = std::max(fastest, rb->velocity().y);
  }
  EXPECT_LT(fastest, 0.4f);
  EXPECT_NEAR(root->transform().position().y, ride, 0.003f);
}

TEST_F(PhysicsComponents, ComponentTypesAndTheirAuthoredFieldsAreRegistered) {
  // Must come before the lookups below, which find types by name in the shared registry.
  RegisterPhysicsTypes();
  struct Expect {
    const char* type;
    std::vector<const char*> fields;
  };
  const Expect expected[] = {
      {"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "interpolation", "collisionDetectionMode",
                     "centerOfMass", "automaticCenterOfMass", "sleepThreshold"}},
      {"BoxCollider", {"isTrigger", "center", "size"}},
      {"SphereCollider", {"isTrigger", "center", "radius"}},
      {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
      {"MeshCollider", {"isTrigger", "sharedMesh", "convex"}},
      {"WheelCollider", {"radius", "suspensionDistance", "center", "suspensionSpring", "forwardFriction",
                         "sidewaysFriction", "mass", "wheelDampingRate", "motorTorque", "brakeTorque", "steerAngle"}},
      {"PhysicsSettings", {"gravity", "queriesHitTriggers", "ignoredLayerPairs"}},
  };
  for (const Expect& e : expected) {
    const TypeInfo* info = TypeRegistry::Instance().Find(e.type);
    // Fatal, since the field checks that follow read through this pointer.
    ASSERT_NE(info, nullptr) << e.type;
    // Only the presence of each name is checked. A renamed or dropped field fails, while an added
    // one passes unnoticed.
    for (const char* f : e.fields) EXPECT_NE(info->FindField(f), nullptr) << e.type << "." << f;
  }
  EXPECT_TRUE(TypeRegistry::Instance().Find("WheelCollider")->IsA(TypeOf<Collider>()));
  EXPECT_EQ(EnumName(CollisionDetectionMode::ContinuousDynamic), "ContinuousDynamic");
}

TEST_F(PhysicsComponents, AuthoredSettingsSetGravityAndTheLayerMatrix) {
  // Gives layer 9 the name used in the pairs below, which are written with layer names and not
  // numbers.
  runtime().layers().SetName(9, "Props");
  PhysicsSettings settings;
  settings.gravity = {0.0f, -5.0f, 0.0f};
  // The second pair holds a name that no layer has. It must be logged as an error without keeping
  // the valid pair before it from taking effect.
  settings.ignoredLayerPairs = {{"Props", "Default"}, {"Nope", "Default"}};
  Physics::ApplySettings(settings);
  EXPECT_EQ(Physics::gravity(), (Vector3{0.0f, -5.0f, 0.0f}));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
  // Layer 0 is named in both pairs, yet it must go on colliding with itself: a pair switches off
  // that one combination and not the whole layer.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
  EXPECT_TRUE(log().Has(LogLevel::Error, "Physics settings: unknown layer 'Nope' in ignoredLayerPairs"));
}

}  // namespace
}  // namespace physics_test
