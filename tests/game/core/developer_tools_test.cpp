// The developers' tools: the build's scenes as drop-down items, the unset-reference report, the
// forced frame-rate limit and the on-screen frame-rate display.
#include <gtest/gtest.h>

#include "core/devtools/get_scenes_list.h"
#include "core/devtools/limit_fps.h"
#include "core/devtools/reference_validator.h"
#include "core/devtools/show_fps_display_debug.h"
#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_service.h"
#include "runtime_fixture.h"

namespace {

using engine::LogLevel;

// Gives the unset-reference report one field of each kind it has to tell apart. Only target and
// anchor can produce a message, so a test that expects exact log contents also proves the other
// four fields stay silent.
class Wired : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<engine::GameObject> debugOnly;               // hidden from authors
  std::vector<engine::Ref<engine::GameObject>> many;       // a list is a value, never unset
  int count = 0;                                           // not a reference
  engine::Ref<engine::GameObject> cache;                   // private to the code: not registered

  // The strings given here are the names the report prints and FindField looks up. The report also
  // follows this order, which is why target is expected before anchor when both are unset.
  static void Reflect(engine::TypeBuilder<Wired>& t) {
    t.Base<engine::Behaviour>();
    t.Field("target", &Wired::target);
    t.Field("anchor", &Wired::anchor);
    t.Field("debugOnly", &Wired::debugOnly, engine::FieldFlag::HideInEditorMode);
    t.Field("many", &Wired::many);
    t.Field("count", &Wired::count);
  }
};

class DeveloperToolsTest : public testing_support::RuntimeTest {
 protected:
  // Builds the whole expected message, markup included, because the tests compare full strings.
  // The type name Wired is fixed in the text; object is the name of the game object that carries
  // the component.
  static std::string Unset(const std::string& field, const std::string& object) {
    return "<b>[ReferenceValidator]</b> Campo <color=red>" + field + "</color> não está atribuído em Wired (" + object +
           ")";
  }
  const std::vector<engine::ui::DebugLabel>& Labels() { return engine::ui::CurrentUi().debugLabels(); }
};

TEST_F(DeveloperToolsTest, ScenesListNamesEachBuildSceneByIndexAndFileName) {
  engine::BuildSettings build;
  // The display names (Start, One, Two) differ from the file names, so items built from the wrong
  // one would fail. The paths cover two folders and no folder: scenes/Menu.scene.json must lose
  // both its folder and the whole .scene.json ending to give "0 - Menu".
  build.scenes = {{"Start", "scenes/Menu.scene.json", {}}, {"One", "levels/Level1.scene.json", {}}, {"Two", "Level2.scene.json", {}}};
  runtime().Service<engine::SceneService>().UseBuildSettings(build);
  const std::vector<ValueDropdownItem> items = GetScenesList::Get();
  ASSERT_EQ(items.size(), 3u);
  const char* texts[] = {"0 - Menu", "1 - Level1", "2 - Level2"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[static_cast<size_t>(i)].text, texts[i]);
    EXPECT_EQ(items[static_cast<size_t>(i)].value, i);
  }
}

TEST_F(DeveloperToolsTest, UnsetAndDestroyedReferencesAreReportedHiddenAndUnregisteredOnesNever) {
  engine::TypeOf<Wired>();
  engine::GameObject& go = engine::CreateGameObject("Panel");
  Wired& wired = go.AddComponent<Wired>();
  engine::GameObject& doomed = engine::CreateGameObject("Doomed");
  wired.target = &doomed;
  wired.anchor = &go.transform();
  // The target now refers to a dead object without having been assigned null. The report must
  // treat that like an empty reference.
  engine::DestroyImmediate(&doomed);

  ReferenceValidator::ValidateSerializedFields(wired);
  std::vector<std::string> errors;
  for (const engine::LogEntry& e : log().entries) {
    if (e.level == LogLevel::Error) errors.push_back(e.text);
    // Checked for entries of every level, so each message leads back to the object that owns the
    // component.
    EXPECT_EQ(e.contextName, "Panel");
  }
  EXPECT_EQ(errors, std::vector<std::string>{Unset("target", "Panel")});

  log().Clear();
  // Now one reference is destroyed and the other is plainly null, and both must be reported in a
  // single pass.
  wired.anchor = nullptr;
  ReferenceValidator::ValidateSerializedFields(wired);
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{Unset("target", "Panel"), Unset("anchor", "Panel")}));
  EXPECT_TRUE(ReferenceValidator::HasHideInEditorModeAttribute(*engine::TypeOf<Wired>().FindField("debugOnly")));
  EXPECT_FALSE(ReferenceValidator::HasHideInEditorModeAttribute(*engine::TypeOf<Wired>().FindField("target")));
}

