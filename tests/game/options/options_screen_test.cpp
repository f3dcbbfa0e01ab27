// The options screen built from its authoring data with small templates made in code: what each
// tab and group builds, which settings get which widget, restoring a group, and the widgets' own
// rules (the selector's members, whole-number sliders, the double click, the tick's cooldown).
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/type_registry.h"
#include "engine/localization/localization_service.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "options/graphics/bloom_option.h"
#include "options/graphics/colorblind_preset_option.h"
#include "options/screen/options_menu_manager.h"
#include "options/services/volume_options.h"
#include "options_fixture.h"
#include "ui/register_types.h"

namespace {

using namespace NewUIManager::OptionsManager;
using NewUIManager::ButtonSettingsUI;

// A float setting shown as whole numbers from 0 to 10.
class WholeSteps : public SettingOption<float>, public IRangeOption {
 public:
  // The range and the decimals flag are what the slider takes from this setting: the test below
  // expects them to switch the slider to whole numbers although the value is a float.
  float Min() const override { return 0.0f; }
  float Max() const override { return 10.0f; }
  bool ShowDecimals() const override { return false; }
  static void Reflect(engine::TypeBuilder<WholeSteps>& t) { t.Base<SettingOption<float>>(); }
};

// Fixture for the screen tests. The constructor builds the widget templates and a screen that is
// still under construction; a test then makes its settings, fills screen->tabs and calls
// StartScreen, after which the copies can be examined. Tabs have to be filled before StartScreen,
// because the set-up builds pages and buttons from them.
class OptionsScreenTest : public options_test::OptionsTest {
 protected:
  OptionsScreenTest() {
    NewUIManager::RegisterTypes();
    // The game's string tables, for the labels.
    EXPECT_TRUE(runtime().Service<engine::SceneService>().UseContent(WHEELCHAIR_SOURCE_CONTENT_DIR).ok());
    // Comes after the content folder is set, since the string tables are read from there. The
    // selector test needs them to turn a table and key into the text "Normal".
    EXPECT_TRUE(runtime().Service<engine::localization::LocalizationService>().Initialize().ok());
    CreateManagers();
    templates_ = &engine::CreateGameObject("Templates");
    // Switched off before a single template is added, so the templates beneath it stay asleep and
    // only their copies run.
    templates_->SetActive(false);
    BuildTemplates();
    // Held back from waking so that each test can still fill in the tabs; StartScreen finishes it.
    engine::GameObject& go = world().CreateUnderConstruction("Options", nullptr);
    screen = &go.AddComponent<OptionsMenuManager>();
    screen->root = &engine::CreateGameObject("Root");
    screen->tabsRoot = &engine::CreateGameObject("Tabs").transform();
    screen->tabsContent = &engine::CreateGameObject("Pages").transform();
    screen->toggleOptionPrefab = toggle_;
    screen->dropdownOptionPrefab = dropdown_;
    screen->sliderOptionPrefab = slider_;
    screen->tabSetupPrefab = tab_;
    screen->tabHeaderTmp = header_;
    screen->tabContentRoot = page_;
    screen->closeButton = close_;
    screen->restoreDefaultsButton = restore_;
    pending_ = &go;
  }

  // The screen's set-up and start, as the screen manager runs them at start-up.
  void StartScreen() {
    // The order matters: the screen wakes with its tabs in place, the settings run their start
    // hooks during the step, and only then does StartSetup build widgets that show the settings'
    // values.
    world().FinishConstruction({pending_});
    screen->Initialize(nullptr);
    Step();  // the settings' start hooks
    screen->StartSetup();
    Step();
  }

