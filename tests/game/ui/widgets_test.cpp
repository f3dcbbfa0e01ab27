// The widgets: the styled localized button, the shared text styles, colour tints, localized
// suffixes and the hold-to-press button, driven through the UI driver and the locale.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "ui/widgets/apply_color.h"
#include "ui/widgets/apply_text_size.h"
#include "ui/widgets/button_settings_ui.h"
#include "ui/widgets/global_text_data.h"
#include "ui/widgets/localized_suffix.h"
#include "ui/widgets/text_size_helper.h"
#include "ui/widgets/ui_button_hold_detect.h"
#include "../../engine/ui/ui_test_support.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

using engine::localization::LocalizedString;
using engine::text::FontAsset;
using NewUIManager::ButtonSettingsUI;
using NewUIManager::FontWeight;
using NewUIManager::TextTypeSize;

// Stands in for a listener authored in content, so a test can tell whether a click still reaches
// one after the button is bound from code.
class ClickCounter : public engine::Behaviour {
 public:
  void Count() { ++clicks; }
  int clicks = 0;
  // Publishes Count under the string that an authored listener stores, since such a listener holds
  // a target and an operation name rather than a function.
  static void Reflect(engine::TypeBuilder<ClickCounter>& t) {
    t.Base<engine::Behaviour>();
    t.Operation("Count", &ClickCounter::Count);
  }
};

using ui_test::MakeRect;

class WidgetsTest : public UiContentTest {
 protected:
  // A button with a background, an icon and a label, bound as content binds it.
  ButtonSettingsUI& MakeStyledButton(const std::string& name, const NewUIManager::ButtonData& data) {
    // Every button gets the same name-given rect at the same place, so a test that clicks should
    // have just one of them on the canvas.
    engine::ui::RectTransform& rect = MakeRect(name, *canvas, {100, 100, 300, 80});
    engine::GameObject& go = rect.gameObject();
    auto& bg = go.AddComponent<engine::ui::Image>();
    auto& button = go.AddComponent<engine::ui::Button>();
    auto& icon = StretchedRect("Icon", rect).gameObject().AddComponent<engine::ui::Image>();
    auto& label = StretchedRect("Label", rect).gameObject().AddComponent<engine::ui::Label>();
    // The icon and the label cover the whole button. With raycasts off they can't take the
    // pointer, and a press lands on the background image.
    icon.set_raycastTarget(false);
    label.set_raycastTarget(false);
    auto& styled = go.AddComponent<ButtonSettingsUI>();
    // The record and the references are filled in before the first frame, because the styling runs
    // from the start hook; callers must step before they check the label.
    styled.buttonData = data;
    styled.bgImage = &bg;
    styled.iconImage = &icon;
    styled.buttonTmp = &label;
    styled.getButton = &button;
    return styled;
  }
  // A record with known text, font, colour and size for the tests to compare against. The fields
  // not set here keep the record's defaults, and callers change their copy before use.
  static NewUIManager::ButtonData PlayButton() {
    NewUIManager::ButtonData data;
    data.localizedButtonText = LocalizedString("UI", "play");
    data.fontAsset.SetReference("Fonts", "bold");
    data.textColor = engine::Color::black();
    data.fontSize = 50.0f;
    return data;
  }
  // The tests compare the returned pointer with the label's font, which relies on a path giving
  // the same loaded object each time.
  static FontAsset* ContentFont(const char* path) { return engine::Resources::Load<FontAsset>(path); }
};

