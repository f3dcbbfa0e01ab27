// The shared set's readers and map switches, with their log texts.
#include <gtest/gtest.h>

#include "input/LocalEnableInput.h"
#include "input_game_fixture.h"

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

namespace {
// Exercises the static readers and map switches of InputGetKeys: which maps are enabled after each
// call, what the combined readers return for held controls, and what gets logged. The usual order
// is to create the shared set, write control values, run a frame and then read. The double-click
// tests instead pass the pressed state in directly and control the length of each frame. The set
// and the click state are static members, so they do not belong to one runtime, and the last test
// relies on exactly that.
const char* const kEnableOnlyGlobal = "<color=cyan>EnableOnly:</color> Ativado: <b>Global</b>";
const char* const kEnableOnlyUI = "<color=cyan>EnableOnly:</color> Ativado: <b>UI</b>";
}  // namespace

// Three readers and three switches give six errors, and the total of six entries shows that
// nothing else was logged. Global() and UI() must also be callable without a set, since they are
// evaluated as arguments before the switch itself can report anything.
TEST_F(InputGameTest, BeforeTheSetExistsReadersAndSwitchesDoNothingAndLogOneErrorEach) {
  EXPECT_EQ(InputGetKeys::MoveWASD(), Vector3{});
  EXPECT_EQ(InputGetKeys::MouseScrollFiltered(), 0.0f);
  EXPECT_FALSE(InputGetKeys::HorizontalSyncRot());
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  InputGetKeys::DisableOnly(InputGetKeys::UI(), true);
  InputGetKeys::AllMapSetState(true);
  EXPECT_EQ(log().Count(InputGetKeys::kNoSetError), 6);
  EXPECT_EQ(log().entries.size(), 6u);
  // Failing must not create the set as a side effect.
  EXPECT_FALSE(InputGetKeys::Maps);
}

TEST_F(InputGameTest, CreateOrReEnableBuildsOnceAndReEnablesEveryMap) {
  InputGetKeys::CreateOrReEnable();
  ASSERT_TRUE(InputGetKeys::Maps);
  // The address is kept to show that the second call returns the same object and not an equal
  // replacement.
  EntradasGlobais* first = InputGetKeys::Maps.get();
  EXPECT_EQ(EnabledMaps(), "Global WheelchairFreeMove Action Pickable UI");
  // Global, WheelchairFreeMove and Pickable are off while shift goes down, so whatever their shift
  // actions read after re-enabling can come only from the initial-state check.
  InputGetKeys::EnableOnly(InputGetKeys::UI());
  input().Press("<Keyboard>/shift");
  Step();
  InputGetKeys::CreateOrReEnable();
  EXPECT_EQ(InputGetKeys::Maps.get(), first);
  EXPECT_EQ(EnabledMaps(), "Global WheelchairFreeMove Action Pickable UI");
  // Re-enabling runs the initial-state check: only KeyShift has it among the shift actions.
  EXPECT_TRUE(InputGetKeys::Pickable().KeyShift()->IsPressed());
  EXPECT_FALSE(InputGetKeys::WheelchairFreeMove().Boost()->IsPressed());
  // One asset in the input system: the second call registered no other.
  EXPECT_EQ(input().assets().size(), 1u);
}

