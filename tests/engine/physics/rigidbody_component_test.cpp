// Rigidbody and colliders as scenes use them: poses through the transform, compounds, moves.
#include <cmath>

#include "component_fixture.h"

namespace physics_test {
namespace {

// Forward is +Z at rest, and a positive quarter turn about Y brings it to +X. The 1 m box falls
// 1.5 m in about 28 of the 100 steps, then rests with its centre at half its height, 0.5. The
// transform and the body must agree on that height.
TEST_F(PhysicsComponents, ABodyTurnedPlusNinetyAboutYFacesPlusXAndFallsDownOntoTheGround) {
  Ground();
  GameObject& box = Crate("Box", {0.0f, 2.0f, 0.0f});
  box.transform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
  Steps(100);
  const Vector3 fwd = box.transform().forward();
  EXPECT_NEAR(fwd.x, 1.0f, 1e-3f);
  EXPECT_NEAR(fwd.z, 0.0f, 1e-3f);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  Rigidbody& rb = *box.GetComponent<Rigidbody>();
  EXPECT_NEAR(rb.position().y, 0.5f, 0.02f);
  EXPECT_LT(std::fabs(rb.velocity().y), 0.05f);
}

TEST_F(PhysicsComponents, ARayDownHitsTheGroundColliderBelow) {
  GameObject& ground = Ground();
  Steps(1);
  RaycastHit hit;
  // The ray starts away from the ground's centre, so the hit comes from the slab's face and not
  // from its position. From y = 3 to the top at y = 0 is a distance of 3.
  ASSERT_TRUE(Physics::Raycast({1.0f, 3.0f, 2.0f}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
  // A fixed collider has no body to report, but its transform is still given.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &ground.transform());
  EXPECT_FALSE(Physics::Raycast({1.0f, 3.0f, 2.0f}, Vector3::up()));
  // A reach of 2.5 ends 0.5 m above the ground.
  EXPECT_FALSE(Physics::Raycast({1.0f, 3.0f, 2.0f}, Vector3::down(), 2.5f));
}

TEST_F(PhysicsComponents, ChildCollidersJoinTheirParentsBodyAsOneCompound) {
  Ground();
  GameObject& cart = CreateGameObject("Cart");
  cart.transform().SetPosition({0.0f, 1.0f, 0.0f});
  // The body is added before there are any colliders, so the children have to find it through
  // their parent when they are added.
  Rigidbody& rb = cart.AddComponent<Rigidbody>();
  rb.set_mass(10.0f);
  GameObject& left = CreateGameObject("Left");
  left.transform().SetParent(&cart.transform(), false);
  left.transform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
  left.AddComponent<SphereCollider>().set_radius(0.25f);
  GameObject& right = CreateGameObject("Right");
  right.transform().SetParent(&cart.transform(), false);
  right.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  auto& rc = right.AddComponent<SphereCollider>();
  rc.set_radius(0.25f);
  // Checked before any step: the child is attached as soon as its collider exists.
  EXPECT_EQ(rc.attachedRigidbody(), &rb);
  EXPECT_NEAR(rb.centerOfMass().x, 0.0f, 1e-5f);  // between the two spheres
  // The cart has no collider of its own and falls 0.75 m, until the spheres of radius 0.25 touch
  // the ground.
  Steps(100);
  // It rests on both spheres, level, and the children moved with it.
  EXPECT_NEAR(cart.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(left.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(right.transform().position().x, 1.0f, 0.01f);
  // Without its body the children fall back to being static colliders.
  Destroy(rb);
  Steps(1);
  EXPECT_EQ(rc.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsComponents, CollidersMovedOrScaledUnderTheirBodyAtRunTimeAreWhereRaysFindThem) {
  GameObject& cart = CreateGameObject("Cart");
  Rigidbody& rb = cart.AddComponent<Rigidbody>();
  // A kinematic body isn't pulled down by gravity, so the rays can expect exact heights.
  rb.set_isKinematic(true);
  const auto wheel = [&](const char* name, float x) -> GameObject& {
    GameObject& go = CreateGameObject(name);
    go.transform().SetParent(&cart.transform(), false);
    go.transform().SetLocalPosition({x, 0.0f, 0.0f});
    go.AddComponent<SphereCollider>().set_radius(0.25f);
    return go;
  };
  wheel("Left", -1.0f);
  GameObject& right = wheel("Right", 1.0f);
  GameObject& slab = CreateGameObject("Slab");
  slab.transform().SetPosition({0.0f, 0.0f, 5.0f});
  // The slab carries its collider on the body's own object, so the test covers a scale change
  // there as well as a moved child.
  slab.AddComponent<Rigidbody>().set_isKinematic(true);
  slab.AddComponent<BoxCollider>();
  // The first step takes in the starting layout, so what follows are changes to colliders already
  // in use.
  Steps(1);
  right.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
  slab.transform().SetLocalScale({4.0f, 1.0f, 1.0f});
  Steps(1);
  // Equal spheres at x = -1 and x = 3 have their centre at 1. The mass centre must follow the
  // moved child, not only the ray's view of it.
  EXPECT_NEAR(rb.centerOfMass().x, 1.0f, 1e-4f);  // between the spheres where they now are
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3.0f, 5.0f, 0.0f}, Vector3::down(), hit));
  EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, &rb);
  // The right sphere's old place is empty, and the slab at z = 5 is well clear of this ray.
  EXPECT_FALSE(Physics::Raycast({1.0f, 5.0f, 0.0f}, Vector3::down()));
  // At a scale of 4 the slab reaches from x = -2 to 2. Unscaled it would end at 0.5 and the ray at
  // 1.5 would miss it.
  ASSERT_TRUE(Physics::Raycast({1.5f, 5.0f, 5.0f}, Vector3::down(), hit));  // inside the wider slab
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
}

TEST_F(PhysicsComponents, MovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
  GameObject& box = Crate("Box", {0.0f, 10.0f, 0.0f});
  Rigidbody& rb = *box.GetComponent<Rigidbody>();
  rb.set_useGravity(false);
  rb.set_velocity({1.0f, 0.0f, 0.0f});
  // Five steps carry the box to x = 0.1, so the move below overrides a position that the
  // simulation has been writing.
  Steps(5);
  box.transform().SetPosition({0.0f, 20.0f, 5.0f});
  Steps(1);
  EXPECT_NEAR(box.transform().position().y, 20.0f, 1e-4f);
  // One step at 1 m/s from the new x of 0 gives 0.02. The old 0.1 is gone, but the velocity is
  // not.
  EXPECT_NEAR(box.transform().position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  rb.set_position({3.0f, 3.0f, 3.0f});
  // Setting the position on the body shows in the transform at once, without a step.
  EXPECT_EQ(box.transform().position(), (Vector3{3.0f, 3.0f, 3.0f}));
}

TEST_F(PhysicsComponents, APhysicsMoveAfterPlacingTheBodyInTheSameStepIsKept) {
  for (const bool kinematic : {true, false}) {
    // The second box starts 20 m away, so it can't meet the first one, which is still there.
    const float x = kinematic ? 0.0f : 20.0f;
    GameObject& box = Crate(kinematic ? "Kinematic" : "Dynamic", {x, 10.0f, 0.0f});
    Rigidbody& rb = *box.GetComponent<Rigidbody>();
    rb.set_useGravity(false);
    rb.set_isKinematic(kinematic);
    Steps(2);
    // The placement gives x and the move after it gives z. Were the placement applied last, z
    // would fall back to 0; were it lost, the kinematic and the dynamic body would not both end
    // exactly here.
    rb.set_position({x + 5.0f, 10.0f, 0.0f});
    rb.MovePosition({x + 5.0f, 10.0f, 0.5f});
    Steps(1);
    EXPECT_NEAR(box.transform().position().x, x + 5.0f, 1e-4f) << kinematic;
    EXPECT_NEAR(box.transform().position().z, 0.5f, 1e-4f) << kinematic;
  }
}

// Adds a force in the first few fixed updates and then nothing. rb must be set before pushes is
// above zero, since it is used unchecked.
class Pusher : public Behaviour {
 public:
  Rigidbody* rb = nullptr;
  int pushes = 0;
  void FixedUpdate() override {
    // The count drops on every call, also below zero, where no more pushes happen.
    if (pushes-- > 0) rb->AddForce({0.0f, 0.0f, 50.0f}, ForceMode::Force);
  }
};

TEST_F(PhysicsComponents, ForcesAddedInFixedUpdateActInThatStepOnly) {
  GameObject& box = Crate("Box", {0.0f, 10.0f, 0.0f});
  Rigidbody& rb = *box.GetComponent<Rigidbody>();
  rb.set_useGravity(false);
  rb.set_mass(2.0f);
  auto& p = box.AddComponent<Pusher>();
  p.rb = &rb;
  p.pushes = 3;
  // Three steps with the push and three without. Each push adds 50 / 2 * 0.02 = 0.5 m/s, so a
  // force that lingered would take the speed past 1.5.
  Steps(6);
  // 50 N on 2 kg for three steps of 0.02 s.
  EXPECT_NEAR(rb.velocity().z, 3.0f * 50.0f / 2.0f * 0.02f, 1e-4f);
}

TEST_F(PhysicsComponents, AKinematicPlatformMovedByPhysicsMovesCarriesACrate) {
  // The deck's top is at y = 0, and the 0.5 m crate starts resting on it.
  GameObject& deck = Crate("Deck", {0.0f, -0.25f, 0.0f}, {6.0f, 0.5f, 6.0f});
  Rigidbody& rb = *deck.GetComponent<Rigidbody>();
  rb.set_isKinematic(true);
  rb.set_interpolation(RigidbodyInterpolation::Interpolate);
  GameObject& crate = Crate("Crate", {0.0f, 0.25f, 0.0f}, {0.5f, 0.5f, 0.5f});
  // Lets the contact settle before the deck sets off.
  Steps(10);
  for (int i = 0; i < 100; ++i) {
    // Each target builds on rb.position(), so 100 moves add up to 1 m only if that is the step's
    // pose, not an interpolated one that lags behind. 0.01 m in 0.02 s is the 0.5 m/s expected of
    // the crate.
    rb.MovePosition(rb.position() + Vector3{0.01f, 0.0f, 0.0f});
    Steps(1);
  }
  EXPECT_NEAR(deck.transform().position().x, 1.0f, 1e-4f);
  // The wider tolerance leaves room for the crate to slip while friction brings it up to speed.
  EXPECT_NEAR(crate.transform().position().x, 1.0f, 0.1f);
  EXPECT_NEAR(crate.GetComponent<Rigidbody>()->velocity().x, 0.5f, 0.03f);
}

TEST_F(PhysicsComponents, TriggerFlagChangesAtRunTime) {
  GameObject& ground = Ground();
  GameObject& box = Crate("Box", {0.0f, 0.6f, 0.0f});
  Steps(20);
  // The box first drops 0.1 m and lies on the ground, so the change of flag has to end a contact
  // that already exists.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  ground.GetComponent<BoxCollider>()->set_isTrigger(true);
  // In 0.4 s of free fall the box drops about 0.8 m, from 0.5 to roughly -0.3.
  Steps(20);
  EXPECT_LT(box.transform().position().y, 0.0f);  // falls through the trigger
}

TEST_F(PhysicsComponents, ASleepingBodyWakesWhenWhatHoldsItGoesAway) {
  GameObject& shelf = Crate("Shelf", {0.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 2.0f}, false);
  // The shelf's top is at 1.1, exactly where the box's underside starts, so it can come to rest
  // quickly.
  GameObject& box = Crate("Box", {0.0f, 1.6f, 0.0f});
  Steps(200);
  // An assert, because the checks below mean nothing unless the box was asleep first.
  ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
  // Nothing touches the box itself here. Losing its support has to wake it, or it would hang in
  // the air.
  shelf.GetComponent<BoxCollider>()->set_enabled(false);
  Steps(20);
  EXPECT_FALSE(box.GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_LT(box.transform().position().y, 1.0f);
}

TEST_F(PhysicsComponents, TheCentreOfMassFollowsItsSettingWithoutMovingTheObject) {
  GameObject& box = Crate("Box", {0.0f, 3.0f, 0.0f});
  Rigidbody& rb = *box.GetComponent<Rigidbody>();
  rb.set_useGravity(false);
  EXPECT_TRUE(rb.automaticCenterOfMass());
  // Setting a centre by hand also switches the automatic one off.
  rb.set_centerOfMass({0.0f, -0.3f, 0.05f});
  EXPECT_FALSE(rb.automaticCenterOfMass());
  Steps(3);
  // An exact match: with no gravity and no forces, a changed mass centre must leave no trace in
  // the object's position.
  EXPECT_EQ(box.transform().position(), (Vector3{0.0f, 3.0f, 0.0f}));
  // The object's height of 3 with the local -0.3 added.
  EXPECT_NEAR(rb.worldCenterOfMass().y, 2.7f, 1e-5f);
  EXPECT_NEAR(rb.centerOfMass().z, 0.05f, 1e-6f);
}

TEST_F(PhysicsComponents, LayersThatIgnoreEachOtherPassThroughAndRaysFollowTheirMasks) {
  runtime().layers().SetName(8, "Player");
  GameObject& ground = Ground();
  GameObject& player = Crate("Player", {0.0f, 1.0f, 0.0f});
  player.set_layer(8);
  Physics::IgnoreLayerCollision(8, 0);
  // The pair is given in the other order than when it was set, as the rule has no direction.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  Steps(50);
  // One second of free fall takes the player about 4 m down from y = 1, far below the slab's
  // underside at -1.
  EXPECT_LT(player.transform().position().y, -1.0f);
  RaycastHit hit;
  // The inverted mask takes in every layer but Player, and the one further down only Player.
  ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::down(), hit, 100.0f, ~LayerMask::GetMask({"Player"})));
  EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
  ASSERT_TRUE(Physics::Raycast({0.0f, -10.0f, 0.0f}, Vector3::up(), hit, 100.0f, LayerMask::GetMask({"Player"})));
  EXPECT_EQ(hit.transform, &player.transform());
}

TEST_F(PhysicsComponents, QueriesHitTriggersUnlessToldOtherwise) {
  // The zone spans y from 1 to 3 above the ground, so a ray from above meets the trigger first.
  GameObject& zone = Crate("Zone", {0.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, false);
  zone.GetComponent<BoxCollider>()->set_isTrigger(true);
  GameObject& ground = Ground();
  RaycastHit hit;
  // No step runs in this test, so the query itself has to take in the newly made colliders.
  ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, zone.GetComponent<BoxCollider>());
  ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vector3::down(), hit, 100.0f, Physics::AllLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
  // Changes the default for calls that don't say. An explicit argument still wins, as the last
  // query shows by hitting the zone again.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
  ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vector3::down(), hit, 100.0f, Physics::AllLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider, zone.GetComponent<BoxCollider>());
}

// A sync reads fixed colliders only when something they hang from changed: every kind of such
// change is seen, also after many steps in which only a body moved.
TEST_F(PhysicsComponents, FixedCollidersFollowEveryChangeOfWhatTheyHangFromWhileOnlyABodyMoves) {
  GameObject& root = CreateGameObject("Root");
  GameObject& group = CreateGameObject("Group");
  // This overload keeps the object's place in the world, while passing false keeps its local
  // values, so the slab starts at the group's place.
  group.transform().SetParent(&root.transform());
  group.transform().SetPosition({10.0f, 0.0f, 0.0f});
  GameObject& slab = CreateGameObject("Slab");
  slab.transform().SetParent(&group.transform(), false);
  slab.AddComponent<BoxCollider>().set_size({2.0f, 0.2f, 2.0f});
  GameObject& crate = Crate("Crate", {-30.0f, 5.0f, 0.0f});
  // True only if the first thing the ray meets is the slab. The ray starts 5 m above the point and
  // reaches 5 m below it.
  const auto slabBelow = [&](Vector3 x, std::uint32_t mask = Physics::DefaultRaycastLayers) {
    RaycastHit hit;
    return Physics::Raycast(x + Vector3{0.0f, 5.0f, 0.0f}, Vector3::down(), hit, 10.0f, mask) &&
           hit.collider == slab.GetComponent<BoxCollider>();
  };
  // Steps in which a script moves only the body.
  const auto bodySteps = [&] {
    for (int i = 0; i < 3; ++i) {
      // The crate stays far off at x = -30 and is put back to y = 5 each time, so neither it nor
      // its fall can disturb the rays.
      crate.transform().SetPosition({-30.0f, 5.0f, static_cast<float>(i)});
      Steps(1);
    }
  };
  bodySteps();
  EXPECT_TRUE(slabBelow({10.0f, 0.0f, 0.0f}));

  root.transform().SetPosition({0.0f, 0.0f, 20.0f});  // the grandparent moves
  bodySteps();
  // The old place has to be empty too, or a stale copy of the collider would go unnoticed.
  EXPECT_FALSE(slabBelow({10.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(slabBelow({10.0f, 0.0f, 20.0f}));

  GameObject& other = CreateGameObject("Other");  // a new parent, which then moves
  // The slab keeps its world place at z = 20, so moving the new parent by -20 brings it back to z
  // = 0.
  slab.transform().SetParent(&other.transform());
  bodySteps();
  other.transform().SetPosition({0.0f, 0.0f, -20.0f});
  bodySteps();
  EXPECT_TRUE(slabBelow({10.0f, 0.0f, 0.0f}));

  group.transform().SetLocalScale({5.0f, 1.0f, 1.0f});  // no longer its parent: nothing changes
  other.transform().SetLocalScale({3.0f, 1.0f, 1.0f});  // its parent's scale: at x 30, 6 m wide
  bodySteps();
  // The slab's local x of 10 times 3 puts it at 30, reaching from 27 to 33. With only its place
  // scaled and not its width it would end at 31 and be missed here.
  EXPECT_TRUE(slabBelow({32.5f, 0.0f, 0.0f}));

  runtime().layers().SetName(9, "Hidden");
  slab.set_layer(9);
  bodySteps();
  // The default mask still includes the new layer. Only the mask that leaves it out shows that the
  // change arrived.
  EXPECT_TRUE(slabBelow({32.5f, 0.0f, 0.0f}));
  EXPECT_FALSE(slabBelow({32.5f, 0.0f, 0.0f}, ~LayerMask::GetMask({"Hidden"})));

  GameObject& late = CreateGameObject("Late");  // a fixed collider added after the watch
  late.AddComponent<BoxCollider>().set_size({2.0f, 0.2f, 2.0f});
  bodySteps();
  // Moved only after steps in which it stood still, so the late collider must be watched like the
  // earlier ones.
  late.transform().SetPosition({40.0f, 0.0f, 0.0f});
  bodySteps();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({40.0f, 5.0f, 0.0f}, Vector3::down(), hit, 10.0f));
  EXPECT_EQ(hit.collider, late.GetComponent<BoxCollider>());
}

}  // namespace
}  // namespace physics_test
