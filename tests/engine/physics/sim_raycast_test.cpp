// Ray casts of the simulation layer: closest hit, layer masks, triggers, ignored bodies.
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

}  // namespace
}  // namespace physics_test