TEST_F(InputGameTest, EnableOnlyKeepsOneMapAndLogsIt) {
  Set();
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  EXPECT_EQ(EnabledMaps(), "Global");
  EXPECT_TRUE(log().Has(LogLevel::Info, kEnableOnlyGlobal));
  // Selecting the map that is already on changes nothing but is logged again, hence the count of
  // 2.
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  EXPECT_EQ(EnabledMaps(), "Global") << "an enabled map is not toggled";
  EXPECT_EQ(log().Count(kEnableOnlyGlobal), 2);
  InputGetKeys::EnableOnly(InputGetKeys::UI());
  EXPECT_EQ(EnabledMaps(), "UI");
  EXPECT_TRUE(log().Has(LogLevel::Info, kEnableOnlyUI));

  // A null map: an error, no change, no info line.
  log().Clear();
  InputGetKeys::EnableOnly(nullptr);
  InputGetKeys::MapSetState(true, nullptr);
  InputGetKeys::EnableOnlyExceptGlobal(nullptr, true);
  InputGetKeys::DisableOnly(nullptr, true);
  EXPECT_EQ(log().Count("MAP É NULO!"), 4);
  EXPECT_EQ(log().entries.size(), 4u);
  EXPECT_EQ(EnabledMaps(), "UI");

  // A map of another set leaves every map of the shared set disabled, and is still logged.
  EntradasGlobais other(input(), InputContent::ReadEntradasGlobais().value());
  // The shared set has a Pickable too, yet it is not enabled: maps are matched by identity and not
  // by name, so all five go off.
  InputGetKeys::EnableOnly(other.Pickable());
  EXPECT_EQ(EnabledMaps(), "");
  EXPECT_TRUE(log().Has(LogLevel::Info, "<color=cyan>EnableOnly:</color> Ativado: <b>Pickable</b>"));
}

// The flag decides Global's state, whichever map is named. Each of these two switches sets every
// map, not just the named one: DisableOnly(Pickable, false) also turns WheelchairFreeMove and
// Action back on after only UI was enabled.
TEST_F(InputGameTest, EnableOnlyExceptGlobalAndDisableOnly) {
  Set();
  log().Clear();
  InputGetKeys::EnableOnlyExceptGlobal(InputGetKeys::UI(), true);
  EXPECT_EQ(EnabledMaps(), "Global UI");
  InputGetKeys::EnableOnlyExceptGlobal(InputGetKeys::UI(), false);
  EXPECT_EQ(EnabledMaps(), "UI");
  InputGetKeys::DisableOnly(InputGetKeys::Pickable(), false);
  EXPECT_EQ(EnabledMaps(), "WheelchairFreeMove Action UI");
  InputGetKeys::DisableOnly(InputGetKeys::Pickable(), true);
  EXPECT_EQ(EnabledMaps(), "Global WheelchairFreeMove Action UI");
  // Unlike the calls above, this one touches just the map it is given.
  InputGetKeys::MapSetState(false, InputGetKeys::UI());
  EXPECT_EQ(EnabledMaps(), "Global WheelchairFreeMove Action");
  InputGetKeys::AllMapSetState(false);
  EXPECT_EQ(EnabledMaps(), "");
  EXPECT_TRUE(log().entries.empty()) << "only EnableOnly logs";
}

TEST_F(InputGameTest, EnableOnlyTwiceKeepsAHeldButtonHeld) {
  Set();
  input().Press("<Keyboard>/space");
  Step();
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  // The repeated call must leave Global alone. Disabling and re-enabling it would lose the held
  // Jump, as the detour through UI below shows.
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  Step();
  EXPECT_TRUE(InputGetKeys::Global().Jump()->IsPressed());
  // Switching away and back loses it: Jump has no initial-state check.
  InputGetKeys::EnableOnly(InputGetKeys::UI());
  // The release shows at once, without a frame in between, although space is never let go in this
  // test.
  EXPECT_FALSE(InputGetKeys::Global().Jump()->IsPressed());
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  EXPECT_FALSE(InputGetKeys::Global().Jump()->IsPressed());
}

TEST_F(InputGameTest, GameplayInputSilencesTurnAroundAndUiSilencesDriving) {
  Set();
  InputGetKeys::EnableOnly(InputGetKeys::Global());
  // v belongs to WheelchairFreeMove, w to Global and escape to both Global and UI, so one frame
  // shows which maps are listening.
  input().Press("<Keyboard>/v");
  input().Press("<Keyboard>/w");
  input().Press("<Keyboard>/escape");
  Step();
  EXPECT_FALSE(InputGetKeys::WheelchairFreeMove().TurnOff()->WasPressedThisFrame());
  // Movement fills x and y and leaves z at 0, so forward is (0, 1, 0).
  EXPECT_EQ(InputGetKeys::MoveWASD(), (Vector3{0, 1, 0}));
  EXPECT_TRUE(InputGetKeys::Global().Esc()->WasPressedThisFrame());
  EXPECT_FALSE(InputGetKeys::UI().Esc()->IsPressed());
  InputGetKeys::EnableOnly(InputGetKeys::UI());
  Step();
  // w and escape are still down: these readings come from Global being disabled, not from a
  // release.
  EXPECT_EQ(InputGetKeys::MoveWASD(), Vector3{});
  EXPECT_FALSE(InputGetKeys::Global().Esc()->IsPressed());
}

