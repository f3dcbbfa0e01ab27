// Value curves: clamped ends, Hermite segments from the keys' slopes, steps, editing keys in
// time order, and the authored form with its errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/core/type_registry.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsTheEnds) {
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  struct Case {
    float time;
    float value;
  };
  for (const Case& c : {Case{-5.0f, 10.0f}, Case{1.0f, 10.0f}, Case{1.5f, 12.5f}, Case{2.0f, 15.0f}, Case{3.0f, 20.0f},
                        Case{9.0f, 20.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 10.0f}}) {
    EXPECT_NEAR(line.Evaluate(c.time), c.value, 1e-5f) << c.time;
  }
  // Flat slopes at both keys: an ease, a quarter of the way in at s = 0.5 of 0..1 is 0.5, at
  // s = 0.25 it is 3 s^2 - 2 s^3 = 0.15625.
  const AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  // An infinite slope holds the segment's first value: a step.
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({{0.0f, 2.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
  EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  EXPECT_EQ(AnimationCurve({{2.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(-1.0f), 7.0f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrderWhileEdited) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
  EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // a key already sits there
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1.0f), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.MoveKey(0, {3.0f, 30.0f, 0.0f, 0.0f}), 2);  // the first key moves to the end
  EXPECT_EQ(curve[0].time, 1.0f);
  EXPECT_EQ(curve[2].value, 30.0f);
  EXPECT_EQ(curve.MoveKey(0, {2.0f, 0.0f, 0.0f, 0.0f}), -1);  // taken by another key: unchanged
  EXPECT_EQ(curve[0].time, 1.0f);
  EXPECT_EQ(curve.MoveKey(7, {5.0f, 0.0f, 0.0f, 0.0f}), -1);
  curve.RemoveKey(1);
  curve.RemoveKey(9);
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve[1].time, 3.0f);
}

TEST(AnimationCurveTest, TheAuthoredFormReadsBackAndNamesItsFaults) {
  engine::NoReferencesContext ctx;
  const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 1.0f}, {0.3f, 1.0f, 0.5f, -0.5f}, {1.0f, 0.0f, 0.0f, 0.0f}});
  engine::Json written;
  engine::FieldTraits<AnimationCurve>::Write(curve, nullptr, written);
  AnimationCurve read;
  ASSERT_TRUE(engine::FieldTraits<AnimationCurve>::Read(read, written, ctx).ok());
  EXPECT_TRUE(read == curve);

  struct Case {
    const char* json;
    const char* error;
  };
  for (const Case& c : {
           Case{R"([1, 2])", "expected AnimationCurve ({\"keys\": [...]}), got array"},
           Case{R"({"keys": [], "loop": true})", "AnimationCurve has no member 'loop'"},
           Case{R"({})", "AnimationCurve needs its \"keys\""},
           Case{R"({"keys": 3})", ".keys: expected List<Keyframe> (an array), got int"},
           Case{R"({"keys": [{"time": 1}, {"time": 0.5}]})",
                ".keys: key 1 is not later than the key before it (keys go in increasing time)"},
           Case{R"({"keys": [{"time": 1}, {"time": 1}]})",
                ".keys: key 1 is not later than the key before it (keys go in increasing time)"},
       }) {
    AnimationCurve target = curve;
    const engine::Status error = engine::FieldTraits<AnimationCurve>::Read(target, engine::Json::parse(c.json), ctx);
    ASSERT_FALSE(error.ok()) << c.json;
    EXPECT_EQ(error.message(), c.error);
    EXPECT_TRUE(target == curve) << c.json;  // nothing of a failed read is kept
  }
}

}  // namespace
