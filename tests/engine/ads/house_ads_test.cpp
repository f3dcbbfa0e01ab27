// The offline house ads, with the game's own content: loading in turn, the interstitial on the
// screen with its countdown and close button, clicks, closing itself headless, frequency caps,
// scripted failures and the test suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ads_service.h"
#include "engine/ads/house_ads_provider.h"
#include "engine/ads/register_types.h"
#include "engine/core/objects.h"
#include "engine/input/input_service.h"
#include "engine/localization/localization_service.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_driver.h"
#include "result_assertions.h"
#include "runtime_fixture.h"

namespace {

using namespace engine;
using namespace engine::ads;

// Takes the house ads provider through initializing, loading, showing and closing, with the game's
// content and simulated time. The fixture prepares content, locale, input and an event system. A
// test then calls Use() to install a provider, Start() to initialize the service and make the ad,
// and LoadAndWait() before ShowAd. The fixture's listeners append to the shared `heard` list,
// which gives the order of events, while the UI driver reads and clicks what is on the screen.
// Waits are mostly computed from the settings' own times.
constexpr const char* kKey = "5c1e9a7f3";
constexpr const char* kUnit = "hq3w7m2k9x4p8t1z";
// Path of the ad's root in the UI. The tests append /Title, /Countdown or /Close to reach its
// parts.
constexpr const char* kAd = "HouseAdInterstitial/Ad";

// Holds one settings object, the current ad and the record of notifications. The waits read the
// same settings object that Use() changes, so a changed time carries over to them.
class HouseAdsTest : public testing_support::RuntimeTest {
 protected:
  // The locale is fixed to pt-BR because the tests compare Portuguese texts. The virtual devices
  // and the event system are there before the first click.
  HouseAdsTest() : ui_(runtime()) {
    RegisterTypes();
    EXPECT_TRUE(testing_support::IsOk(runtime().Service<SceneService>().UseContent(WHEELCHAIR_SOURCE_CONTENT_DIR)));
    auto& loc = runtime().Service<localization::LocalizationService>();
    EXPECT_TRUE(loc.Initialize().ok());
    loc.SetSelectedLocale(loc.FindLocale("pt-BR"));
    input::InputOf(runtime()).AddVirtualDevices();
    CreateGameObject("EventSystem").AddComponent<ui::EventSystem>();
    settings_ = Resources::Load<HouseAdsSettings>("ads/house_ads");
    // These two listeners are added once here and not in Start(), which some tests call
    // repeatedly: each result would then be recorded several times.
    CurrentAds().onInitialized.AddListener([this](const SdkConfiguration& c) { heard.push_back("initialized " + c.providerName); });
    CurrentAds().onInitializationFailed.AddListener([this](const AdError& e) { Heard("initialization failed", e); });
  }

  // The provider over the content's house ads, with `change` made to them first.
  HouseAdsProvider& Use(bool closeItself, void (*change)(HouseAdsSettings&) = nullptr) {
    // The change comes before the provider is built from the settings. A plain function pointer
    // accepts only lambdas without captures.
    if (change != nullptr) change(*settings_);
    auto owned = std::make_unique<HouseAdsProvider>(*settings_, HouseAdsOptions{closeItself});
    HouseAdsProvider& provider = *owned;
    CurrentAds().SetProvider(std::move(owned));
    return provider;
  }

  // Initializes the service and makes the ad, recording what they hear.
  void Start(const std::string& key = kKey) {
    CurrentAds().Initialize(key);
    // On a repeated Start() this assignment destroys the previous ad, and the listeners below
    // belong to the new one.
    ad = CurrentAds().CreateInterstitialAd(kUnit);
    ad->onLoaded.AddListener([this](const AdInfo& i) { heard.push_back("loaded " + i.networkName); });
    ad->onLoadFailed.AddListener([this](const AdError& e) { Heard("load failed", e); });
    ad->onDisplayed.AddListener([this](const AdInfo&) { heard.push_back("displayed"); });
    ad->onDisplayFailed.AddListener([this](const AdInfo&, const AdError& e) { Heard("display failed", e); });
    ad->onClicked.AddListener([this](const AdInfo&) { heard.push_back("clicked"); });
    ad->onClosed.AddListener([this](const AdInfo&) { heard.push_back("closed"); });
    ad->onInfoChanged.AddListener([this](const AdInfo&) { heard.push_back("info changed"); });
    // One frame delivers the initialization result, so `heard` already holds it when Start()
    // returns.
    Step();
  }
  void Heard(const std::string& what, const AdError& e) { heard.push_back(what + " " + std::to_string(e.code)); }
  // Success is not checked here, since tests also use this for loads that are meant to fail.
  void LoadAndWait() {
    ad->LoadAd();
    RunFor(Seconds(settings_->loadSeconds) + kSlack);
  }
  // Past the countdown to the close button.
  void WaitForCloseButton() { RunFor(Seconds(settings_->closeDelaySeconds) + kSlack); }