  // Takes the groups by value and moves them in. An empty list is allowed and gives a tab whose
  // page has no groups.
  static TabOptions Tab(std::vector<OptionsGroup> groups) {
    TabOptions tab;
    tab.optionsGroupList = std::move(groups);
    return tab;
  }
  // Wraps each setting as an Option entry, in the order given, which is also the order of the
  // widgets on the page. The last field stays null here; it carries the object of an Other entry,
  // which a test appends by hand.
  static OptionsGroup Group(std::vector<SettingOptionBase*> settings, bool restore = true) {
    OptionsGroup group;
    group.showRestoreDefaults = restore;
    for (SettingOptionBase* s : settings) group.optionsSetupList.push_back({SpawnOptionTypeUI::Option, s, nullptr});
    return group;
  }
  // Kind and platform are set before the setting wakes. A default value that a test assigns
  // afterwards is still in time for the start hook, because no frame runs until StartScreen.
  template <class T>
  T& Setting(const std::string& key, EOptionType kind, EShowOptionType platforms = EShowOptionType::AllPlatforms) {
    return AddSetting<T>(key, [&](T& s) {
      s.type = kind;
      s.showInPlatforms = platforms;
    });
  }
  // Objects waiting to be destroyed can still hang under their parent, so they are passed over and
  // the list holds just what will remain.
  std::vector<std::string> ChildNames(engine::Transform& parent) {
    std::vector<std::string> names;
    for (engine::Transform* child : parent.children()) {
      if (!child->gameObject().isPendingDestroy()) names.push_back(child->gameObject().name());
    }
    return names;
  }
  // Valid only after StartScreen, which makes the page instances, and only for an index within
  // screen->tabs.
  engine::Transform& Page(int tab) { return *screen->tabs[static_cast<size_t>(tab)].instancedRootForTabContent; }

  OptionsMenuManager* screen = nullptr;

 private:
  // The parent is set before the caller adds components, so under the inactive templates object
  // those components never become active.
  engine::GameObject& Under(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = engine::CreateGameObject(name);
    go.transform().SetParent(&parent.transform(), false);
    return go;
  }
  // The image goes on the same object as the button; the tab template later fetches it from there
  // as its background.
  engine::ui::Button& ButtonOn(engine::GameObject& go) {
    go.AddComponent<engine::ui::Image>();
    return go.AddComponent<engine::ui::Button>();
  }
  // Makes one side of a toggle: its button, the "Lit" image whose enabled flag shows that this
  // side is the chosen one, and its text.
  ToggleOptionReference& State(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = Under(parent, name);
    auto& state = go.AddComponent<ToggleOptionReference>();
    state.toggleStateButton = &ButtonOn(go);
    state.bgActive = &Under(go, "Lit").AddComponent<engine::ui::Image>();
    state.stateTextTmp = &Under(go, "Label").AddComponent<engine::ui::Label>();
    return state;
  }
  ButtonSettingsUI& Styled(const std::string& name) {
    engine::GameObject& go = Under(*templates_, name);
    auto& button = go.AddComponent<ButtonSettingsUI>();
    button.getButton = &ButtonOn(go);
    return button;
  }
  // Needs the inactive templates object to exist. Each widget's fields point at parts within its
  // own template, and the tests reach the parts of the copies through the same fields.
  void BuildTemplates() {
    engine::GameObject& t = Under(*templates_, "ToggleOption");
    toggle_ = &t.AddComponent<ToggleOption>();
    toggle_->optionTitle = &Under(t, "Title").AddComponent<engine::ui::Label>();
    toggle_->enableState = &State(t, "Enable");
    toggle_->disableState = &State(t, "Disable");

    engine::GameObject& d = Under(*templates_, "DropdownOption");
    dropdown_ = &d.AddComponent<DropdownOption>();
    dropdown_->optionTitle = &Under(d, "Title").AddComponent<engine::ui::Label>();
    dropdown_->selectedOptionText = &Under(d, "Selected").AddComponent<engine::ui::Label>();
    dropdown_->nextOption = &ButtonOn(Under(d, "Next"));
    dropdown_->previousOption = &ButtonOn(Under(d, "Previous"));

    engine::GameObject& s = Under(*templates_, "SliderOption");
    slider_ = &s.AddComponent<SliderOption>();
    slider_->slider = &Under(s, "Slider").AddComponent<engine::ui::Slider>();
    slider_->valueLabel = &Under(s, "Value").AddComponent<engine::ui::Label>();

    engine::GameObject& b = Under(*templates_, "Tab");
    tab_ = &b.AddComponent<::OptionsManager::TabReferences>();
    tab_->tabButton = &ButtonOn(b);
    // Has to follow ButtonOn, which adds this image; looked up earlier it would be null.
    tab_->bgActive = b.GetComponent<engine::ui::Image>();
    tab_->tabNameTmp = &Under(b, "Label").AddComponent<engine::ui::Label>();

    header_ = &Under(*templates_, "Header");
    header_->AddComponent<engine::ui::Label>();
    page_ = &Under(*templates_, "Page");
    Under(*page_, "LeftOver");  // destroyed in every copy
    close_ = &Styled("Close");
    restore_ = &Styled("Restore");
  }

