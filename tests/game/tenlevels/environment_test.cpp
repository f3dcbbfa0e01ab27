// Applying a level's look: sky, fog, water, lights, ambient, and the removal of extra suns.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/render/render.h"
#include "runtime_fixture.h"
#include "tenlevels/environment/environment_manager.h"
#include "tenlevels/ten_levels_setup_probe.h"

namespace {

using Environment::EnvironmentData;
using Environment::EnvironmentManager;
using engine::LogLevel;

// Applies environment data through the manager and reads the outcome from the current render
// settings, the lights, the water material and the log. The manager and its two referenced lights
// live in the persistent scene, while level lights go into a separate active scene, because the
// removal of extra suns treats the two differently. A test fills data_, hands it over with
// SetEnvironmentData or as the default, and can call ApplyEnvironmentSettings again after changing
// it. Settings are readable right after the call, but destroyed lights are looked up only after a
// Step. The last test covers the reflection probe's warm-up and does not use the manager.
class EnvironmentTest : public testing_support::RuntimeTest {
 protected:
  EnvironmentTest() {
    engine::RegisterRenderTypes();
    managerObject_ = &world().CreateGameObject("EnvironmentManager", &world().persistentScene());
    manager_ = &managerObject_->AddComponent<EnvironmentManager>();
    // Off, so a Step never applies anything by itself and each test picks the moment.
    manager_->applyOnStart = false;
    // Order matters: slot 0 gets the primary setup, and a later slot gets the secondary one.
    manager_->directionalLights = {MakeLight("Sun", &world().persistentScene()),
                                   MakeLight("Fill", &world().persistentScene())};
    data_.set_name("Level1_Easy");
    sky_.set_name("SkyDay");
    level_ = &world().CreateScene("Level1", "scenes/level1.json", 1);
    world().SetActiveScene(*level_);
  }

  // The scene argument decides the light's fate: an unreferenced directional light in the level
  // can be removed, one in the persistent scene is kept. The world owns the light; the pointer is
  // only borrowed.
  engine::Light* MakeLight(const std::string& name, engine::Scene* scene,
                           engine::LightType type = engine::LightType::Directional) {
    auto& light = world().CreateGameObject(name, scene).AddComponent<engine::Light>();
    light.type = type;
    return &light;
  }

  engine::RenderSettings& settings() { return engine::RenderSettings::Current(); }