// Follows one button through start-up, a locale change and rebinding. The locale is set before the
// button exists, so the first text has to come from the current locale and not from a change
// event.
TEST_F(WidgetsTest, ALocalizedButtonFollowsTheLocaleAndItsLastBinding) {
  SetLocale("pt-BR");
  ButtonSettingsUI& styled = MakeStyledButton("Play", PlayButton());
  engine::ui::Label& label = *styled.buttonTmp;
  Step(2);  // the start hook, then the font's asynchronous load
  EXPECT_EQ(label.text(), "Jogar");
  EXPECT_EQ(label.fontSize(), 50.0f);
  EXPECT_EQ(label.color(), engine::Color::black());
  EXPECT_EQ(label.font(), ContentFont("fonts/bold"));
  // No step follows: the label must have its new text by the time the locale call returns.
  SetLocale("en");
  EXPECT_EQ(label.text(), "Play");

  // Each binding replaces the previous one, the authored listener too.
  auto& counter = CreateComponent<ClickCounter>("Counter");
  styled.getButton->onClick.AddAuthoredListener({engine::Ref<engine::Object>(&counter), "Count", {}});
  int first = 0;
  int second = 0;
  // Two different counters show which binding survives. The expected (0, 1, 0) means the second
  // ran once, while the first and the authored one were both dropped.
  styled.SetupButton([&] { ++first; });
  styled.SetupButton([&] { ++second; });
  ASSERT_TRUE(ui().Click("Play").ok());
  EXPECT_EQ(std::make_tuple(first, second, counter.clicks), std::make_tuple(0, 1, 0));
}

// Goes from a record that shows everything to one that hides icon and text, then checks that the
// hidden label no longer reacts to the locale.
TEST_F(WidgetsTest, SetDataShowsOnlyWhatTheRecordShows) {
  ButtonSettingsUI& styled = MakeStyledButton("Options", PlayButton());
  Step(2);
  EXPECT_TRUE(styled.iconImage->gameObject().activeSelf());

  // Starting from the current record keeps the text reference in place, so the missing change
  // handler below is due to showText being off and not to an empty reference.
  NewUIManager::ButtonData hidden = styled.CurrentStyleData();
  hidden.showIcon = false;
  hidden.showText = false;
  hidden.bgColor = engine::Color::red();
  styled.SetData(hidden);
  Step(2);
  EXPECT_FALSE(styled.iconImage->gameObject().activeSelf());
  EXPECT_FALSE(styled.buttonTmp->gameObject().activeSelf());
  EXPECT_FALSE(styled.buttonData.localizedButtonText.HasChangeHandler());  // nothing followed
  EXPECT_EQ(styled.bgImage->color(), engine::Color::red());
  // A label still following the locale would now read "Jogar", as in the first test.
  SetLocale("pt-BR");
  EXPECT_EQ(styled.buttonTmp->text(), "Play");  // what it showed before

  // The record's copy is not the record: colours set directly leave it alone.
  styled.SetColors(engine::Color::green(), engine::Color::blue());
  EXPECT_EQ(styled.bgImage->color(), engine::Color::green());
  EXPECT_EQ(styled.CurrentStyleData().bgColor, engine::Color::red());
}