  static double Seconds(float s) { return static_cast<double>(s); }
  // Frames of 1/60 s do not add up to whole seconds exactly.
  static constexpr double kSlack = 0.05;

  ui::UiDriver ui_;
  HouseAdsSettings* settings_ = nullptr;
  std::unique_ptr<InterstitialAd> ad;
  std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, AnAdLoadsAfterItsLoadTimeAndShowsWithACountdownToItsCloseButton) {
  HouseAdsProvider& provider = Use(false);
  std::vector<std::string> impressions;
  provider.onImpression.AddListener([&](const std::string& p) { impressions.push_back(p); });
  Start();
  ad->LoadAd();
  // The two runs bracket the load time: 0.1 s before it the ad must not be ready, and 0.15 s
  // later, 0.05 s past it, it must be.
  RunFor(Seconds(settings_->loadSeconds) - 0.1);
  EXPECT_FALSE(ad->IsAdReady());
  RunFor(0.15);
  ASSERT_TRUE(ad->IsAdReady());
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized HouseAds", "loaded HouseAds"}));

  ad->ShowAd("Game_Over");
  // The impression is heard inside ShowAd itself, while "displayed" below needs a frame.
  EXPECT_EQ(impressions, (std::vector<std::string>{"Game_Over"}));
  Step();
  EXPECT_EQ(heard.back(), "displayed");
  EXPECT_TRUE(provider.IsShowing());
  EXPECT_EQ(ui_.Text(std::string(kAd) + "/Title").value(), "Encare o modo Difícil");
  EXPECT_EQ(ui_.Text(std::string(kAd) + "/Badge").value(), "Anúncio");
  // Texts and starting number come from the content, so a new translation or close delay there has
  // to be followed here.
  EXPECT_EQ(ui_.Text(std::string(kAd) + "/Countdown").value(), "Fechar em 3");
  EXPECT_FALSE(ui_.IsVisible(std::string(kAd) + "/Close"));
  EXPECT_FALSE(provider.CloseShowingAd());  // not before the countdown ends

  WaitForCloseButton();
  ASSERT_TRUE(ui_.IsVisible(std::string(kAd) + "/Close"));
  EXPECT_FALSE(ui_.IsVisible(std::string(kAd) + "/Countdown"));
  EXPECT_EQ(ui_.Text(std::string(kAd) + "/Close").value(), "Fechar");
  // In a window nothing closes it but the player.
  RunFor(Seconds(settings_->durationSeconds) * 2);
  EXPECT_TRUE(provider.IsShowing());

  ASSERT_TRUE(ui_.Click(std::string(kAd) + "/Close").ok());
  Step();
  EXPECT_FALSE(provider.IsShowing());
  // The ad's objects are gone from the scene, not just hidden.
  EXPECT_FALSE(ui_.Find("HouseAdInterstitial").ok());
  EXPECT_EQ(heard.back(), "closed");
  // A show uses the ad up; another one needs a new LoadAd.
  EXPECT_FALSE(ad->IsAdReady());
}

TEST_F(HouseAdsTest, AClickOnTheAdIsReportedAndOpensOnlyASafeLink) {
  Use(false, [](HouseAdsSettings& s) {
    // Both shows use the same placement within seconds, so a cap could refuse the second. With the
    // list cut to two ads, the two loads take one link each.
    s.frequencyCaps.clear();
    s.ads.resize(2);
    s.ads[0].link = "https://example.org/wheelchair";
    s.ads[1].link = "file:///etc/passwd";
  });
  Start();
  for (int i = 0; i < 2; ++i) {
    LoadAndWait();
    ad->ShowAd("Game_Over");
    Step();
    const Status clicked = ui_.Click(kAd);  // its middle, under the texts
    ASSERT_TRUE(clicked.ok()) << clicked.message();
    // Clicking the ad does not end it: the close button still has to be waited for and pressed.
    WaitForCloseButton();
    ASSERT_TRUE(ui_.Click(std::string(kAd) + "/Close").ok());
  }
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "clicked"), 2);
  // Both clicks were reported, but only the https link reached the application; the file link was
  // not opened.
  EXPECT_EQ(runtime().application().openedLinks, (std::vector<std::string>{"https://example.org/wheelchair"}));
}

