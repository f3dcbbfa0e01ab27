/*
 * Checks the easing curves against known values, at their ends and around the middle, and then the
 * names of the tween enums. The curves are called directly through EaseValue, with no running
 * tween or engine runtime, so a failure points at the formula itself. The name checks need the
 * tween types to be registered first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace {

using engine::Ease;

struct Golden {
  Ease ease;
  float t;
  float value;
};

TEST(EaseTest, GoldenValuesAtTheMiddleAndOnTheWay) {
  // The values follow from the usual formulas. InQuad at 0.5 is 0.5 * 0.5 = 0.25, and InExpo is 2
  // to the power -5 = 0.03125. InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375, and
  // InOutBounce at 0.25 is half of that. The Back and Elastic curves leave the range from 0 to 1
  // on purpose.
  const std::vector<Golden> cases = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InCirc, 0.5f, 0.13397460f},  {Ease::OutCirc, 0.5f, 0.86602540f},  {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Golden& c : cases) {
    EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.value, 1e-6f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneEvenOutsideTheRange) {
  // Walks the enum by number, so a new curve is covered only if it is placed between Linear and
  // InOutBounce.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    // The ends are compared exactly: a tween must land on its target and not a rounding error away
    // from it. Times outside the range from 0 to 1 are held at the nearer end.
    EXPECT_EQ(engine::EaseValue(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(engine::EaseValue(ease, 1.0f), 1.0f) << e;
    EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(engine::EaseValue(ease, 2.0f), 1.0f) << e;
    // Continuous at the middle, where the InOut forms switch halves (InOutCirc is vertical there).
    EXPECT_NEAR(engine::EaseValue(ease, 0.4999f), engine::EaseValue(ease, 0.5001f), 0.03f) << e;
  }
}

TEST(EaseTest, NamesAreRegisteredForContent) {
  // Has to run before the lookups below, which go in both directions: from value to name and from
  // name to value.
  engine::RegisterTweenTypes();
  EXPECT_EQ(engine::EnumName(Ease::InOutSine), "InOutSine");
  EXPECT_EQ(engine::EnumFromName<Ease>("OutBounce"), Ease::OutBounce);
  EXPECT_EQ(engine::EnumName(engine::RotateMode::LocalAxisAdd), "LocalAxisAdd");
  EXPECT_EQ(engine::EnumFromName<engine::LoopType>("Incremental"), engine::LoopType::Incremental);
  EXPECT_EQ(engine::EnumName(engine::UpdateType::Fixed), "Fixed");
}

}  // namespace