// Covers the choice of font: the localized one when useLocalizedFont is set, otherwise the fixed
// one. When the chosen source gives nothing, the label keeps the font it had.
TEST_F(WidgetsTest, TheLabelsFontComesFromTheLocaleTheFixedFontOrStaysAsItIs) {
  FontAsset* regular = ContentFont("fonts/regular");
  FontAsset* bold = ContentFont("fonts/bold");
  // A font that is in neither the record nor the content, so finding it on the label proves that
  // nothing replaced it.
  auto own = FontAsset::Create("Own", "DejaVuSansMono.ttf");
  struct Case {
    const char* name;
    bool useLocalizedFont;
    const char* localizedEntry;
    FontAsset* fixedFont;
    FontAsset* expected;
  };
  // The second case has a usable fixed font and still expects the label's own: a failed localized
  // load does not fall back to the fixed font.
  const Case cases[] = {
      {"localized", true, "bold", regular, bold},
      {"a localized font that does not load", true, "missing", regular, own.get()},
      {"fixed", false, "bold", regular, regular},
      {"neither", false, "bold", nullptr, own.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewUIManager::ButtonData data = PlayButton();
    data.useLocalizedFont = c.useLocalizedFont;
    data.fontAsset.SetReference("Fonts", c.localizedEntry);
    data.localFontAsset = c.fixedFont;
    ButtonSettingsUI& styled = MakeStyledButton(c.name, data);
    // Set before the first step, so that any font the button applies comes later and overwrites
    // it.
    styled.buttonTmp->set_font(own.get());
    Step(2);
    EXPECT_EQ(styled.buttonTmp->font(), c.expected);
  }
}

// Checks that a style gives the size and a default weight, and that an explicit weight changes the
// font alone. Header is 64 with the bold font by default, and still 64 with the regular font when
// Regular is asked for.
TEST_F(WidgetsTest, TextStylesTakeTheirSizeAndTheFontOfTheirWeight) {
  std::vector<std::unique_ptr<FontAsset>> fonts;
  for (const char* name : {"thin", "regular", "bold", "semi", "black"}) fonts.push_back(FontAsset::Create(name, "DejaVuSans.ttf"));
  // Five separate font objects make a mix-up of weights visible, even though they share one font
  // file. The `font` column in the cases is an index into this list.
  NewUIManager::GlobalTextData styles;
  styles.thinkFont = fonts[0].get();
  styles.regularFont = fonts[1].get();
  styles.boldFont = fonts[2].get();
  styles.semiBoldFont = fonts[3].get();
  styles.BlackFont = fonts[4].get();
  styles.TextoPequeno = {24, FontWeight::Regular};
  styles.TextStyleSetupDescricao = {32, FontWeight::Think};
  styles.TextStyleSetupSubHeader = {44, FontWeight::SemiBold};
  styles.TextStyleSetupHeader = {64, FontWeight::Bold};
  styles.TextStyleSetupTextoGigante = {96, FontWeight::Black};
  struct Case {
    TextTypeSize size;
    FontWeight weight;
    float fontSize;
    int font;
  };
  const Case cases[] = {
      {TextTypeSize::Header, FontWeight::Default, 64, 2},     {TextTypeSize::Header, FontWeight::Regular, 64, 1},
      {TextTypeSize::TextoPequeno, FontWeight::Default, 24, 1}, {TextTypeSize::Descricao, FontWeight::Default, 32, 0},
      {TextTypeSize::SubHeader, FontWeight::Default, 44, 3},  {TextTypeSize::SubHeader, FontWeight::Black, 44, 4},
      {TextTypeSize::TextoGigante, FontWeight::Default, 96, 4},
  };
  // One label goes through all the cases, so a size or font that was not applied shows up as a
  // leftover from the case before.
  engine::ui::Label& label = StretchedRect("Text", *canvas).gameObject().AddComponent<engine::ui::Label>();
  for (const Case& c : cases) {
    styles.ApplyStyle(&label, c.size, c.weight);
    EXPECT_EQ(label.fontSize(), c.fontSize) << static_cast<int>(c.size) << "/" << static_cast<int>(c.weight);
    EXPECT_EQ(label.font(), fonts[static_cast<size_t>(c.font)].get()) << static_cast<int>(c.size) << "/" << static_cast<int>(c.weight);
  }
  // No style is found for the value 7, so an error is logged and the label keeps the 96 that the
  // last case gave it.
  styles.ApplyStyle(&label, static_cast<TextTypeSize>(7), FontWeight::Default);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "selectedStyle != null"));
  EXPECT_EQ(label.fontSize(), 96.0f);
  styles.ApplyStyle(nullptr, TextTypeSize::Header, FontWeight::Default);  // no label: nothing

  // The game's shared styles, by path: the component applies them when it wakes.
  auto& sized = StretchedRect("Title", *canvas).gameObject().AddComponent<engine::ui::Label>();
  // The checks follow without a step, so the component has to find its label and apply the style
  // while it is being added. The label must therefore be on the object first.
  auto& apply = sized.gameObject().AddComponent<NewUIManager::ApplyTextSize>();
  EXPECT_EQ(apply.text.get(), &sized);
  EXPECT_EQ(sized.fontSize(), 96.0f);  // TextoGigante, its own weight
  EXPECT_EQ(sized.font(), ContentFont("fonts/bold"));
  EXPECT_EQ(NewUIManager::TextSizeHelper::globalTextData(),
            engine::Resources::Load<NewUIManager::GlobalTextData>("ui/Global Text Data"));
  // Clearing the log ties the next error to the object without a label.
  log().Clear();
  StretchedRect("NoLabel", *canvas).gameObject().AddComponent<NewUIManager::ApplyTextSize>();
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Text não obtido"));
}

