// The ad service: when notifications arrive, what a service without a provider answers, what a
// gone ad hears, a provider swap, and the shapes of the deployment keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ads_service.h"
#include "engine/ads/scripted_ad_provider.h"
#include "runtime_fixture.h"

namespace {

using namespace engine::ads;

// Runs the ad service with a scripted provider, or with none, one frame at a time. Listeners
// collect what they hear into locals, and the tests compare these around Step(), because the
// service queues its notifications and delivers them in the frame, not in the call that caused
// them. The scripted provider also keeps a log of the calls it received, which shows what the
// service forwarded. The key shapes at the end are checked without a runtime.
class AdsServiceTest : public testing_support::RuntimeTest {
 protected:
  AdsService& ads() { return CurrentAds(); }
  // The reference is taken before the move, since `owned` is empty afterwards. It is good only as
  // long as the service keeps this provider.
  ScriptedAdProvider& UseScripted() {
    auto owned = std::make_unique<ScriptedAdProvider>();
    ScriptedAdProvider& provider = *owned;
    ads().SetProvider(std::move(owned));
    return provider;
  }
};

TEST_F(AdsServiceTest, NotificationsArriveInTheFrameNeverInsideTheCallThatCausedThem) {
  UseScripted();
  std::vector<std::string> heard;
  ads().onInitialized.AddListener([&](const SdkConfiguration&) { heard.push_back("initialized"); });
  ads().Initialize("5c1e9a7f3");
  std::unique_ptr<InterstitialAd> ad = ads().CreateInterstitialAd("hq3w7m2k9x4p8t1z");
  ad->onLoaded.AddListener([&](const AdInfo& info) {
    heard.push_back("loaded " + info.adUnitId);
    // A call made while notifications are delivered is answered in the next frame.
    ad->ShowAd("Game_Over");
  });
  ad->onDisplayed.AddListener([&](const AdInfo& info) { heard.push_back("displayed " + info.networkName); });
  ad->LoadAd();
  EXPECT_TRUE(heard.empty());
  Step();
  // The exact list matters: if the ShowAd made inside the loaded listener were answered in the
  // same frame, a third entry would stand here.
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "loaded hq3w7m2k9x4p8t1z"}));
  Step();
  EXPECT_EQ(heard.back(), "displayed Scripted");
}

TEST_F(AdsServiceTest, WithoutAProviderTheServiceCannotStartAndNoAdLoads) {
  std::vector<AdError> errors;
  // Both kinds of failure go into one list: one entry is expected from Initialize and one from
  // LoadAd.
  ads().onInitializationFailed.AddListener([&](const AdError& e) { errors.push_back(e); });
  ads().Initialize("5c1e9a7f3");
  std::unique_ptr<InterstitialAd> ad = ads().CreateInterstitialAd("hq3w7m2k9x4p8t1z");
  ad->onLoadFailed.AddListener([&](const AdError& e) { errors.push_back(e); });
  ad->LoadAd();
  Step();
  ASSERT_EQ(errors.size(), 2u);
  for (const AdError& e : errors) {
    EXPECT_EQ(e.code, kAdsOff);
    EXPECT_EQ(e.message, "ads are off: no ad provider");
  }
  EXPECT_FALSE(ad->IsAdReady());
  EXPECT_FALSE(ads().IsPlacementCapped("Game_Over"));
}

TEST_F(AdsServiceTest, AnAdThatIsGoneHearsNothingOfWhatWasQueuedForIt) {
  ScriptedAdProvider& provider = UseScripted();
  std::unique_ptr<InterstitialAd> ad = ads().CreateInterstitialAd("hq3w7m2k9x4p8t1z");
  // Copied out because the ad is destroyed below, while Closed() and FindAd() still need its id.
  const AdId id = ad->id();
  ad->LoadAd();
  ad.reset();
  EXPECT_EQ(provider.calls().back(), "DestroyAd(hq3w7m2k9x4p8t1z)");
  // A late report for the destroyed ad, on top of what its LoadAd had queued.
  provider.Closed(id);
  Step();
  EXPECT_EQ(ads().FindAd(id), nullptr);
  // Zero shows that the entries were discarded, not held back for a later frame.
  EXPECT_EQ(ads().pendingNotifications(), 0u);
}

TEST_F(AdsServiceTest, ANewProviderTakesTheMetadataAndTheLiveAdsAndDropsTheOldQueue) {
  ScriptedAdProvider& first = UseScripted();
  ads().SetMetaData("is_test_suite", "enable");
  std::unique_ptr<InterstitialAd> ad = ads().CreateInterstitialAd("hq3w7m2k9x4p8t1z");
  int loaded = 0;
  ad->onLoaded.AddListener([&](const AdInfo&) { ++loaded; });
  ad->LoadAd();
  EXPECT_EQ(first.calls().back(), "LoadAd(hq3w7m2k9x4p8t1z)");
  ScriptedAdProvider& second = UseScripted();
  // Metadata comes first, then the ad is made again. The pending LoadAd is not repeated, so the ad
  // has to be loaded anew below.
  EXPECT_EQ(second.calls(), (std::vector<std::string>{"SetMetaData(is_test_suite, enable)",
                                                      "CreateInterstitialAd(hq3w7m2k9x4p8t1z)"}));
  Step();
  EXPECT_EQ(loaded, 0);
  ad->LoadAd();
  Step();
  EXPECT_EQ(loaded, 1);
}

TEST(AdKeysTest, TheDeploymentKeysHaveTheServiceShapes) {
  struct Case {
    const char* text;
    bool appKey;
    bool adUnitId;
  };
  // Most rows are one change away from a valid key. "5c1e9a7f3" passes as nine lowercase hex
  // digits, but fails with one more, one fewer, a capital or a "g". The last row is all hex, yet
  // its sixteen characters make it an ad unit only.
  const Case cases[] = {
      {"5c1e9a7f3", true, false},         {"5C1E9A7F3", false, false},  {"5c1e9a7f", false, false},
      {"5c1e9a7f3a", false, false},       {"5c1e9a7fg", false, false},  {"", false, false},
      {"hq3w7m2k9x4p8t1z", false, true},  {"HQ3W7M2K9X4P8T1Z", false, false},
      {"hq3w7m2k9x4p8t1", false, false},  {"hq3w7m2k9x4p8t1z0", false, false},
      {"hq3w7m2k-x4p8t1z", false, false}, {"0123456789abcdef", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWellFormedAppKey(c.text), c.appKey) << c.text;
    EXPECT_EQ(IsWellFormedAdUnitId(c.text), c.adUnitId) << c.text;
  }
}

}  // namespace
