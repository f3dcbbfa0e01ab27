/*
 * Connects the game's ad objects to one replaceable provider. Requests go straight to the
 * provider, while its answers come back through Post into a queue and reach the listeners in a
 * frame callback, after the provider's Tick. The service keeps the metadata and a table of ads it
 * does not own, so that both can be replayed into a new provider. The constructor sets a provider
 * before anything uses it, and a null one becomes AdsOffProvider, so the other methods call
 * provider_ without a check.
 */
#include "engine/ads/ads_service.h"

#include <utility>

#include "ads_off_provider.h"

namespace engine::ads {

void AdProvider::Notify(AdNotification notification) {
  // A provider not attached to a service drops what it has to say.
  if (service_ != nullptr) service_->Post(std::move(notification));
}

double AdProvider::Now() const { return service_ != nullptr ? service_->now() : 0.0; }

AdsService::AdsService(Runtime& runtime) : runtime_(runtime) {
  SetProvider(nullptr);
  frameCallback_ = runtime_.AddPhaseCallback(FramePhase::AfterRoutines, [this] {
    // The tick comes first, so what the provider posts in it is delivered in the same frame.
    provider_->Tick(static_cast<double>(runtime_.time().unscaledDeltaTime));
    DeliverQueued();
  });
}

AdsService::~AdsService() {
  // The callback captures this, so it has to go before the members it uses.
  runtime_.RemovePhaseCallback(frameCallback_);
  // Ads that outlive the service stop asking it for anything.
  for (auto& [id, ad] : ads_) ad->service_ = nullptr;
  ads_.clear();
  if (provider_) provider_->service_ = nullptr;
}

void AdsService::SetProvider(std::unique_ptr<AdProvider> provider) {
  if (provider_) {
    for (const auto& [id, ad] : ads_) provider_->DestroyAd(id);
    provider_->service_ = nullptr;
  }
  // Ad ids stay the same across a change of provider, so an old notification left here would reach
  // the ad as if the new provider had sent it.
  queue_.clear();
  provider_ = provider != nullptr ? std::move(provider) : std::make_unique<AdsOffProvider>();
  provider_->service_ = this;
  // Metadata goes in before the ads and before Initialize, which may read it. Initialize itself is
  // not replayed: the game calls it again after a change of provider.
  for (const auto& [key, value] : metaData_) provider_->SetMetaData(key, value);
  for (const auto& [id, ad] : ads_) provider_->CreateAd(id, ad->adUnitId());
}

void AdsService::SetMetaData(const std::string& key, const std::string& value) {
  metaData_[key] = value;
  provider_->SetMetaData(key, value);
}

std::string AdsService::MetaData(const std::string& key) const {
  auto it = metaData_.find(key);
  return it != metaData_.end() ? it->second : std::string();
}

void AdsService::Initialize(const std::string& appKey) { provider_->Initialize(appKey); }

void AdsService::LaunchTestSuite() { provider_->LaunchTestSuite(); }

std::unique_ptr<InterstitialAd> AdsService::CreateInterstitialAd(const std::string& adUnitId) {
  const AdId id = nextAd_++;
  std::unique_ptr<InterstitialAd> ad(new InterstitialAd(*this, id, adUnitId));
  // The caller owns the ad. This raw pointer stays valid because the ad's destructor calls Forget,
  // which removes it.
  ads_[id] = ad.get();
  provider_->CreateAd(id, adUnitId);
  return ad;
}

bool AdsService::IsPlacementCapped(const std::string& placement) const { return provider_->IsPlacementCapped(placement); }

void AdsService::Post(AdNotification notification) { queue_.push_back(std::move(notification)); }

InterstitialAd* AdsService::FindAd(AdId id) const {
  auto it = ads_.find(id);
  return it != ads_.end() ? it->second : nullptr;
}

double AdsService::now() const { return runtime_.time().unscaledTime; }

void AdsService::Forget(InterstitialAd& ad) {
  ads_.erase(ad.id());
  provider_->DestroyAd(ad.id());
}

void AdsService::DeliverQueued() {
  if (queue_.empty()) return;
  // What a listener causes now is delivered in the next frame.
  std::vector<AdNotification> due;
  // The swap also keeps the loop below on a list that Post cannot grow while a listener runs.
  due.swap(queue_);
  for (const AdNotification& n : due) Deliver(n);
}

void AdsService::Deliver(const AdNotification& n) {
  if (n.event == AdEvent::Initialized) {
    onInitialized.Invoke(n.configuration);
    return;
  }
  if (n.event == AdEvent::InitializationFailed) {
    onInitializationFailed.Invoke(n.error);
    return;
  }
  // An ad destroyed since (even by an earlier listener in this pass) hears nothing.
  InterstitialAd* ad = FindAd(n.ad);
  if (ad == nullptr) return;
  switch (n.event) {
    case AdEvent::Loaded: ad->onLoaded.Invoke(n.info); break;
    case AdEvent::LoadFailed: ad->onLoadFailed.Invoke(n.error); break;
    case AdEvent::Displayed: ad->onDisplayed.Invoke(n.info); break;
    case AdEvent::DisplayFailed: ad->onDisplayFailed.Invoke(n.info, n.error); break;
    case AdEvent::Clicked: ad->onClicked.Invoke(n.info); break;
    case AdEvent::Closed: ad->onClosed.Invoke(n.info); break;
    case AdEvent::InfoChanged: ad->onInfoChanged.Invoke(n.info); break;
    // Both have returned above, as they belong to the service and not to an ad.
    case AdEvent::Initialized:
    case AdEvent::InitializationFailed: break;
  }
}

AdsService& CurrentAds() { return Runtime::Get().Service<AdsService>(); }

}  // namespace engine::ads
