#pragma once
// InterstitialAd: one full-screen ad for one ad unit, made by the ad service. Load it, ask whether
// it is ready, show it at a placement; what happens arrives later through its seven events, on
// the main thread in the frame's delivery step (never inside the call that caused it). Whoever
// created it owns it: once it is gone, nothing more is delivered for it.
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/core/event.h"

namespace engine::ads {

class AdsService;

class InterstitialAd {
 public:
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  AdId id() const { return id_; }
  const std::string& adUnitId() const { return adUnitId_; }

  void LoadAd();
  bool IsAdReady() const;
  void ShowAd(const std::string& placement);

  Event<const AdInfo&> onLoaded;
  Event<const AdError&> onLoadFailed;
  Event<const AdInfo&> onDisplayed;
  Event<const AdInfo&, const AdError&> onDisplayFailed;
  Event<const AdInfo&> onClicked;
  Event<const AdInfo&> onClosed;
  Event<const AdInfo&> onInfoChanged;

 private:
  friend class AdsService;
  InterstitialAd(AdsService& service, AdId id, std::string adUnitId);

  AdsService* service_;  // null once the service is gone
  AdId id_;
  std::string adUnitId_;
};

}  // namespace engine::ads