TEST_F(InputGameTest, ReadersCombineTheirActions) {
  Set();
  input().Press("<Keyboard>/d");
  input().Press("<Keyboard>/rightArrow");
  input().SetValue("<Mouse>/delta", Vector2{4, -1});
  Step();
  EXPECT_EQ(InputGetKeys::MoveWASD(), (Vector3{1, 0, 0}));
  EXPECT_EQ(InputGetKeys::Arrows(), (Vector3{1, 0, 0}));
  EXPECT_EQ(InputGetKeys::ArrowsWithoutShift(), (Vector3{1, 0, 0}));
  // The value is the WASD movement and shift only gates it. With d held this gives (1, 0) while
  // shift is up; once shift is down, the same value comes from ShiftWithWASD and this reader gives
  // zero.
  EXPECT_EQ(InputGetKeys::ShiftWithoutWASD(), (Vector2{1, 0}));
  EXPECT_EQ(InputGetKeys::ShiftWithWASD(), Vector2{});
  EXPECT_EQ(InputGetKeys::MouseDelta(), (Vector3{4, -1, 0}));
  EXPECT_EQ(InputGetKeys::MouseDeltaWithoutScrollButton(), (Vector3{4, -1, 0}));
  EXPECT_EQ(InputGetKeys::MouseDeltaWithScrollButton(), Vector3{});

  input().Press("<Keyboard>/shift");
  input().Press("<Mouse>/middleButton");
  // Written again so that the second frame does not depend on the first one's delta carrying over.
  // d and the right arrow simply stay held.
  input().SetValue("<Mouse>/delta", Vector2{4, -1});
  input().Press("<Keyboard>/e");
  input().Press("<Keyboard>/r");
  Step();
  EXPECT_EQ(InputGetKeys::ArrowsWithoutShift(), Vector3{});
  EXPECT_EQ(InputGetKeys::ShiftWithoutWASD(), Vector2{});
  EXPECT_EQ(InputGetKeys::ShiftWithWASD(), (Vector2{1, 0}));
  EXPECT_EQ(InputGetKeys::MouseDeltaWithoutScrollButton(), Vector3{});
  EXPECT_EQ(InputGetKeys::MouseDeltaWithScrollButton(), (Vector3{4, -1, 0}));
  EXPECT_EQ(InputGetKeys::GlobalHorizontalRot(), 1.0f);
  // r is down here, but this reader reports its release: false while held, true for the one frame
  // that sees the release, false again in the next.
  EXPECT_FALSE(InputGetKeys::HorizontalSyncRot());
  input().Release("<Keyboard>/r");
  Step();
  EXPECT_TRUE(InputGetKeys::HorizontalSyncRot()) << "r released this frame";
  Step();
  EXPECT_FALSE(InputGetKeys::HorizontalSyncRot());
}

// The dead zone includes its edge: 0.05 either way reads as 0. Beyond it the value passes whole,
// neither reduced by the threshold nor clamped, so -3 stays -3, unlike Global/MouseScroll, which
// stops at -1.
TEST_F(InputGameTest, MouseScrollFilteredHasADeadZoneAndLogsEveryResult) {
  Set();
  struct Case {
    float scroll;
    float expected;
    // The text carries no padding or trailing zeros, and the small negative scroll logs "0", not
    // "-0".
    const char* logged;
  };
  for (const Case& c : {Case{0.05f, 0.0f, "0"}, Case{-0.05f, 0.0f, "0"}, Case{0.06f, 0.06f, "0.06"},
                        Case{-3.0f, -3.0f, "-3"}}) {
    SCOPED_TRACE(c.scroll);
    input().SetValue("<Mouse>/scroll/y", c.scroll);
    Step();
    // Cleared after the frame and before the read, so the single entry expected below is the
    // reader's own.
    log().Clear();
    EXPECT_EQ(InputGetKeys::MouseScrollFiltered(), c.expected);
    ASSERT_EQ(log().entries.size(), 1u);
    EXPECT_TRUE(log().Has(LogLevel::Info, c.logged));
  }
}

