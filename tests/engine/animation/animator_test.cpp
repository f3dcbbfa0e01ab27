// Animator parameters: declared kinds and defaults, set and get by name, triggers, and one
// warning per name that is missing or read as another kind.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animation.h"
#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "runtime_fixture.h"

namespace {

using engine::AnimatorParameterType;

// Declares four parameters on one Animator, one of each kind used here, and drives them through
// the named setters and getters. Each test gets a newly built object, so values set in one test do
// not reach the next. Wrong names and kinds are checked through the log, where warnings are
// counted both by exact text and in total. The last test bypasses the fixture's parameters and
// fills a second Animator from JSON through the type registry.
class AnimatorTest : public testing_support::RuntimeTest {
 protected:
  AnimatorTest() {
    engine::RegisterAnimationTypes();
    engine::GameObject& go = engine::CreateGameObject("Rider");
    animator = &go.AddComponent<engine::Animator>();
    animator->parameters = {{"LeftSpeed", AnimatorParameterType::Float, 1.0f, 0, false},
                            {"Gear", AnimatorParameterType::Int, 0.0f, 2, false},
                            {"LeftMoving", AnimatorParameterType::Bool, 0.0f, 0, true},
                            {"Jump", AnimatorParameterType::Trigger, 0.0f, 0, false}};
  }
  // The comparison yields 0 or 1, so adding it counts the entries at Warning level. The const_cast
  // lets this const helper call the fixture's log() accessor; the loop only reads the entries.
  int Warnings() const {
    int n = 0;
    for (const auto& e : const_cast<AnimatorTest*>(this)->log().entries) n += e.level == engine::LogLevel::Warning;
    return n;
  }
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
  EXPECT_EQ(animator->GetFloat("LeftSpeed"), 1.0f);
  EXPECT_EQ(animator->GetInteger("Gear"), 2);
  EXPECT_TRUE(animator->GetBool("LeftMoving"));
  EXPECT_FALSE(animator->GetBool("Jump"));
  animator->SetFloat("LeftSpeed", 1.75f);
  animator->SetInteger("Gear", -3);
  animator->SetBool("LeftMoving", false);
  animator->SetTrigger("Jump");
  EXPECT_EQ(animator->GetFloat("LeftSpeed"), 1.75f);
  EXPECT_EQ(animator->GetInteger("Gear"), -3);
  EXPECT_FALSE(animator->GetBool("LeftMoving"));
  EXPECT_TRUE(animator->GetBool("Jump"));
  animator->ResetTrigger("Jump");
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_TRUE(animator->HasParameter("Gear"));
  // Names are matched with their case, so "gear" does not find "Gear". HasParameter asks without
  // warning, which the zero count below relies on.
  EXPECT_FALSE(animator->HasParameter("gear"));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(AnimatorTest, AMissingOrMistypedNameIsIgnoredWithOneWarningEach) {
  for (int i = 0; i < 3; ++i) {
    animator->SetFloat("RightSpeed", 2.0f);
    EXPECT_EQ(animator->GetFloat("RightSpeed"), 0.0f);
    // The name exists but as a Bool, so the write is dropped and the default true survives. Three
    // rounds of three bad calls still give only two warnings, one for each name.
    animator->SetFloat("LeftMoving", 2.0f);  // a bool
  }
  EXPECT_TRUE(animator->GetBool("LeftMoving"));
  EXPECT_EQ(log().Count("Animator on 'Rider': parameter 'RightSpeed' does not exist"), 1);
  EXPECT_EQ(log().Count("Animator on 'Rider': parameter 'LeftMoving' is a Bool, not a Float"), 1);
  EXPECT_EQ(Warnings(), 2);
}

TEST_F(AnimatorTest, AuthoredParametersAndSpeedLoadThroughTheRegistry) {
  const engine::TypeInfo& type = engine::TypeOf<engine::Animator>();
  engine::NoReferencesContext ctx;
  const engine::Json json = engine::Json::parse(R"({"speed": 1.5, "parameters": [
      {"name": "RightMoving", "type": "Bool", "defaultBool": true}, {"name": "RightSpeed", "type": "Float"}]})");
  engine::Animator& loaded = engine::CreateGameObject("Loaded").AddComponent<engine::Animator>();
  ASSERT_TRUE(engine::detail::ReadFields(type, static_cast<engine::Object*>(&loaded), json, ctx).ok());
  EXPECT_EQ(loaded.speed, 1.5f);
  EXPECT_TRUE(loaded.GetBool("RightMoving"));
  // The JSON gives this Float no default value, so it starts at 0.
  EXPECT_EQ(loaded.GetFloat("RightSpeed"), 0.0f);
}

}  // namespace
