/*
 * Answers initialize, load and show requests with a queued failure that carries the shared kOff
 * error, and takes the id 0 where no ad is concerned.
 */
#include "ads_off_provider.h"

namespace engine::ads {

namespace {
const AdError kOff{"ads are off: no ad provider", kAdsOff};
}

void AdsOffProvider::Initialize(const std::string&) {
  Notify({AdEvent::InitializationFailed, 0, {}, kOff, {}});
}

void AdsOffProvider::LoadAd(AdId ad) { Notify({AdEvent::LoadFailed, ad, {}, kOff, {}}); }

void AdsOffProvider::ShowAd(AdId ad, const std::string&) { Notify({AdEvent::DisplayFailed, ad, {}, kOff, {}}); }

}  // namespace engine::ads