TEST_F(InputGameTest, ReceiversGetEveryNotificationOfTheirMapOnce) {
  struct Receiver : EntradasGlobais::IWheelchairFreeMoveActions {
    void OnTurnOff(const engine::input::CallbackContext& c) override { seen.push_back(c.started() ? "turn started" : c.performed() ? "turn performed" : "turn canceled"); }
    void OnBoost(const engine::input::CallbackContext&) override { seen.push_back("boost"); }
    std::vector<std::string> seen;
  };
  Receiver a;
  Receiver b;
  auto view = Set().WheelchairFreeMove();
  view.AddCallbacks(&a);
  // A duplicate pointer is dropped and null is ignored: one press and release gives three entries,
  // not six.
  view.AddCallbacks(&a);
  view.AddCallbacks(nullptr);
  input().Press("<Keyboard>/v");
  Step();
  input().Release("<Keyboard>/v");
  Step();
  EXPECT_EQ(a.seen, (std::vector<std::string>{"turn started", "turn performed", "turn canceled"}));
  // Replaces a instead of joining it, so a stays at three entries. b gets "boost" twice from one
  // press, for started and performed.
  view.SetCallbacks(&b);
  input().Press("<Keyboard>/shift");
  Step();
  EXPECT_EQ(a.seen.size(), 3u);
  EXPECT_EQ(b.seen, (std::vector<std::string>{"boost", "boost"}));
  // The release below would otherwise add a third "boost" for canceled. It also leaves no pointer
  // to these local receivers in the static set.
  view.RemoveCallbacks(&b);
  input().Release("<Keyboard>/shift");
  Step();
  EXPECT_EQ(b.seen.size(), 2u);
}

class DoubleClick : public InputGameTest {
 protected:
  // One frame of `seconds` (exact binary fractions, or 0.3 whose double is exact in float).
  bool At(float seconds, bool pressed) {
    // The clock moves before the detector is asked, so the first call already runs at t = seconds,
    // not at 0.
    runtime().Frame(seconds);
    return InputGetKeys::DetectDoubleClick(pressed);
  }
};

TEST_F(DoubleClick, SecondPressWithinThreeTenthsOfASecond) {
  // Presses at t = 0.3 and t = 0.6: exactly 0.3 s apart, a double click.
  EXPECT_FALSE(At(0.3f, true));
  // A release at the same instant as the first press. Without it the next true would count as the
  // same press still held.
  EXPECT_FALSE(InputGetKeys::DetectDoubleClick(false));
  EXPECT_TRUE(At(0.3f, true));
  // A double click uses up the first click, so a third press would begin a new pair.
  EXPECT_FALSE(InputGetKeys::firstClickDetected);
}

TEST_F(DoubleClick, SecondPressTooLateStartsOver) {
  EXPECT_FALSE(At(0.31f, true));  // t = 0.31
  EXPECT_FALSE(InputGetKeys::DetectDoubleClick(false));
  EXPECT_FALSE(At(0.31f, true));  // t = 0.62: 0.31 s later, a new first click
  EXPECT_TRUE(InputGetKeys::firstClickDetected);
  // The late press has replaced the stored time, so the press at t = 0.87 is measured from 0.62
  // (0.25 s, a double click) and not from 0.31 (0.56 s, too late).
  EXPECT_FLOAT_EQ(InputGetKeys::lastClickTime, 0.62f);
  EXPECT_FALSE(InputGetKeys::DetectDoubleClick(false));
  EXPECT_TRUE(At(0.25f, true));  // 0.25 s after the new first click
}