TEST_F(WidgetsTest, ApplyColorTintsTheFirstGraphicAndDropsTheNameMarker) {
  // The marker appears twice to check that both are removed, not just the leading one.
  engine::ui::RectTransform& both = StretchedRect("/// Title /// Bar", *canvas);
  auto& image = both.gameObject().AddComponent<engine::ui::Image>();
  auto& label = both.gameObject().AddComponent<engine::ui::Label>();
  auto& tint = both.gameObject().AddComponent<NewUIManager::ApplyColor>();
  tint.color = engine::Color::green();
  // With an image and a label on the same object only the image is tinted; the label stays white.
  tint.SetColors();
  EXPECT_EQ(image.color(), engine::Color::green());
  EXPECT_EQ(label.color(), engine::Color::white());
  EXPECT_EQ(tint.componentType, NewUIManager::ApplyColor::ComponentType::Image);
  EXPECT_EQ(both.gameObject().name(), "Title Bar");

  auto& text = StretchedRect("Caption", *canvas).gameObject().AddComponent<engine::ui::Label>();
  auto& textTint = text.gameObject().AddComponent<NewUIManager::ApplyColor>();
  // Read by the start hook, so setting it after the component is added is early enough as long as
  // no frame has run.
  textTint.applyInStart = true;
  Step();
  EXPECT_EQ(text.color(), (engine::Color{1, 0, 1, 1}));  // the default magenta
  EXPECT_EQ(textTint.componentType, NewUIManager::ApplyColor::ComponentType::Text);

  auto& bare = CreateComponent<NewUIManager::ApplyColor>("Bare");
  // There is no graphic on this object to tint, which is reported as an error.
  bare.SetColors();
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "NÃO ALTERAR B COR DESTE COMPONENTE"));
}

TEST_F(WidgetsTest, ALocalizedSuffixOrPrefixFollowsTheLocale) {
  SetLocale("pt-BR");
  for (const auto mode : {NewUIManager::LocalizedSuffix::ModifyType::Suffix, NewUIManager::LocalizedSuffix::ModifyType::Prefix}) {
    // Building under construction holds back the wake-up until the fields are set. Added to a live
    // object, the component would wake with an empty string reference and the default mode.
    engine::GameObject& go = world().CreateUnderConstruction("Label", nullptr);
    go.AddComponent<engine::ui::Label>();
    auto& suffix = go.AddComponent<NewUIManager::LocalizedSuffix>();
    suffix.localizedString = LocalizedString("UI", "exit");
    suffix.modifyType = mode;
    suffix.textToAdd = ":";
    world().FinishConstruction({&go});
    const bool isSuffix = mode == NewUIManager::LocalizedSuffix::ModifyType::Suffix;
    // The test never assigns targetTMP, so the component has found the label on its own object.
    EXPECT_EQ(suffix.targetTMP->text(), isSuffix ? "Sair:" : ":Sair");
    SetLocale("en");
    EXPECT_EQ(suffix.targetTMP->text(), isSuffix ? "Exit:" : ":Exit");
    // Puts the locale back so the prefix pass also starts in Portuguese.
    SetLocale("pt-BR");
  }
}

// --- the hold-to-press button

class HoldButtonTest : public WidgetsTest {
 protected:
  // Without a fill image the component has to track progress by itself, which Fill() reports in
  // both setups.
  NewUIManager::UIButtonHoldDetect& MakeHoldButton(bool withFill) {
    engine::ui::RectTransform& rect = MakeRect("Hold", *canvas, {100, 100, 300, 80});
    rect.gameObject().AddComponent<engine::ui::Image>();
    rect.gameObject().AddComponent<engine::ui::Button>();
    engine::ui::Image* fill = nullptr;
    if (withFill) {
      fill = &StretchedRect("Fill", rect).gameObject().AddComponent<engine::ui::Image>();
      // The fill covers the button and would otherwise take the press.
      fill->set_raycastTarget(false);
      fill->set_type(engine::ui::ImageType::Filled);
    }
    auto& hold = rect.gameObject().AddComponent<NewUIManager::UIButtonHoldDetect>();
    hold.fillBg = fill;
    // The counter belongs to the fixture and not to the button, so a test making several buttons
    // has to zero it for each.
    hold.OnHoldCompleted.AddListener([this] { ++completions; });
    return hold;
  }
  int completions = 0;
  const float dt = 1.0f / 60.0f;
};

