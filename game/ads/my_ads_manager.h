#pragma once
// The interstitial-ad manager: initializes the ad service with the game's application key,
// creates and preloads one interstitial ad for the game's ad unit, and shows it at the placement
// "Game_Over" every `deathsForAds` deaths (the ten-levels mode calls its "PlayerDeath" operation
// on each death). It reloads the ad after every show, close or failure (a failed load 3 s of game
// time later, so a pending retry waits while the game is paused) and logs every ad event.
//
// The key and the ad-unit id come from the deployment settings and are never logged; malformed
// ones are refused at initialization, and then no ad is ever shown. Notifications that arrive
// after the manager is gone are ignored.
#include <memory>
#include <string>

#include "ads/ads_deployment_settings.h"
#include "engine/ads/ad_types.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace AdsManager {

class MyAdsManager final : public engine::Behaviour {
 public:
  MyAdsManager();
  ~MyAdsManager() override;

  // --- authoring data
  // Deaths between two show attempts.
  int deathsForAds = 3;
  // Deaths counted since the last attempt.
  int currentDeaths = 0;
  // Run the ad service in its test mode and open its test suite.
  bool enableTestMode = true;
  // Where appKey and interstitialAdUnitId come from.
  engine::Ref<AdsDeploymentSettings> deployment;
  std::string gameOverPlacement = "Game_Over";

  // Read from `deployment` at start.
  std::string appKey;
  std::string interstitialAdUnitId;
  // Made once the ad service is initialized; absent before.
  std::unique_ptr<engine::ads::InterstitialAd> interstitialAd;

  // The seconds of game time a failed load waits before it is asked again.
  static constexpr float kLoadRetrySeconds = 3.0f;

  // Counts a death; every `deathsForAds` deaths an ad is shown when allowed and ready.
  void PlayerDeath();
  void ShowInterstitialAdWithPlacement(std::string placementName);
  void ShowInterstitialAd(std::string placementName) { ShowInterstitialAdWithPlacement(std::move(placementName)); }
  void ResetDeathCounter() { currentDeaths = 0; }
  // Asks for a new ad, when the ad object exists.
  void LoadInterstitialAd();

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MyAdsManager>& t);

 private:
  void CreateInterstitialAd();
  void RemoveAdHandlers();
  // Calls `visit(event, handler)` for each of the ad's notifications and its handler.
  template <class Visit>
  void ForEachAdHandler(Visit visit);
  void SdkInitializationCompletedEvent(const engine::ads::SdkConfiguration& configuration);
  void SdkInitializationFailedEvent(const engine::ads::AdError& error);
  void InterstitialOnAdLoadedEvent(const engine::ads::AdInfo& info);
  void InterstitialOnAdLoadFailedEvent(const engine::ads::AdError& error);
  void InterstitialOnAdDisplayedEvent(const engine::ads::AdInfo& info);
  void InterstitialOnAdDisplayFailedEvent(const engine::ads::AdInfo& info, const engine::ads::AdError& error);
  void InterstitialOnAdClickedEvent(const engine::ads::AdInfo& info);
  void InterstitialOnAdClosedEvent(const engine::ads::AdInfo& info);
  void InterstitialOnAdInfoChangedEvent(const engine::ads::AdInfo& info);
};

}  // namespace AdsManager
