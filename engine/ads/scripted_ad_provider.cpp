/*
 * A provider without screen or timers whose answers are set by script. Requests are noted as text
 * through Record, and CountCalls searches the noted calls. With autoReply on, a request answers
 * itself; otherwise the owner answers by calling Loaded, Displayed, Closed and the like. Both ways
 * use the same methods, which keep ready_ in step with the events they send, and the service
 * delivers those events later from its queue.
 */
#include "engine/ads/scripted_ad_provider.h"

namespace engine::ads {

namespace {
const AdError kScripted{"scripted failure", kScriptedFailure};
}

int ScriptedAdProvider::CountCalls(const std::string& prefix) const {
  int n = 0;
  // The prefix sets how narrow the count is: "LoadAd(" counts loads of all ad units, and adding an
  // id counts that unit alone.
  for (const std::string& call : calls_) n += call.starts_with(prefix) ? 1 : 0;
  return n;
}

void ScriptedAdProvider::SetCapped(const std::string& placement, bool capped) {
  if (capped) {
    capped_.insert(placement);
  } else {
    capped_.erase(placement);
  }
}

void ScriptedAdProvider::SetReady(AdId ad, bool ready) {
  // Changes only what IsAdReady and ShowAd see; no event is sent.
  if (ready) {
    ready_.insert(ad);
  } else {
    ready_.erase(ad);
  }
}

AdInfo ScriptedAdProvider::InfoOf(AdId ad) const {
  auto it = units_.find(ad);
  // An unknown or destroyed ad gives an empty ad-unit id, so its calls are noted as "LoadAd()".
  return {it != units_.end() ? it->second : std::string(), networkName};
}

void ScriptedAdProvider::CompleteInitialization() { Notify({AdEvent::Initialized, 0, {}, {}, {networkName, false}}); }

void ScriptedAdProvider::FailInitialization(const AdError& error) {
  Notify({AdEvent::InitializationFailed, 0, {}, error, {}});
}

void ScriptedAdProvider::Loaded(AdId ad) {
  // Marked before the event goes out, so the ad is already ready when a listener hears of it.
  ready_.insert(ad);
  Notify({AdEvent::Loaded, ad, InfoOf(ad), {}, {}});
}

void ScriptedAdProvider::LoadFailed(AdId ad, const AdError& error) {
  ready_.erase(ad);
  Notify({AdEvent::LoadFailed, ad, {}, error, {}});
}

void ScriptedAdProvider::Displayed(AdId ad) {
  // Showing uses up the load, so the ad needs a new one before it can be shown again.
  ready_.erase(ad);
  Notify({AdEvent::Displayed, ad, InfoOf(ad), {}, {}});
}

void ScriptedAdProvider::DisplayFailed(AdId ad, const AdError& error) {
  ready_.erase(ad);
  Notify({AdEvent::DisplayFailed, ad, InfoOf(ad), error, {}});
}

void ScriptedAdProvider::Clicked(AdId ad) { Notify({AdEvent::Clicked, ad, InfoOf(ad), {}, {}}); }

void ScriptedAdProvider::Closed(AdId ad) { Notify({AdEvent::Closed, ad, InfoOf(ad), {}, {}}); }

void ScriptedAdProvider::InfoChanged(AdId ad, const std::string& newNetwork) {
  // Shared by all ads, so later events of the others carry the new name too.
  networkName = newNetwork;
  Notify({AdEvent::InfoChanged, ad, InfoOf(ad), {}, {}});
}

void ScriptedAdProvider::SetMetaData(const std::string& key, const std::string& value) {
  Record("SetMetaData(" + key + ", " + value + ")");
}

void ScriptedAdProvider::Initialize(const std::string& appKey) {
  Record("Initialize(" + appKey + ")");
  // Without an automatic reply nothing more happens until the owner calls CompleteInitialization
  // or FailInitialization.
  if (!autoReply) return;
  if (outcomes.failInitialization) {
    FailInitialization(kScripted);
  } else {
    CompleteInitialization();
  }
}

void ScriptedAdProvider::LaunchTestSuite() { Record("LaunchTestSuite()"); }

void ScriptedAdProvider::CreateAd(AdId ad, const std::string& adUnitId) {
  // The noted name differs from the method's, so a count has to look for "CreateInterstitialAd(".
  Record("CreateInterstitialAd(" + adUnitId + ")");
  units_[ad] = adUnitId;
  lastAd_ = ad;
}

void ScriptedAdProvider::DestroyAd(AdId ad) {
  // Noted before the erase below, while the ad-unit id can still be looked up.
  Record("DestroyAd(" + InfoOf(ad).adUnitId + ")");
  units_.erase(ad);
  ready_.erase(ad);
}

void ScriptedAdProvider::LoadAd(AdId ad) {
  Record("LoadAd(" + InfoOf(ad).adUnitId + ")");
  if (!autoReply) return;
  // A value of 2 makes the next two loads fail and the third succeed.
  if (outcomes.loadFailures > 0) {
    --outcomes.loadFailures;
    LoadFailed(ad, kScripted);
  } else {
    Loaded(ad);
  }
}

bool ScriptedAdProvider::IsAdReady(AdId ad) const {
  // Queries are noted as well, so a game that polls this each frame adds a call each frame.
  Record("IsAdReady(" + InfoOf(ad).adUnitId + ")");
  return ready_.contains(ad);
}

void ScriptedAdProvider::ShowAd(AdId ad, const std::string& placement) {
  Record("ShowAd(" + InfoOf(ad).adUnitId + ", " + placement + ")");
  if (!autoReply) return;
  // A scripted failure comes before the readiness check, so it is used up even by an ad that was
  // not loaded. Caps are not looked at here: a capped placement still displays.
  if (outcomes.displayFailures > 0) {
    --outcomes.displayFailures;
    DisplayFailed(ad, kScripted);
  } else if (!ready_.contains(ad)) {
    DisplayFailed(ad, {"the ad is not loaded", kNotReady});
  } else {
    Displayed(ad);
  }
}

bool ScriptedAdProvider::IsPlacementCapped(const std::string& placement) const {
  Record("IsPlacementCapped(" + placement + ")");
  return capped_.contains(placement);
}

}  // namespace engine::ads