// Each case holds, releases and waits, checking progress after the release and again after the
// wait. In the first, 1.5 s is 90 frames plus the press's own, so 91/60 s of a 2 s hold gives
// 0.7583, less one drained frame.
TEST_F(HoldButtonTest, HoldsCompleteDrainOrStayFullByTheirSettings) {
  struct Case {
    const char* name;
    float holdingTime;
    bool withFill;
    bool keepFull;
    float timeScale;
    float heldFor;
    float waitAfter;
    int completions;
    float fillAtRelease;  // after the release's frame
    float fillAfterWait;
  };
  // The press's frame counts, the release's frame drains one step.
  const Case cases[] = {
      {"released early drains at its speed", 2.0f, true, false, 1.0f, 1.5f, 0.4f, 0, 0.7583f - dt, 0.3583f - dt},
      {"without a fill image the held time drains", 2.0f, false, false, 1.0f, 1.0f, 0.25f, 0, 0.5083f - dt, 0.2583f - dt},
      {"a hold time of 0 completes at once", 0.0f, true, false, 1.0f, 0.1f, 2.0f, 1, 1.0f - dt, 0.0f},
      {"kept full until reset", 1.0f, true, true, 1.0f, 1.5f, 2.0f, 1, 1.0f, 1.0f},
      {"paused: no progress", 2.0f, true, false, 0.0f, 1.0f, 1.0f, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completions = 0;
    NewUIManager::UIButtonHoldDetect& hold = MakeHoldButton(c.withFill);
    hold.holdingTime = c.holdingTime;
    hold.doNotReturnWhenCompleted = c.keepFull;
    // Lets the button start at normal speed before the case's time scale applies.
    Step();
    engine::Time::SetTimeScale(c.timeScale);
    ASSERT_TRUE(ui().Hold("Hold", c.heldFor).ok());
    EXPECT_EQ(completions, c.completions);
    EXPECT_NEAR(hold.Fill(), c.fillAtRelease, 1e-3f);
    if (hold.fillBg) {
      EXPECT_NEAR(hold.fillBg->fillAmount(), c.fillAtRelease, 1e-3f);
    }
    // Fill drains by 1 a second, so 0.4 s takes the first case from 0.7417 to 0.3417. The 2 s wait
    // is longer than a full drain and shows that fill stops at 0.
    RunFor(c.waitAfter);
    EXPECT_NEAR(hold.Fill(), c.fillAfterWait, 1e-3f);
    // The timer stays in step with the fill: 0.3417 of a 2 s hold is 0.6833 s. The tolerance is
    // doubled because the factor of 2 also doubles the error.
    EXPECT_NEAR(hold.holdTimer, c.fillAfterWait * c.holdingTime, 2e-3f);
    EXPECT_EQ(completions, c.completions);  // once per hold
    // The scale is global and would carry over into the next case.
    engine::Time::SetTimeScale(1.0f);
    // Also empties the button that is kept full, which waiting does not.
    hold.ResetHold();
    EXPECT_EQ(hold.Fill(), 0.0f);
    // Removed at once, because the next case makes another "Hold" in the same place and the driver
    // finds it by name.
    engine::DestroyImmediate(&hold.gameObject());
  }
}

// Two holds, each too short alone, complete together because the second starts from the undrained
// rest.
TEST_F(HoldButtonTest, PressingAgainResumesFromWhatIsLeft) {
  NewUIManager::UIButtonHoldDetect& hold = MakeHoldButton(true);
  Step();
  ASSERT_TRUE(ui().Hold("Hold", 1.5f).ok());
  // The fill falls from 0.7417 to 0.4917, which leaves 0.9833 s on the timer.
  RunFor(0.25f);
  EXPECT_NEAR(hold.holdTimer, 2.0f * (0.7583f - dt - 0.25f), 2e-3f);  // about 1 s held
  // A fresh hold takes 2 s; this one needs only what is left.
  ASSERT_TRUE(ui().Hold("Hold", 1.1f).ok());
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace ui_screens_test