  engine::GameObject* managerObject_ = nullptr;
  EnvironmentManager* manager_ = nullptr;
  EnvironmentData data_;
  engine::Material sky_;
  engine::Scene* level_ = nullptr;
};

TEST_F(EnvironmentTest, WithoutDataOrDefaultNothingChanges) {
  // A third sun beside two slots, which a normal apply would remove. Its survival shows that the
  // call stopped before that step.
  engine::Light* levelSun = MakeLight("LevelSun", level_);
  // Default data turns fog on, so a value that stays false shows that nothing was written.
  settings().fog = false;
  manager_->SetEnvironmentData(nullptr);
  // Gives a pending destruction the chance to happen before the light is looked up.
  Step();
  EXPECT_TRUE(log().Has(LogLevel::Error, "<color=red>[Environment]</color> No environment data assigned!"));
  EXPECT_EQ(log().entries.size(), 1u);
  EXPECT_FALSE(settings().fog);
  EXPECT_NE(world().Find("LevelSun"), nullptr);
  EXPECT_EQ(levelSun->intensity, 1.0f);
}

TEST_F(EnvironmentTest, DefaultDataIsAppliedInFullWithAWarning) {
  data_.skyboxMaterial = &sky_;
  data_.ambientSource = engine::AmbientMode::Flat;
  data_.ambientColor = engine::Color(0.3f, 0.2f, 0.1f, 1.0f);
  manager_->defaultEnvironmentData = &data_;
  manager_->ApplyEnvironmentSettings();
  // The whole log in order: skybox, fog, water, lights, ambient, then the summary. Missing water
  // is noted without stopping the rest, and no removal message appears because two suns fit two
  // slots.
  const std::vector<std::string> expected = {
      "<color=yellow>[Environment]</color> Using default environment data",
      "<color=blue>[Environment]</color> Skybox applied: SkyDay",
      "<color=cyan>[Environment]</color> Fog enabled: Linear",
      "<color=yellow>[Environment]</color> No water material assigned",
      "<color=green>[Environment]</color> 2 directional lights configured",
      "<color=magenta>[Environment]</color> Ambient lighting: Flat color source",
      "<color=green>[Environment]</color> Environment settings applied: Level1_Easy",
  };
  EXPECT_EQ(log().Texts(), expected);
  EXPECT_EQ(settings().skybox.get(), &sky_);
  EXPECT_EQ(manager_->currentSkybox.get(), &sky_);
  // One apply asks for one environment update.
  EXPECT_EQ(settings().environmentUpdateCount(), 1);
  EXPECT_TRUE(settings().fog);
  EXPECT_EQ(settings().fogMode, engine::FogMode::Linear);
  // The test sets no fog distances, so 5 and 200 are default values.
  EXPECT_EQ(settings().fogStartDistance, 5.0f);
  EXPECT_EQ(settings().fogEndDistance, 200.0f);
  EXPECT_EQ(settings().ambientMode, engine::AmbientMode::Flat);
  EXPECT_EQ(settings().ambientLight, engine::Color(0.3f, 0.2f, 0.1f, 1.0f));
}

TEST_F(EnvironmentTest, FogOffLeavesTheOtherFogSettingsAlone) {
  settings().fog = true;
  // Values set apart from the data's, so that any write to them while fog is off would show.
  settings().fogMode = engine::FogMode::ExponentialSquared;
  settings().fogDensity = 0.2f;
  settings().fogStartDistance = 1.0f;
  data_.enableFog = false;
  manager_->SetEnvironmentData(&data_);
  EXPECT_FALSE(settings().fog);
  EXPECT_FALSE(manager_->fogEnabled);
  EXPECT_EQ(settings().fogMode, engine::FogMode::ExponentialSquared);
  EXPECT_EQ(settings().fogDensity, 0.2f);
  EXPECT_EQ(settings().fogStartDistance, 1.0f);
  EXPECT_FALSE(log().HasText("<color=cyan>[Environment]</color> Fog enabled: Linear"));
  EXPECT_TRUE(log().Has(LogLevel::Warning, "<color=yellow>[Environment]</color> No skybox material assigned"));

  data_.enableFog = true;
  data_.fogMode = engine::FogMode::Exponential;
  data_.fogDensity = 0.03f;
  manager_->ApplyEnvironmentSettings();
  EXPECT_EQ(settings().fogDensity, 0.03f);
  // Exponential fog takes over the density only; the start distance keeps the 1 set at the top.
  EXPECT_EQ(settings().fogStartDistance, 1.0f);
  EXPECT_TRUE(log().HasText("<color=cyan>[Environment]</color> Fog enabled: Exponential"));
}

TEST_F(EnvironmentTest, WaterColoursFollowTheShaderProperties) {
  struct Case {
    std::vector<std::string> properties;
    bool shallowSet, deepSet, baseSet;
  };
  // The shallow colour's property is looked for first, and _BaseColor is a fallback used only
  // without it. The third case has all three properties, so shallow and deep are set and
  // _BaseColor stays black.
  const Case cases[] = {
      {{"_BaseColor"}, false, false, true},
      {{"Color_F01C36BF"}, true, false, false},
      {{"Color_F01C36BF", "Color_7D9A58EC", "_BaseColor"}, true, true, false},
      {{"Color_7D9A58EC"}, false, false, false},  // deep colour is only set beside a shallow one
  };
  // Three colours that differ from each other and from black, so a match tells which one was
  // written.
  data_.waterShallowColor = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
  data_.waterDeepColor = engine::Color(0.0f, 0.1f, 0.4f, 0.9f);
  data_.waterLiteShaderColor = engine::Color(0.7f, 0.7f, 0.9f, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properties.front());
    // A new material for each case, so no colour carries over from the one before.
    engine::Material water;
    for (const auto& p : c.properties) water.AddColorProperty(p, engine::Color::black());
    manager_->waterMaterial = &water;
    // Without this, the shallow message of the second case would still be found in the fourth,
    // which expects none.
    log().Clear();
    manager_->SetEnvironmentData(&data_);
    // Compares a comparison with the expected flag, so a colour written where it should not be
    // fails just like a missing one.
    EXPECT_EQ(water.GetColor("Color_F01C36BF") == data_.waterShallowColor, c.shallowSet);
    EXPECT_EQ(water.GetColor("Color_7D9A58EC") == data_.waterDeepColor, c.deepSet);
    EXPECT_EQ(water.GetColor("_BaseColor") == data_.waterLiteShaderColor, c.baseSet);
    EXPECT_EQ(log().HasText("<color=cyan>[Environment]</color> Water shallow color applied"), c.shallowSet);
    EXPECT_EQ(log().HasText("<color=cyan>[Environment]</color> Water deep color applied"), c.deepSet);
  }
}

