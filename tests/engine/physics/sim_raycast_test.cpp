// Ray casts of the simulation layer: closest hit, layer masks, triggers, ignored bodies, and
// exact hits on boxes, spheres and capsules.
#include <cmath>
#include <optional>
#include <vector>

#include "sim_fixture.h"

namespace physics_test {
namespace {

struct RayWorld : testing::Test {
  SimWorld w;
  SimBody* floor = nullptr;
  SimBody* zone = nullptr;
  SimBody* crate = nullptr;

  void SetUp() override {
    floor = &Ground(w, 1, 0.0f, 0);
    zone = &w.CreateBody(BodyKind::Static, {{0.0f, 3.0f, 0.0f}, Quaternion::identity()});
    zone->SetParts({Box({2.0f, 2.0f, 2.0f}, 2, {}, true, 4)});
    // A crate with a low collider on layer 6 and a lid on layer 7.
    crate = &w.CreateBody(BodyKind::Kinematic, {{0.0f, 0.5f, 0.0f}, Quaternion::identity()});
    crate->SetParts({Box({1.0f, 1.0f, 1.0f}, 3, {}, false, 6), Box({1.0f, 0.2f, 1.0f}, 4, {0.0f, 0.7f, 0.0f}, false, 7)});
  }

  std::uint64_t Down(std::uint32_t mask, bool triggers, const SimBody* ignore = nullptr, float maxDistance = 1e30f) {
    RayQuery q;
    q.origin = {0.0f, 10.0f, 0.0f};
    q.direction = {0.0f, -2.0f, 0.0f};  // any length
    q.layerMask = mask;
    q.hitTriggers = triggers;
    q.ignoreBody = ignore;
    q.maxDistance = maxDistance;
    const auto hit = w.Raycast(q);
    return hit ? hit->collider.id : 0;
  }
};

TEST_F(RayWorld, ClosestHitThatTheMaskAndTriggerRulesAllow) {
  struct Case {
    std::uint32_t mask;
    bool triggers;
    std::uint64_t expected;
  };
  const Case cases[] = {
      {~0u, true, 2},                  // the trigger zone is highest
      {~0u, false, 4},                 // then the crate's lid
      {~(1u << 4), true, 4},           // the zone's layer masked out
      {~(1u << 7), false, 3},          // lid masked: the ray finds the crate's other collider
      {1u << 0, false, 1},             // only the floor's layer
      {0u, true, 0},                   // nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << c.triggers);
    EXPECT_EQ(Down(c.mask, c.triggers), c.expected);
  }
}

TEST_F(RayWorld, IgnoredBodyAndMaximumDistance) {
  EXPECT_EQ(Down(~0u, false, crate), 1u);
  EXPECT_EQ(Down(~0u, false, nullptr, 8.5f), 0u);  // the lid's top is 8.7 m below
  EXPECT_EQ(Down(~0u, false, nullptr, 8.8f), 4u);
}

TEST_F(RayWorld, HitPointNormalAndDistance) {
  RayQuery q;
  q.origin = {0.2f, 10.0f, -0.1f};
  q.direction = Vector3::down();
  q.hitTriggers = false;
  const auto hit = w.Raycast(q);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 10.0f - 1.3f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 1.3f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 0.2f, 1e-5f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  EXPECT_EQ(hit->body, crate);
}


// Rays cast together find what each finds alone: masks, triggers, the ignored body, the
// maximum distance and a ray that misses all hold per ray.
TEST_F(RayWorld, RaysCastTogetherHitAsEachAlone) {
  Simulate(w, 3 * kStep);  // the static bodies settle in the broadphase's fixed tree
  std::vector<RayQuery> rays;
  for (const float x : {0.0f, 0.3f, 3.0f}) {
    for (const std::uint32_t mask : {~0u, ~(1u << 7), 1u << 0}) {
      RayQuery q;
      q.origin = {x, 10.0f, 0.1f};
      q.direction = Vector3::down();
      q.layerMask = mask;
      q.hitTriggers = mask != 1u << 0;
      rays.push_back(q);
    }
  }
  rays[1].ignoreBody = crate;
  rays[2].maxDistance = 8.5f;
  rays[4].direction = Vector3::up();
  std::vector<std::optional<RayHit>> hits(rays.size());
  w.RaycastNear(rays, hits);
  for (size_t i = 0; i < rays.size(); ++i) {
    SCOPED_TRACE(i);
    const auto alone = w.Raycast(rays[i]);
    ASSERT_EQ(hits[i].has_value(), alone.has_value());
    if (!alone) continue;
    EXPECT_EQ(hits[i]->collider.id, alone->collider.id);
    EXPECT_EQ(hits[i]->distance, alone->distance);
    EXPECT_EQ(hits[i]->body, alone->body);
  }
  EXPECT_FALSE(hits[4].has_value());
}

// A box turned 30 degrees about Y, a sphere and a capsule lying along X, apart from each other.
struct ShapeWorld : testing::Test {
  SimWorld w;