  engine::GameObject* templates_ = nullptr;
  // The screen's object between the constructor and StartScreen, which finishes its construction.
  // The world owns it, like the templates below.
  engine::GameObject* pending_ = nullptr;
  ToggleOption* toggle_ = nullptr;
  DropdownOption* dropdown_ = nullptr;
  SliderOption* slider_ = nullptr;
  ::OptionsManager::TabReferences* tab_ = nullptr;
  engine::GameObject* header_ = nullptr;
  engine::GameObject* page_ = nullptr;
  ButtonSettingsUI* close_ = nullptr;
  ButtonSettingsUI* restore_ = nullptr;
};

TEST_F(OptionsScreenTest, WithoutTabsOnlyTheCloseButtonIsMade) {
  StartScreen();
  EXPECT_EQ(ChildNames(*screen->tabsRoot), std::vector<std::string>{"Close(Clone)"});
  EXPECT_TRUE(ChildNames(*screen->tabsContent).empty());
  // With no tab to show, the index is -1 rather than 0.
  EXPECT_EQ(screen->ShownTab(), -1);
}

// A custom setting and a mobile-only one get no widget here, yet both remain members of their
// group, so restoring has to reach them too.
TEST_F(OptionsScreenTest, EachGroupGetsItsHeaderItsWidgetsByKindAndPlatformAndItsRestoreButton) {
  auto& bloom = Setting<BloomOption>("Bloom", EOptionType::Toggle);
  auto& mode = Setting<ColorblindPresetOption>("Colour", EOptionType::Dropdown);
  auto& music = Setting<MusicVolumeOption>("Music", EOptionType::Slider);
  auto& hidden = Setting<SFXVolumeOption>("Effects", EOptionType::Custom);
  auto& mobile = Setting<UIVolumeOption>("Touch", EOptionType::Slider, EShowOptionType::MobileOnly);
  // The default differs from the 10 and 20 set later, so a value of 100 after the restore can only
  // come from the default.
  for (auto* s : std::initializer_list<SettingOption<float>*>{&music, &hidden, &mobile}) s->defaultValue = 100.0f;
  bloom.defaultValue = true;
  engine::GameObject& other = engine::CreateGameObject("Note");
  OptionsGroup first = Group({&bloom, &mode, &music, &hidden, &mobile});
  // An Other entry has no setting; its object is copied into the page at its place in the list,
  // here after the group's widgets and before the restore button.
  first.optionsSetupList.push_back({SpawnOptionTypeUI::Other, nullptr, &other});
  // The music setting sits in two groups and gets a slider in each. The second group asks for no
  // restore button, so the page ends with that slider. The second tab has no groups at all.
  screen->tabs = {Tab({first, Group({&music}, false)}), Tab({})};
  StartScreen();

  EXPECT_EQ(ChildNames(*screen->tabsRoot), (std::vector<std::string>{"Tab(Clone)", "Tab(Clone)", "Close(Clone)"}));
  EXPECT_EQ(ChildNames(Page(0)),
            (std::vector<std::string>{"Header(Clone)", "ToggleOption(Clone)", "DropdownOption(Clone)", "SliderOption(Clone)",
                                      "Note(Clone)", "Restore(Clone)", "Header(Clone)", "SliderOption(Clone)"}));
  EXPECT_EQ(hidden.InstancedPrefab(), nullptr);
  EXPECT_EQ(mobile.InstancedPrefab(), nullptr);
  EXPECT_EQ(screen->ShownTab(), 0);
  EXPECT_TRUE(Page(0).gameObject().activeSelf());
  EXPECT_FALSE(Page(1).gameObject().activeSelf());

  // Restore the first group: every setting in it, the widgetless ones too.
  bloom.SetTypedValue(false);
  hidden.SetTypedValue(10.0f);
  mobile.SetTypedValue(20.0f);
  // Emptied so that the count below covers this one restore and nothing logged during set-up.
  log().Clear();
  // Position 5 follows header, toggle, dropdown, slider and note (0 to 4). It indexes the raw
  // children, pending ones included, so it finds the restore button only once the template's
  // "LeftOver" child is gone from the copy.
  auto* restore = Page(0).children()[5]->gameObject().GetComponent<ButtonSettingsUI>();
  restore->getButton->onClick.Invoke();
  EXPECT_TRUE(bloom.TypedValue());
  EXPECT_EQ(hidden.TypedValue(), 100.0f);
  EXPECT_EQ(mobile.TypedValue(), 100.0f);
  EXPECT_EQ(log().Count("Restaurado: Touch"), 1);
  // The widget follows the restored value: the enable side is lit again after bloom went from
  // false back to true.
  EXPECT_TRUE(dynamic_cast<ToggleOption*>(bloom.InstancedPrefab())->enableState->bgActive->enabled());

  // The second tab's button shows its page; the close button hides the screen.
  screen->tabs[1].instancedTabSetup->tabButton->onClick.Invoke();
  EXPECT_EQ(screen->ShownTab(), 1);
  EXPECT_FALSE(Page(0).gameObject().activeSelf());
  // Shown first, so that the hidden state checked below is the work of the close button. That
  // button is the last child of the tabs root because it is added after the tabs.
  screen->Show();
  screen->tabsRoot->children().back()->gameObject().GetComponent<ButtonSettingsUI>()->getButton->onClick.Invoke();
  EXPECT_FALSE(screen->IsVisible());
}

// Pairs a toggle with a float, a dropdown with a bool and a slider with an enum. Each widget is
// still created, but it logs an error and is not tied to its setting.
TEST_F(OptionsScreenTest, AWidgetOfTheWrongKindLogsAndStaysUnbound) {
  auto& loud = Setting<MusicVolumeOption>("Volume", EOptionType::Toggle);
  auto& flag = Setting<BloomOption>("Flag", EOptionType::Dropdown);
  auto& preset = Setting<ColorblindPresetOption>("Preset", EOptionType::Slider);
  screen->tabs = {Tab({Group({&loud, &flag, &preset})})};
  StartScreen();
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "ToggleOption 'Volume' precisa ser do tipo bool."));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Option 'Flag' não é um DropButton!"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "SliderOption 'Preset' precisa ser do tipo int ou float."));
  auto* toggle = dynamic_cast<ToggleOption*>(loud.InstancedPrefab());
  ASSERT_NE(toggle, nullptr);
  // Clicking the unbound toggle must leave the float untouched at 0.
  toggle->enableState->toggleStateButton->onClick.Invoke();
  EXPECT_EQ(loud.TypedValue(), 0.0f);
}