TEST_F(EnvironmentTest, LightsGetPrimaryAndOppositeSecondarySetup) {
  engine::Light* sun = manager_->directionalLights[0].get();
  // Starts with the wrong type and with colour temperature on, so the setup has to correct both.
  sun->type = engine::LightType::Point;
  sun->useColorTemperature = true;
  // The list on the right is built before the assignment, so index 1 still means the old fill
  // light, which moves to slot 2 behind the empty one.
  manager_->directionalLights = {sun, nullptr, manager_->directionalLights[1]};
  data_.directionalColor = engine::Color(1.0f, 0.9f, 0.8f, 1.0f);
  data_.primaryIntensity = 1.2f;
  data_.secondaryIntensity = 0.4f;
  data_.bounceIntensity = 0.7f;
  data_.primaryLightRotation = engine::Vector3(30.0f, 100.0f, 0.0f);
  manager_->SetEnvironmentData(&data_);

  EXPECT_TRUE(log().Has(LogLevel::Warning, "<color=yellow>[Environment]</color> Directional light at index 1 is null"));
  // The number is the size of the array, empty slot included: 3 here, although two lights were set
  // up.
  EXPECT_TRUE(log().HasText("<color=green>[Environment]</color> 3 directional lights configured"));
  EXPECT_EQ(sun->type, engine::LightType::Directional);
  EXPECT_FALSE(sun->useColorTemperature);
  EXPECT_EQ(sun->color, data_.directionalColor);
  EXPECT_EQ(sun->intensity, 1.2f);
  EXPECT_EQ(sun->bounceIntensity, 0.7f);
  const engine::Vector3 sunAngles = sun->transform().eulerAngles();
  EXPECT_NEAR(sunAngles.x, 30.0f, 1e-3f);
  EXPECT_NEAR(sunAngles.y, 100.0f, 1e-3f);

  engine::Light* fill = manager_->directionalLights[2].get();
  EXPECT_EQ(fill->intensity, 0.4f);
  const engine::Vector3 fillAngles = fill->transform().eulerAngles();
  EXPECT_NEAR(fillAngles.x, 30.0f, 1e-3f);
  // The secondary light keeps the pitch and is turned half a circle: 100 + 180 = 280 degrees.
  EXPECT_NEAR(fillAngles.y, 280.0f, 1e-3f);
}

TEST_F(EnvironmentTest, EmptyLightArrayIsReported) {
  manager_->directionalLights.clear();
  // With no slots the two fixture suns would count as too many, so removal is switched off to
  // leave just the report under test.
  manager_->removeExtraDirectionalLights = false;
  manager_->SetEnvironmentData(&data_);
  EXPECT_TRUE(log().Has(LogLevel::Error, "<color=red>[Environment]</color> No directional lights assigned"));
}

TEST_F(EnvironmentTest, AmbientModes) {
  data_.ambientSkyColor = engine::Color(0.9f, 0.0f, 0.0f, 1.0f);
  data_.ambientIntensity = 0.6f;
  data_.ambientSource = engine::AmbientMode::Trilight;
  manager_->SetEnvironmentData(&data_);
  EXPECT_EQ(settings().ambientSkyColor, data_.ambientSkyColor);
  EXPECT_TRUE(log().HasText("<color=magenta>[Environment]</color> Ambient lighting: Gradient (Trilight) source"));

  // Black differs from the data's red, so a sky colour written in Custom mode would be noticed
  // below.
  settings().ambientSkyColor = engine::Color::black();
  data_.ambientSource = engine::AmbientMode::Custom;
  data_.ambientIntensity = 0.25f;
  log().Clear();
  manager_->ApplyEnvironmentSettings();
  EXPECT_EQ(settings().ambientMode, engine::AmbientMode::Custom);
  EXPECT_EQ(settings().ambientIntensity, 0.25f);
  EXPECT_EQ(settings().ambientSkyColor, engine::Color::black());
  // Custom mode takes the intensity but logs no ambient line; the log was cleared because Trilight
  // had written one.
  for (const auto& text : log().Texts()) EXPECT_EQ(text.find("Ambient lighting"), std::string::npos) << text;
}