TEST_F(HouseAdsTest, HeadlessAnAdClosesItselfAfterItsDurationAndTheNextLoadTakesTheNextAd) {
  HouseAdsProvider& provider = Use(true);
  Start();
  LoadAndWait();
  ad->ShowAd("Game_Over");
  const std::string first = ui_.Text(std::string(kAd) + "/Title").value_or("");
  RunFor(Seconds(settings_->durationSeconds) - 0.1);
  EXPECT_TRUE(provider.IsShowing());
  RunFor(0.15);
  EXPECT_FALSE(provider.IsShowing());
  EXPECT_EQ(heard.back(), "closed");

  // Ready and asked again: the next house ad takes its place.
  LoadAndWait();
  ad->LoadAd();
  Step();
  // LoadAd on an ad that is already ready is answered within one frame, without waiting out the
  // load time again.
  EXPECT_EQ(heard.back(), "info changed");
  RunFor(200.0);  // past the placement's cap
  ad->ShowAd("Game_Over");
  // A missing title falls back to `first`, which makes this check fail instead of passing by
  // accident.
  EXPECT_NE(ui_.Text(std::string(kAd) + "/Title").value_or(first), first);
}

TEST_F(HouseAdsTest, APlacementKeepsToItsFrequencyCap) {
  // Each cap is a placement, a number of shows and a span in seconds. A number of 0 leaves "Never"
  // capped from the start.
  Use(true, [](HouseAdsSettings& s) { s.frequencyCaps = {{"Game_Over", 2, 60.0f}, {"Never", 0, 60.0f}}; });
  AdsService& ads = CurrentAds();
  Start();
  EXPECT_TRUE(ads.IsPlacementCapped("Never"));
  for (int shown = 0; shown < 2; ++shown) {
    EXPECT_FALSE(ads.IsPlacementCapped("Game_Over")) << shown;
    LoadAndWait();
    ad->ShowAd("Game_Over");
    RunFor(Seconds(settings_->durationSeconds) + kSlack);
  }
  EXPECT_TRUE(ads.IsPlacementCapped("Game_Over"));
  EXPECT_FALSE(ads.IsPlacementCapped("Level_End"));  // no cap
  // The cap does not stop the load; it is the show that gets refused.
  LoadAndWait();
  ad->ShowAd("Game_Over");
  Step();
  EXPECT_EQ(heard.back(), "display failed " + std::to_string(kPlacementCapped));
  // A minute after the first show the cap has room again.
  RunFor(60.0 - 2 * (Seconds(settings_->durationSeconds) + Seconds(settings_->loadSeconds) + 2 * kSlack));
  // Since the first show, the two rounds, the third load and this last wait add up to about 60 s
  // plus a frame. That show has left the span, while the second, one round younger, still counts:
  // one of two places is free.
  EXPECT_FALSE(ads.IsPlacementCapped("Game_Over"));
}