// Just one of the four members has a label, which shows that the choices come from the enum and
// not from the label list. Going back from the first member, index 0, lands on index 3, and going
// forward from there returns to 0.
TEST_F(OptionsScreenTest, TheSelectorOffersEveryMemberAndWrapsAtBothEnds) {
  auto& mode = AddSetting<ColorblindPresetOption>("Colour", [](ColorblindPresetOption& s) {
    s.type = EOptionType::Dropdown;
    ColorblindPresetOption::OptionLabel normal;
    // A string table and a key in it, not the text itself; the widget shows the looked-up
    // "Normal".
    normal.labelText = {"Options", "colorNormal"};
    s.optionLabels = {normal};
  });
  screen->tabs = {Tab({Group({&mode})})};
  StartScreen();
  auto& widget = *dynamic_cast<DropdownOption*>(mode.InstancedPrefab());
  ASSERT_EQ(widget.enumValues.size(), 4u);
  EXPECT_EQ(widget.selectedOptionText->text(), "Normal");
  widget.previousOption->onClick.Invoke();
  EXPECT_EQ(mode.TypedValue(), ColorblindPreset::Tritanopia);  // no label: offered all the same, shown blank
  EXPECT_EQ(widget.selectedOptionText->text(), "");
  widget.nextOption->onClick.Invoke();
  EXPECT_EQ(mode.TypedValue(), ColorblindPreset::Normal);
}