TEST_F(EnvironmentTest, ExtraLevelSunIsDestroyedUnlessEnoughSlots) {
  MakeLight("LevelSun", level_);
  // A point light does not count as a sun: the 3 in the warning are Sun, Fill and LevelSun.
  MakeLight("LevelLamp", level_, engine::LightType::Point);
  manager_->SetEnvironmentData(&data_);
  EXPECT_TRUE(log().Has(LogLevel::Warning,
                        "<color=magenta>[Environment]</color> Found 3 directional lights. You have 2 referenced. "
                        "Removing extras."));
  Step();
  EXPECT_EQ(world().Find("LevelSun"), nullptr);
  EXPECT_NE(world().Find("LevelLamp"), nullptr);
  EXPECT_NE(world().Find("Sun"), nullptr);
  EXPECT_NE(world().Find("Fill"), nullptr);

  // A persistent unreferenced sun is kept, and with as many slots as suns nothing goes.
  MakeLight("KeptSun", &world().persistentScene());
  MakeLight("OtherLevelSun", level_);
  // Empty slots count as well. Sun, Fill, KeptSun and OtherLevelSun make four suns for four slots,
  // so there is no excess.
  manager_->directionalLights.push_back(nullptr);
  manager_->directionalLights.push_back(nullptr);
  manager_->ApplyEnvironmentSettings();
  Step();
  EXPECT_NE(world().Find("KeptSun"), nullptr);
  EXPECT_NE(world().Find("OtherLevelSun"), nullptr);

  // Three slots for four suns start the removal again. KeptSun is just as unreferenced, but its
  // persistent scene protects it, so only OtherLevelSun goes.
  manager_->directionalLights.pop_back();
  manager_->ApplyEnvironmentSettings();
  Step();
  EXPECT_NE(world().Find("KeptSun"), nullptr);
  EXPECT_EQ(world().Find("OtherLevelSun"), nullptr);
}

TEST_F(EnvironmentTest, AppliesOnStartWhenAsked) {
  manager_->applyOnStart = true;
  // Set before the first Step, in which the manager starts and applies the data by itself.
  manager_->environmentData = &data_;
  Step();
  EXPECT_EQ(log().Count("<color=green>[Environment]</color> Environment settings applied: Level1_Easy"), 1);
}

TEST_F(EnvironmentTest, ResetColorRestoresOnlyTheWaterColours) {
  data_.waterShallowColor = engine::Color::red();
  data_.waterDeepColor = engine::Color::red();
  data_.waterLiteShaderColor = engine::Color::red();
  data_.ResetColor();
  EXPECT_EQ(data_.waterShallowColor, engine::Color(0.588f, 0.855f, 1.0f, 1.0f));
  EXPECT_EQ(data_.waterDeepColor, engine::Color(0.0f, 0.604f, 0.863f, 0.984f));
  // The lite shader's colour is not part of the reset and stays red.
  EXPECT_EQ(data_.waterLiteShaderColor, engine::Color::red());
}

TEST_F(EnvironmentTest, ProbeCapturesEveryFrameWhileWarmingUpThenOnRequest) {
  // Construction is held open so that the probe is assigned before the setup component starts
  // working in FinishConstruction.
  auto& probeObject = world().CreateUnderConstruction("Probe", level_);
  auto& probe = probeObject.AddComponent<engine::ReflectionProbe>();
  // The opposite of what is expected after construction, so the change to EveryFrame must come
  // from the setup component.
  probe.refreshMode = engine::ReflectionProbeRefreshMode::ViaScripting;
  auto& setup = probeObject.AddComponent<GameManager::TenLevelsManager::TenLevelsSetupProbe>();
  setup.reflectionProbe = &probe;
  world().FinishConstruction({&probeObject});
  EXPECT_EQ(probe.refreshMode, engine::ReflectionProbeRefreshMode::EveryFrame);

  // The routine waits its 60th frame in frame 60, before that frame's late capture.
  Step(59);
  EXPECT_EQ(probe.automaticRefreshCount(), 59);
  EXPECT_EQ(probe.scriptedRenderCount(), 0);
  Step();
  EXPECT_EQ(probe.refreshMode, engine::ReflectionProbeRefreshMode::ViaScripting);
  // Frame 60 switches the mode before its late capture, so the automatic count stays at 59 and a
  // single scripted render takes its place.
  EXPECT_EQ(probe.automaticRefreshCount(), 59);
  EXPECT_EQ(probe.scriptedRenderCount(), 1);
  Step(30);
  // 59 automatic captures and 1 scripted make 60; the 30 further frames add none.
  EXPECT_EQ(probe.refreshCount(), 60);
  setup.Bake();
  EXPECT_EQ(probe.scriptedRenderCount(), 2);
}

}  // namespace
