/*
 * A handle that passes requests to the service's current provider, looked up on each call so that
 * the ad survives a change of provider. Once the service is gone, requests do nothing and
 * IsAdReady is false.
 */
#include "engine/ads/interstitial_ad.h"

#include "engine/ads/ads_service.h"

namespace engine::ads {

InterstitialAd::InterstitialAd(AdsService& service, AdId id, std::string adUnitId)
    : service_(&service), id_(id), adUnitId_(std::move(adUnitId)) {}

InterstitialAd::~InterstitialAd() {
  if (service_ != nullptr) service_->Forget(*this);
}

void InterstitialAd::LoadAd() {
  if (service_ != nullptr) service_->provider().LoadAd(id_);
}

bool InterstitialAd::IsAdReady() const { return service_ != nullptr && service_->provider().IsAdReady(id_); }

void InterstitialAd::ShowAd(const std::string& placement) {
  if (service_ != nullptr) service_->provider().ShowAd(id_, placement);
}

}  // namespace engine::ads
