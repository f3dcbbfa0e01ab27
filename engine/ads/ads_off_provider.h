#pragma once
// The provider of a service that has none: the game runs without ads. Every request fails with
// kAdsOff, so the game sees an ad service that could not start.
#include "engine/ads/ad_provider.h"

namespace engine::ads {

class AdsOffProvider final : public AdProvider {
 public:
  void SetMetaData(const std::string&, const std::string&) override {}
  void Initialize(const std::string& appKey) override;
  void LaunchTestSuite() override {}
  void CreateAd(AdId, const std::string&) override {}
  void DestroyAd(AdId) override {}
  void LoadAd(AdId ad) override;
  bool IsAdReady(AdId) const override { return false; }
  void ShowAd(AdId ad, const std::string& placement) override;
  bool IsPlacementCapped(const std::string&) const override { return false; }
};

}  // namespace engine::ads
