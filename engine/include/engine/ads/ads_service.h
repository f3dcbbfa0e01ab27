#pragma once
// The runtime's ad service: the interstitial-ad mediation facility as the game calls it (metadata,
// initialization with an application key and its two notifications, the test suite, interstitial
// ad objects per ad unit, placement capping), in front of one provider that serves the ads.
// Without a provider set the game runs without ads: initialization fails with kAdsOff.
//
// Notifications are queued and delivered on the main thread once a frame, after the routines
// (FramePhase::AfterRoutines), never inside the call that caused them; the provider's tick runs
// just before. Notifications queued while they are being delivered wait for the next frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_provider.h"
#include "engine/ads/ad_types.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace engine::ads {

class AdsService final : public RuntimeService {
 public:
  explicit AdsService(Runtime& runtime);
  ~AdsService() override;
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;

  // Replaces the provider (null: none, ads off). Live ad objects move to the new one; what the
  // old one had queued is dropped.
  void SetProvider(std::unique_ptr<AdProvider> provider);
  AdProvider& provider() { return *provider_; }
  template <class T>
  T* providerAs() {
    return dynamic_cast<T*>(provider_.get());
  }

  // --- the facility, as the game calls it
  void SetMetaData(const std::string& key, const std::string& value);
  // The value set for `key`, or empty.
  std::string MetaData(const std::string& key) const;
  Event<const SdkConfiguration&> onInitialized;
  Event<const AdError&> onInitializationFailed;
  void Initialize(const std::string& appKey);
  void LaunchTestSuite();
  std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId);
  bool IsPlacementCapped(const std::string& placement) const;

  // --- delivery
  // Queues a notification (providers call this through AdProvider::Notify).
  void Post(AdNotification notification);
  size_t pendingNotifications() const { return queue_.size(); }
  // The ad object of an id, while it exists.
  InterstitialAd* FindAd(AdId id) const;
  double now() const;

 private:
  friend class InterstitialAd;
  void Forget(InterstitialAd& ad);
  void DeliverQueued();
  void Deliver(const AdNotification& n);

  Runtime& runtime_;
  std::unique_ptr<AdProvider> provider_;
  std::map<std::string, std::string> metaData_;
  std::map<AdId, InterstitialAd*> ads_;
  AdId nextAd_ = 1;
  std::vector<AdNotification> queue_;
  int frameCallback_ = 0;
};

// The ad service of the current runtime (created on first use).
AdsService& CurrentAds();

}  // namespace engine::ads