TEST_F(DoubleClick, HoldingNeverClicksTwiceAndAFirstClickExpiresUnpressed) {
  EXPECT_FALSE(At(0.125f, true));
  // Pressed at t = 0.125 and held until 0.625. The window has run out by t = 0.5, 0.375 s after
  // the press, and holding on does not open a new one.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(At(0.125f, true)) << "held";
  EXPECT_FALSE(InputGetKeys::firstClickDetected) << "expired while held";

  // Released at t = 0.75, first click at 0.875, still open at 1.125, gone at 1.25. The unpressed
  // calls do the expiring themselves, without waiting for another press.
  EXPECT_FALSE(At(0.125f, false));
  EXPECT_FALSE(At(0.125f, true));  // first click
  EXPECT_FALSE(At(0.125f, false));
  EXPECT_FALSE(At(0.125f, false));
  EXPECT_TRUE(InputGetKeys::firstClickDetected) << "0.25 s: still open";
  EXPECT_FALSE(At(0.125f, false));
  EXPECT_FALSE(InputGetKeys::firstClickDetected) << "0.375 s: expired with nothing pressed";
  EXPECT_FALSE(At(0.125f, true)) << "a late press starts over";
  EXPECT_TRUE(InputGetKeys::firstClickDetected);
}

TEST_F(DoubleClick, PausedGameTimeKeepsTheWindowOpen) {
  EXPECT_FALSE(At(0.25f, true));
  EXPECT_FALSE(InputGetKeys::DetectDoubleClick(false));
  engine::Time::SetTimeScale(0.0f);
  // Ten frames add 2.5 s of real time but no game time, so the next press comes 0 s after the
  // first click and completes it.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(At(0.25f, false));
  EXPECT_TRUE(At(0.25f, true));
}

TEST_F(InputGameTest, LocalEnableInputEnablesOnCreationAndDisablesOnDestroy) {
  auto& first = world().CreateGameObject("Input").AddComponent<LocalEnableInput>();
  ASSERT_TRUE(InputGetKeys::Maps);
  EXPECT_TRUE(first.mapsState.empty());
  EXPECT_EQ(EnabledMaps(), "Global WheelchairFreeMove Action Pickable UI");
  InputGetKeys::EnableOnly(InputGetKeys::UI());
  auto& second = world().CreateGameObject("Input2").AddComponent<LocalEnableInput>();
  EXPECT_EQ(EnabledMaps(), "Global WheelchairFreeMove Action Pickable UI");
  // Enablers are not counted: destroying the second one disables every map although the first
  // still exists.
  engine::Destroy(second.gameObject());
  Step();
  EXPECT_EQ(EnabledMaps(), "");
  EXPECT_TRUE(InputGetKeys::Maps) << "the set stays for the next enabler";
}

TEST_F(InputGameTest, LocalEnableInputWithoutTheAssetLogsAndStoresNothing) {
  testing_support::TempFolder empty;
  // Replaces the folder chosen by the fixture's constructor. It must happen before the component
  // is added, since creating the component is what reads the asset.
  InputContent::SetContentFolder(empty.path());
  world().CreateGameObject("Input").AddComponent<LocalEnableInput>();
  EXPECT_FALSE(InputGetKeys::Maps);
  EXPECT_TRUE(log().Has(LogLevel::Error, (empty.path() / "input" / "EntradasGlobais.inputactions.json").string() +
                                             ": cannot be read: it does not exist"));
  // The failed read leaves no half-built asset registered with the input system.
  EXPECT_TRUE(input().assets().empty());
}

TEST_F(InputGameTest, ASetThatOutlivedItsRuntimeJoinsTheNextOne) {
  {
    // The set is created while this inner runtime lives and joins its input system. Leaving the
    // scope destroys the runtime but not the static set, whose asset then has a null system.
    engine::Runtime earlier;
    engine::input::InputOf(earlier).AddVirtualDevices();
    InputGetKeys::CreateOrReEnable();
  }
  ASSERT_TRUE(InputGetKeys::Maps);
  EXPECT_EQ(InputGetKeys::Maps->asset->system(), nullptr);
  // The call that re-enables an existing set also attaches one without a system to the current
  // runtime, here the fixture's, so that the key press below reaches Jump.
  InputGetKeys::CreateOrReEnable();
  EXPECT_EQ(InputGetKeys::Maps->asset->system(), &input());
  input().Press("<Keyboard>/space");
  Step();
  EXPECT_TRUE(InputGetKeys::Global().Jump()->WasPressedThisFrame());
}
