#pragma once
// The offline provider: "house ads" from content, no network. A load takes the settings' load
// time and picks the next house ad in turn; a show puts it over the screen through the UI toolkit
// with a countdown to its close button (or, headless, until it closes itself after its
// duration); each placement keeps to its frequency cap. The test suite is a panel that tells how
// the service stands. Time is the runtime's unscaled time: pauses and scene loads do not stop an
// ad. Tests may script failures (ScriptedOutcomes).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_provider.h"
#include "engine/ads/house_ads_settings.h"
#include "engine/ads/scripted_outcomes.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine::ads {

class FrequencyCaps;
class HouseAdOverlay;
class TestSuitePanel;

struct HouseAdsOptions {
  // No one can press the close button (headless): the ad closes itself after its duration, as a
  // player closing it would, and the test suite likewise.
  bool closeItself = false;
};

class HouseAdsProvider final : public AdProvider {
 public:
  explicit HouseAdsProvider(const HouseAdsSettings& settings, HouseAdsOptions options = {});
  ~HouseAdsProvider() override;
  HouseAdsProvider(const HouseAdsProvider&) = delete;
  HouseAdsProvider& operator=(const HouseAdsProvider&) = delete;

  ScriptedOutcomes outcomes;
  // The placement, each time an ad appears on the screen (for tools that report what was shown;
  // the game hears the service's notifications).
  Event<const std::string&> onImpression;

  bool initialized() const { return initialized_; }
  // An interstitial covers the screen.
  bool IsShowing() const { return showing_ != 0; }
  bool IsTestSuiteOpen() const;
  // The close button's action: false when no ad shows or its countdown is still running.
  bool CloseShowingAd();

  // --- AdProvider
  void SetMetaData(const std::string& key, const std::string& value) override;
  void Initialize(const std::string& appKey) override;
  void LaunchTestSuite() override;
  void CreateAd(AdId ad, const std::string& adUnitId) override;
  void DestroyAd(AdId ad) override;
  void LoadAd(AdId ad) override;
  bool IsAdReady(AdId ad) const override;
  void ShowAd(AdId ad, const std::string& placement) override;
  bool IsPlacementCapped(const std::string& placement) const override;
  void Tick(double unscaledDelta) override;

 private:
  enum class State { Idle, Loading, Ready, Showing };
  struct Ad {
    std::string adUnitId;
    State state = State::Idle;
    double doneAt = 0.0;  // when the load in progress ends
    bool loadFails = false;
    AdError loadError;
    size_t houseAd = 0;   // which house ad it holds once ready
  };

  AdInfo InfoOf(const Ad& ad) const;
  void FinishLoad(AdId id, Ad& ad);
  void CloseAd();
  std::vector<std::string> TestSuiteLines() const;

  Ref<const HouseAdsSettings> settings_;
  HouseAdsOptions options_;
  std::map<std::string, std::string> metaData_;
  bool initialized_ = false;
  bool testSuiteEnabled_ = false;
  std::map<AdId, Ad> ads_;
  size_t nextHouseAd_ = 0;
  AdId showing_ = 0;
  double shownFor_ = 0.0;
  double testSuiteShownFor_ = 0.0;
  std::unique_ptr<FrequencyCaps> caps_;
  std::unique_ptr<HouseAdOverlay> overlay_;
  std::unique_ptr<TestSuitePanel> testSuite_;
  // Read by the buttons' listeners, which may outlive the provider with their objects.
  std::shared_ptr<HouseAdsProvider*> self_;
};

}  // namespace engine::ads