TEST_F(DeveloperToolsTest, FrameRateShowsZeroInRedUntilTheFirstFullSecondThenTheSmoothedRate) {
  engine::CreateGameObject("Fps").AddComponent<ShowFpsDisplayDebug>();
  // The display sets its target as soon as it is added; no frame has run yet.
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  Step(59);  // 59/60 s
  ASSERT_EQ(Labels().size(), 1u);
  const engine::ui::DebugLabel shown = Labels().front();
  EXPECT_EQ(shown.text, "0 FPS");
  EXPECT_EQ(shown.style.textColor, engine::Color(1, 0, 0, 1));
  // The bottom tenth of a 1920 x 1080 screen, text centred at a twentieth of its height.
  EXPECT_EQ(shown.rect, engine::Rect(0, 972, 1920, 108));
  EXPECT_EQ(shown.style.fontSize, 54);
  EXPECT_EQ(shown.style.alignment, engine::text::TextAnchor::MiddleCenter);

  // This makes 61 frames, 61/60 s, which passes the one-second mark with a frame to spare for
  // rounding in the summed time.
  Step(2);
  EXPECT_EQ(Labels().front().text, "60 FPS");
  EXPECT_EQ(Labels().front().style.textColor, engine::Color(0, 1, 0, 1));

  // It measures game time: at half speed a frame lasts half as long.
  engine::Time::SetTimeScale(0.5f);
  // Each frame now counts 1/120 s of game time, so 300 frames make 2.5 s, enough for the smoothed
  // value to climb from 60 to 120.
  Step(300);
  EXPECT_EQ(Labels().front().text, "120 FPS");
}

TEST_F(DeveloperToolsTest, FrameRateColoursByThresholdAndFramesOfNoTimeDivideByNothing) {
  ShowFpsDisplayDebug& display = engine::CreateGameObject("Fps").AddComponent<ShowFpsDisplayDebug>();
  const engine::Color yellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
  // The values sit on both sides of each threshold: 30 is still green and 29.9 is yellow, 20 is
  // still yellow and 19.9 is red.
  const std::vector<std::pair<float, engine::Color>> cases = {
      {30.0f, engine::Color(0, 1, 0, 1)}, {29.9f, yellow}, {20.0f, yellow}, {19.9f, engine::Color(1, 0, 0, 1)}};
  for (const auto& [fps, colour] : cases) {
    display.fps = fps;
    // A step adds about 0.017 s, so the timer stays far below the interval and the fps set by hand
    // is the value drawn.
    display.timeSinceLastUpdate = -100.0f;  // no refresh in this frame
    Step();
    EXPECT_EQ(Labels().front().style.textColor, colour) << fps;
  }

  display.fps = 0.0f;
  display.deltaTime = 0.0f;
  display.updateInterval = 0.0f;  // a refresh every frame
  engine::HeadlessDriver stalled(runtime(), 0.0f);
  stalled.Step(3);
  EXPECT_EQ(display.fps, 0.0f);
  EXPECT_EQ(Labels().front().text, "0 FPS");
}

TEST_F(DeveloperToolsTest, LimitFpsWinsOverTheDisplaysTargetFromTheFirstFrameAndLogsEveryFrame) {
  engine::Application::SetTargetFrameRate(60);  // as the game manager sets it at start-up
  engine::GameObject& go = engine::CreateGameObject("Tools");
  LimitFPS& limit = go.AddComponent<LimitFPS>();
  // Set before the first step, so Start already reads 45.
  limit.targetFPS = 45;
  go.AddComponent<ShowFpsDisplayDebug>();
  // Adding the display has replaced the 60, while LimitFPS has not acted yet. That is why the
  // first logged limit is 120 and 60 does not appear in the log.
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  Step();
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);
  EXPECT_EQ(limit.lastLimit, 45);
  // Start, then the first frame's Update.
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"<color=orange>Current Limit = 120 FPS</color>",
                                                     "<color=green>New Limit = 45 FPS</color>",
                                                     "<color=orange>Current Limit = 45 FPS</color>",
                                                     "<color=green>New Limit = 45 FPS</color>"}));
  // A change from outside lasts only until the next Update, which logs the 30 it finds and puts 45
  // back.
  engine::Application::SetTargetFrameRate(30);
  Step();
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);
  EXPECT_TRUE(log().Has(LogLevel::Info, "<color=orange>Current Limit = 30 FPS</color>"));
}

}  // namespace