  void SetUp() override {
    SimBody& box = w.CreateBody(BodyKind::Static, {{}, Quaternion::AngleAxis(30.0f, Vector3::up())});
    box.SetParts({Box({2.0f, 1.0f, 2.0f}, 1)});
    SimBody& ball = w.CreateBody(BodyKind::Static, {{0.0f, 1.0f, 10.0f}, Quaternion::identity()});
    ball.SetParts({Sphere(0.5f, 2)});
    PartDesc capsule = Sphere(0.3f, 3);
    capsule.shape.kind = ShapeKind::Capsule;
    capsule.shape.height = 1.6f;  // a cylinder 1 m long between the caps
    capsule.shape.direction = 0;
    SimBody& pill = w.CreateBody(BodyKind::Static, {{0.0f, 1.0f, -10.0f}, Quaternion::identity()});
    pill.SetParts({capsule});
  }

  std::optional<RayHit> Cast(Vector3 origin, Vector3 direction, bool startInsideHits = false) {
    RayQuery q;
    q.origin = origin;
    q.direction = direction;
    q.startInsideHits = startInsideHits;
    return w.Raycast(q);
  }
};

// Every hit lands on the surface to float precision, with the surface's own normal.
TEST_F(ShapeWorld, HitsLandExactlyOnTheSurface) {
  struct Case {
    const char* what;
    Vector3 origin, direction;
    std::uint64_t collider;
    float distance;
    Vector3 normal;
  };
  const float c30 = std::sqrt(3.0f) / 2.0f;
  const Case cases[] = {
      {"box top", {0.3f, 5.0f, 0.2f}, Vector3::down(), 1, 4.5f, Vector3::up()},
      {"turned box side", {-5.0f, 0.0f, 0.0f}, Vector3::right(), 1, 5.0f - 1.0f / c30, {-c30, 0.0f, 0.5f}},
      {"sphere off centre", {0.3f, 5.0f, 10.0f}, Vector3::down(), 2, 3.6f, {0.6f, 0.8f, 0.0f}},
      {"capsule side", {0.2f, 5.0f, -10.0f}, Vector3::down(), 3, 3.7f, Vector3::up()},
      {"capsule cap from above", {0.7f, 5.0f, -10.1f}, Vector3::down(), 3, 3.8f, Vector3{0.2f, 0.2f, -0.1f} / 0.3f},
      {"capsule end", {5.0f, 1.0f, -10.0f}, Vector3::left(), 3, 4.2f, Vector3::right()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = Cast(c.origin, c.direction);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.id, c.collider);
    EXPECT_NEAR(hit->distance, c.distance, 2e-5f);
    EXPECT_NEAR(hit->point.x, c.origin.x + c.direction.x * c.distance, 2e-5f);
    EXPECT_NEAR(hit->point.y, c.origin.y + c.direction.y * c.distance, 2e-5f);
    EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0.0f, 1e-5f);
  }
  EXPECT_FALSE(Cast({0.51f, 5.0f, 10.0f}, Vector3::down()).has_value()) << "just beside the sphere";
  EXPECT_FALSE(Cast({0.81f, 5.0f, -10.0f}, Vector3::down()).has_value()) << "just beyond the capsule's end";
}

// A ray from inside a shape does not hit it, unless asked to: then at once, facing out of the
// nearest surface.
TEST_F(ShapeWorld, RaysFromInside) {
  struct Case {
    const char* what;
    Vector3 origin;
    std::uint64_t collider;
    Vector3 normal;
  };
  const Case cases[] = {
      {"near the box's top", {0.0f, 0.4f, 0.0f}, 1, Vector3::up()},
      {"near the sphere's side", {0.4f, 1.0f, 10.0f}, 2, Vector3::right()},
      {"in the capsule's cap", {0.7f, 0.9f, -10.0f}, 3, Vector3{0.2f, -0.1f, 0.0f}.normalized()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Cast(c.origin, Vector3::down()).has_value());
    const auto hit = Cast(c.origin, Vector3::down(), true);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.id, c.collider);
    EXPECT_EQ(hit->distance, 0.0f);
    EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace physics_test