TEST_F(HouseAdsTest, ScriptedOutcomesFailWithTheirCodes) {
  struct Case {
    const char* what;
    ScriptedOutcomes outcomes;
    int loads;
    std::vector<std::string> expected;
  };
  const std::string scripted = std::to_string(kScriptedFailure);
  // The outcomes are, in order, whether initialization fails, how many loads fail and how many
  // displays fail. So {false, 2, 0} with 3 loads gives "load failed" twice and then "loaded".
  const Case cases[] = {
      {"initialization fails", {true, 0, 0}, 1,
       {"initialization failed " + scripted, "load failed " + std::to_string(kNotInitialized)}},
      {"loads fail twice, then one loads", {false, 2, 0}, 3,
       {"initialized HouseAds", "load failed " + scripted, "load failed " + scripted, "loaded HouseAds", "displayed",
        "closed"}},
      {"the display fails", {false, 0, 1}, 1, {"initialized HouseAds", "loaded HouseAds", "display failed " + scripted}},
  };
  for (const Case& c : cases) {
    HouseAdsProvider& provider = Use(true);
    // Set before Start(), because initialization is the first step the outcomes decide.
    provider.outcomes = c.outcomes;
    heard.clear();
    Start();
    for (int i = 0; i < c.loads; ++i) LoadAndWait();
    // False after the failed initialization, so that case records nothing beyond its failed load.
    if (ad->IsAdReady()) {
      ad->ShowAd("Game_Over");
      RunFor(Seconds(settings_->durationSeconds) + kSlack);
    }
    EXPECT_EQ(heard, c.expected) << c.what;
    EXPECT_FALSE(provider.IsShowing()) << c.what;
  }
}

TEST_F(HouseAdsTest, AMalformedKeyOrAdUnitIsRefusedWithoutNamingIt) {
  Use(true);
  Start("5C1E9A7F3");
  LoadAndWait();
  ad->ShowAd("Game_Over");
  Step();
  // A refused key does not silence the ad: the load and the show each report an error of their
  // own. The codes are written as numbers, so renumbering the constants breaks this line.
  EXPECT_EQ(heard, (std::vector<std::string>{"initialization failed 2", "load failed 3", "display failed 6"}));
  // With a well-formed key the service initializes, which leaves the ad unit as the reason for the
  // refusal below.
  CurrentAds().Initialize(kKey);
  std::unique_ptr<InterstitialAd> bad = CurrentAds().CreateInterstitialAd("HQ3W7M2K9X4P8T1Z");
  std::vector<AdError> errors;
  bad->onLoadFailed.AddListener([&](const AdError& e) { errors.push_back(e); });
  bad->LoadAd();
  Step();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].code, kInvalidAdUnit);
  // Even the first four characters of the refused ad unit must not appear in the message.
  EXPECT_EQ(errors[0].message.find("HQ3W"), std::string::npos);
}

TEST_F(HouseAdsTest, TheTestSuiteOpensOnlyWithItsMetadataAndNeverShowsTheKeys) {
  HouseAdsProvider& provider = Use(true);
  Start();
  CurrentAds().LaunchTestSuite();
  EXPECT_FALSE(provider.IsTestSuiteOpen());
  EXPECT_TRUE(log().Has(LogLevel::Warning,
                        "House ads: the test suite needs the metadata is_test_suite=enable before initialization"));

  // A new provider, since the metadata has to be set before initialization: the order is Use(),
  // SetMetaData(), Start().
  HouseAdsProvider& enabled = Use(true);
  CurrentAds().SetMetaData("is_test_suite", "enable");
  Start();
  CurrentAds().LaunchTestSuite();
  ASSERT_TRUE(enabled.IsTestSuiteOpen());
  const auto title = ui_.Text("HouseAdsTestSuite/Panel/Line0");
  EXPECT_EQ(title.value_or(""), "House ads test suite");
  // Walks Line0, Line1 and so on until a path is not found, so lines added to the panel are
  // checked too. The title check above catches a panel without lines, where this loop would check
  // nothing.
  for (int i = 0; ui_.Find("HouseAdsTestSuite/Panel/Line" + std::to_string(i)).ok(); ++i) {
    const std::string line = ui_.Text("HouseAdsTestSuite/Panel/Line" + std::to_string(i)).value_or("");
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_EQ(line.find(kUnit), std::string::npos) << line;
  }
  // A provider that closes its ads itself closes the test suite after the same duration.
  RunFor(Seconds(settings_->durationSeconds) + kSlack);
  EXPECT_FALSE(enabled.IsTestSuiteOpen());
}

}  // namespace
