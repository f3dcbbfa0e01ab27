// The render state the environment code writes and a renderer will read.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "engine/render/render.h"
#include "runtime_fixture.h"

namespace {

// The base class is constructed first, so the render types are registered after the base part of
// the fixture exists and before any test body runs. A body can therefore use reflection on these
// types at once.
class RenderTest : public testing_support::RuntimeTest {
 protected:
  RenderTest() { engine::RegisterRenderTypes(); }
};

TEST_F(RenderTest, PropertyIdsAreStableAndShared) {
  // Asking twice for one name must give one id, and another name another id. Ids are above zero,
  // so the -3 below can belong to no name and reads back as an empty string.
  const int shallow = engine::Shader::PropertyToID("Color_F01C36BF");
  EXPECT_EQ(shallow, engine::Shader::PropertyToID("Color_F01C36BF"));
  EXPECT_NE(shallow, engine::Shader::PropertyToID("Color_7D9A58EC"));
  EXPECT_GT(shallow, 0);
  EXPECT_EQ(engine::Shader::PropertyName(shallow), "Color_F01C36BF");
  EXPECT_EQ(engine::Shader::PropertyName(-3), "");
}

TEST_F(RenderTest, MaterialSetsOnlyDeclaredColours) {
  engine::Material water;
  water.AddColorProperty("_BaseColor", engine::Color::white());
  const int base = engine::Shader::PropertyToID("_BaseColor");
  const int deep = engine::Shader::PropertyToID("Color_7D9A58EC");
  EXPECT_TRUE(water.HasProperty(base));
  EXPECT_FALSE(water.HasProperty(deep));
  EXPECT_TRUE(water.SetColor(base, engine::Color(0.1f, 0.2f, 0.3f, 1.0f)));
  // Setting a colour that was not declared returns false and must not add the property as a side
  // effect, hence the second HasProperty. Reading it gives black.
  EXPECT_FALSE(water.SetColor(deep, engine::Color::red()));
  EXPECT_FALSE(water.HasProperty(deep));
  EXPECT_EQ(water.GetColor("_BaseColor"), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(water.GetColor(deep), engine::Color::black());
}

TEST_F(RenderTest, MaterialFieldsRoundTripThroughTheRegistry) {
  const engine::TypeInfo& type = engine::TypeOf<engine::Material>();
  engine::Material m;
  engine::NoReferencesContext ctx;
  // The extra braces make "colors" an array holding one object with a name and a value. The colour
  // parts are exact in binary, so going from JSON doubles to floats loses nothing.
  const engine::Json authored = {{"shader", "Water"},
                                 {"colors", {{{"name", "Color_F01C36BF"}, {"value", {0.5, 0.25, 1.0, 1.0}}}}}};
  ASSERT_TRUE(engine::detail::ReadFields(type, &m, authored, ctx).ok());
  EXPECT_EQ(m.shader, "Water");
  EXPECT_EQ(m.GetColor("Color_F01C36BF"), engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
}

TEST_F(RenderTest, SettingsBelongToTheRuntime) {
  auto& settings = engine::RenderSettings::Current();
  settings.fog = true;
  settings.fogMode = engine::FogMode::Linear;
  engine::DynamicGI::UpdateEnvironment();
  // Comparing addresses, not values, shows that Current() hands out the runtime's own service and
  // no separate copy.
  EXPECT_EQ(&settings, &runtime().Service<engine::RenderSettings>());
  EXPECT_EQ(settings.environmentUpdateCount(), 1);
  EXPECT_EQ(engine::FogModeName(engine::FogMode::ExponentialSquared), "ExponentialSquared");
  EXPECT_EQ(engine::Format("{0}", engine::AmbientMode::Trilight), "Trilight");
}

TEST_F(RenderTest, ReflectionProbeCountsCapturesByRefreshMode) {
  auto& go = world().CreateGameObject("Probe");
  auto& probe = go.AddComponent<engine::ReflectionProbe>();
  probe.refreshMode = engine::ReflectionProbeRefreshMode::EveryFrame;
  Step(3);
  EXPECT_EQ(probe.automaticRefreshCount(), 3);
  probe.refreshMode = engine::ReflectionProbeRefreshMode::ViaScripting;
  Step(2);
  EXPECT_EQ(probe.automaticRefreshCount(), 3);
  // The return value is the running total: three automatic captures plus this scripted one make 4.
  // The two steps in ViaScripting mode added nothing.
  EXPECT_EQ(probe.RenderProbe(), 4);
  EXPECT_EQ(probe.scriptedRenderCount(), 1);

  // Left in its default mode, a probe captures once however many steps follow.
  auto& other = world().CreateGameObject("OnAwakeProbe").AddComponent<engine::ReflectionProbe>();
  Step(3);
  EXPECT_EQ(other.refreshCount(), 1);
}

TEST_F(RenderTest, RendererSwapsItsMainMaterial) {
  engine::Material a;
  engine::Material b;
  auto& r = world().CreateGameObject("Body").AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(r.sharedMaterial(), nullptr);
  r.SetSharedMaterial(&a);
  r.materials.emplace_back(&a);
  r.SetMaterial(&b);
  EXPECT_EQ(r.sharedMaterial(), &b);
  // SetMaterial replaced slot 0 only; the second slot, added by hand, still points at the first
  // material.
  EXPECT_EQ(r.materials[1].get(), &a);
  EXPECT_TRUE(engine::TypeOf<engine::SkinnedMeshRenderer>().IsA(engine::TypeOf<engine::Renderer>()));
}

TEST_F(RenderTest, ParticleEffectPlaysForItsDuration) {
  // Held under construction so that the duration is set before FinishConstruction starts the
  // effect.
  auto& go = world().CreateUnderConstruction("Firework", nullptr);
  auto& fx = go.AddComponent<engine::ParticleSystem>();
  fx.duration = 0.5f;
  world().FinishConstruction({&go});
  EXPECT_TRUE(fx.isPlaying());
  RunFor(0.45);
  EXPECT_TRUE(fx.isPlaying());
  // 0.45 s is short of the 0.5 s duration and 0.55 s is past it. The play count of 1 shows that
  // the effect did not start again.
  RunFor(0.1);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.playCount(), 1);
}

}  // namespace
