#pragma once
// AdProvider: what serves the ads behind the ad service. The service forwards the game's calls
// to it; the provider answers through Notify, which queues the notification for the service to
// deliver on the main thread in the frame's delivery step. Providers: none (ads off), the
// offline house ads, and a scripted one for tests.
#include <string>

#include "engine/ads/ad_types.h"

namespace engine::ads {

class AdsService;

enum class AdEvent {
  Initialized,
  InitializationFailed,
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  Closed,
  InfoChanged,
};

struct AdNotification {
  AdEvent event = AdEvent::Initialized;
  AdId ad = 0;  // 0 for the service's own (initialization) notifications
  AdInfo info;
  AdError error;
  SdkConfiguration configuration;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  // Initialization without a user id.
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void LaunchTestSuite() = 0;
  // An ad object was made (or handed over from another provider), or is gone.
  virtual void CreateAd(AdId ad, const std::string& adUnitId) = 0;
  virtual void DestroyAd(AdId ad) = 0;
  virtual void LoadAd(AdId ad) = 0;
  virtual bool IsAdReady(AdId ad) const = 0;
  virtual void ShowAd(AdId ad, const std::string& placement) = 0;
  virtual bool IsPlacementCapped(const std::string& placement) const = 0;
  // Once a frame, before the queued notifications are delivered; `unscaledDelta` in seconds.
  virtual void Tick(double unscaledDelta) { (void)unscaledDelta; }

 protected:
  // Queues a notification on the service this provider serves (dropped when it serves none).
  void Notify(AdNotification notification);
  // The service's current unscaled time, in seconds (0 without one).
  double Now() const;

 private:
  friend class AdsService;
  AdsService* service_ = nullptr;
};

}  // namespace engine::ads
