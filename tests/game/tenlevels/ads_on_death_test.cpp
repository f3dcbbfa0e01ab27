// The mode's death event and the interstitial-ad manager together, as the menu scene wires them:
// the third death shows the ad, whose display is heard in the next frame, not inside the death.
#include <memory>
#include <string>
#include <vector>

#include "ads/my_ads_manager.h"
#include "ads/register_types.h"
#include "engine/ads/ads_service.h"
#include "engine/ads/scripted_ad_provider.h"
#include "ten_levels_fixture.h"

namespace tenlevels_test {
namespace {

using AdsManager::MyAdsManager;

class AdsOnDeathTest : public TenLevelsTest {};

TEST_F(AdsOnDeathTest, TheThirdDeathOfTheModeShowsTheAdAndItsDisplayArrivesInTheNextFrame) {
  AdsManager::RegisterTypes();
  auto owned = std::make_unique<engine::ads::ScriptedAdProvider>();
  engine::ads::ScriptedAdProvider& provider = *owned;
  engine::ads::CurrentAds().SetProvider(std::move(owned));
  AdsManager::AdsDeploymentSettings deployment;
  deployment.appKey = "5c1e9a7f3";
  deployment.interstitialAdUnitId = "hq3w7m2k9x4p8t1z";
  auto& ads = engine::CreateGameObject("AdsManager").AddComponent<MyAdsManager>();
  ads.enableTestMode = false;
  ads.deployment = &deployment;
  TenLevelsGameMode& mode = CreateMode([&ads](TenLevelsGameMode& m) { m.myAdsManager = &ads; });
  Step(2);  // both started; the ad loaded
  ASSERT_TRUE(ads.interstitialAd && ads.interstitialAd->IsAdReady());

  mode.PlayerDeath();
  mode.PlayerDeath();
  EXPECT_EQ(provider.CountCalls("ShowAd"), 0);
  mode.PlayerDeath();
  EXPECT_EQ(provider.calls().back(), "ShowAd(hq3w7m2k9x4p8t1z, Game_Over)");
  EXPECT_EQ(ads.currentDeaths, 0);
  EXPECT_TRUE(log().HasText("📺 Mostrando Interstitial Ad no placement: Game_Over"));
  EXPECT_FALSE(log().HasText("📺 Interstitial EXIBIDO!"));
  Step();
  EXPECT_TRUE(log().HasText("📺 Interstitial EXIBIDO!"));
}

}  // namespace
}  // namespace tenlevels_test