TEST_F(OptionsScreenTest, AFloatSliderWithoutDecimalsStepsInWholeNumbersAndADoubleClickRestores) {
  auto& steps = Setting<WholeSteps>("Steps", EOptionType::Slider);
  steps.defaultValue = 4.0f;
  screen->tabs = {Tab({Group({&steps})})};
  StartScreen();
  auto& widget = *dynamic_cast<SliderOption*>(steps.InstancedPrefab());
  EXPECT_TRUE(widget.isInt);
  EXPECT_TRUE(widget.slider->wholeNumbers());
  // 6.6 is rounded to the nearest whole number, so both the setting and the label get 7, not 6.
  widget.slider->set_value(6.6f);
  EXPECT_EQ(steps.TypedValue(), 7.0f);
  EXPECT_EQ(widget.valueLabel->text(), "7");

  engine::ui::PointerEventData click;
  // Frames of 0.01 s let the test place clicks just inside and just outside the double-click time.
  engine::HeadlessDriver hundredths(runtime(), 0.01f);
  widget.OnPointerClick(click);
  hundredths.Step(31);
  widget.OnPointerClick(click);  // 0.31 s later: too late, a new first click
  EXPECT_EQ(steps.TypedValue(), 7.0f);
  // This click comes 0.30 s after the late one but 0.61 s after the very first. It restores the
  // default of 4 only because the late click began a new pair.
  hundredths.Step(30);
  widget.OnPointerClick(click);
  EXPECT_EQ(steps.TypedValue(), 4.0f);
  EXPECT_EQ(widget.slider->value(), 4.0f);
}

// With the time scale at 0 game time stands still, so a cooldown measured in it would never run
// out after the first tick. Four ticks show that real time is used.
TEST_F(OptionsScreenTest, TheTickPlaysAtMostOncePerCooldownAlsoWhilePaused) {
  auto& music = Setting<MusicVolumeOption>("Music", EOptionType::Slider);
  auto clip = engine::audio::AudioClip::Constant("tick", 0.5f, 0.05f, 8000);
  // The tick goes through the audio manager's UI channel, which needs a source to play on.
  audio->ui.audioSource = &engine::CreateGameObject("UiChannel").AddComponent<engine::audio::AudioSource>();
  screen->tabs = {Tab({Group({&music})})};
  StartScreen();
  auto& widget = *dynamic_cast<SliderOption*>(music.InstancedPrefab());
  // The widget gets a plain pointer; the local variable keeps the clip and has to outlive the drag
  // below.
  widget.audioSFX.clip = clip.get();
  widget.audioSFX.volume = 0.8f;
  engine::Time::SetTimeScale(0.0f);
  // One second lets a cooldown begun during set-up run out, so the first change of the drag ticks
  // at once.
  RunFor(1.0);
  log().Clear();
  // Dragged for half a second of real time, one change a frame.
  for (int frame = 0; frame < 30; ++frame) {
    // The values run from 1 to 30 without repeats, so each frame is a real change. The setting
    // follows all of them while the tick sounds on about every ninth frame.
    widget.slider->set_value(static_cast<float>(frame + 1));
    Step();
  }
  EXPECT_EQ(log().Count("VOLUME: 0.8"), 4);  // at 0, 0.15, 0.3 and 0.45 s
  EXPECT_EQ(music.TypedValue(), 30.0f);
}

}  // namespace
