#pragma once
// A provider for unit tests: it records every call the game makes, in order, and answers as a
// service would (initialized, loaded, displayed) unless the test scripts failures or turns the
// answers off to send each notification itself. Calls read like "Initialize(<key>)",
// "CreateInterstitialAd(<unit>)", "LoadAd(<unit>)", "ShowAd(<unit>, Game_Over)"; the recording
// stays in memory and is never logged.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/ad_provider.h"
#include "engine/ads/scripted_outcomes.h"

namespace engine::ads {

class ScriptedAdProvider final : public AdProvider {
 public:
  ScriptedOutcomes outcomes;
  // Answer each call; off: nothing is answered but what the test sends below.
  bool autoReply = true;
  std::string networkName = "Scripted";

  const std::vector<std::string>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // How many recorded calls start with `prefix` ("LoadAd", "ShowAd(").
  int CountCalls(const std::string& prefix) const;
  void SetCapped(const std::string& placement, bool capped);
  void SetReady(AdId ad, bool ready);
  // The last ad object made (0 before any).
  AdId lastAd() const { return lastAd_; }

  // --- notifications the test sends (delivered in the next frame's delivery step)
  void CompleteInitialization();
  void FailInitialization(const AdError& error);
  void Loaded(AdId ad);
  void LoadFailed(AdId ad, const AdError& error);
  void Displayed(AdId ad);
  void DisplayFailed(AdId ad, const AdError& error);
  void Clicked(AdId ad);
  void Closed(AdId ad);
  void InfoChanged(AdId ad, const std::string& newNetwork);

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

 private:
  AdInfo InfoOf(AdId ad) const;
  // Calls made from const queries are recorded too.
  void Record(std::string call) const { calls_.push_back(std::move(call)); }

  mutable std::vector<std::string> calls_;
  std::map<AdId, std::string> units_;
  std::set<AdId> ready_;
  std::set<std::string> capped_;
  AdId lastAd_ = 0;
};

}  // namespace engine::ads
