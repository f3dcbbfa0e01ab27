/*
 * Plays the part of an ad network with ads from the game's own settings. An ad goes from Idle to
 * Loading in LoadAd, to Ready when Tick finds its load time over, to Showing in ShowAd, and back
 * to Idle when it closes or fails. At most one ad is on the screen: showing_ holds its id, and 0
 * means none. Results leave through Notify and wait in the service's queue, so ad listeners do not
 * run inside these methods. The settings can go away during the provider's life, so methods fetch
 * them anew and check for null.
 */
#include "engine/ads/house_ads_provider.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "frequency_caps.h"
#include "house_ad_overlay.h"
#include "test_suite_panel.h"

namespace engine::ads {

namespace {

// Negative seconds count as zero, and so does NaN, since its comparison is false.
double NonNegative(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

// The provider a button's listener was made by, while it exists.
HouseAdsProvider* Alive(const std::weak_ptr<HouseAdsProvider*>& self) {
  // Null in two cases: the holder has expired, or the destructor has already cleared the pointer
  // inside it.
  const std::shared_ptr<HouseAdsProvider*> alive = self.lock();
  return alive ? *alive : nullptr;
}

// Indexed by the numeric value of State without a range check, so the names must follow the order
// of its enumerators and a new state needs a name here.
const char* StateName(int state) {
  static const char* const kNames[] = {"not loaded", "loading", "ready", "on the screen"};
  return kNames[state];
}

}  // namespace

HouseAdsProvider::HouseAdsProvider(const HouseAdsSettings& settings, HouseAdsOptions options)
    : settings_(&settings),
      options_(options),
      caps_(std::make_unique<FrequencyCaps>()),
      overlay_(std::make_unique<HouseAdOverlay>()),
      testSuite_(std::make_unique<TestSuitePanel>()),
      self_(std::make_shared<HouseAdsProvider*>(this)) {
  // The caps are copied here. A later change to the settings' list has no effect on this provider.
  caps_->Configure(settings.frequencyCaps);
}

HouseAdsProvider::~HouseAdsProvider() {
  *self_ = nullptr;
  // The panels are objects of the scene and survive level loads, so they would stay on the screen
  // if they were not closed here.
  overlay_->Close();
  testSuite_->Close();
}

bool HouseAdsProvider::IsTestSuiteOpen() const { return testSuite_->isOpen(); }

AdInfo HouseAdsProvider::InfoOf(const Ad& ad) const {
  const HouseAdsSettings* settings = settings_.get();
  return {ad.adUnitId, settings != nullptr ? settings->networkName : std::string()};
}

void HouseAdsProvider::SetMetaData(const std::string& key, const std::string& value) { metaData_[key] = value; }

void HouseAdsProvider::Initialize(const std::string& appKey) {
  // This flag is not used up, so initialization fails until it is cleared, unlike the load and
  // display failures, which are counted down.
  if (outcomes.failInitialization) {
    Notify({AdEvent::InitializationFailed, 0, {}, {"initialization failed (scripted)", kScriptedFailure}, {}});
    return;
  }
  // The message never holds the key.
  if (!IsWellFormedAppKey(appKey)) {
    Notify({AdEvent::InitializationFailed, 0, {}, {"the application key is malformed", kInvalidAppKey}, {}});
    return;
  }
  // A repeated call announces Initialized again but keeps the test-suite choice of the first one,
  // so metadata set in between changes nothing.
  if (!initialized_) {
    initialized_ = true;
    // As with a real service, the test suite is enabled by the metadata set before initializing.
    auto meta = metaData_.find(std::string(kTestSuiteMetaKey));
    testSuiteEnabled_ = meta != metaData_.end() && meta->second == kTestSuiteMetaEnable;
  }
  const HouseAdsSettings* settings = settings_.get();
  Notify({AdEvent::Initialized, 0, {}, {}, {settings != nullptr ? settings->networkName : "", testSuiteEnabled_}});
}

std::vector<std::string> HouseAdsProvider::TestSuiteLines() const {
  const HouseAdsSettings* settings = settings_.get();
  std::vector<std::string> lines;
  lines.push_back("House ads test suite");
  lines.push_back("Provider: " + (settings != nullptr ? settings->networkName : std::string("(no settings)")));
  // LaunchTestSuite asks for these lines only after Initialize has accepted a key, so the key's
  // form is not tested again.
  lines.push_back(std::string("Initialized: ") + (initialized_ ? "yes" : "no") + ", application key well-formed");
  lines.push_back(Format("House ads in content: {0}", settings != nullptr ? settings->ads.size() : 0));
  int n = 0;
  for (const auto& [id, ad] : ads_) {
    // Ads are numbered by their place in this list, not by AdId, and the report tells only whether
    // the ad-unit id has the right form.
    lines.push_back(Format("Interstitial {0}: {1}, ad unit {2}", ++n, StateName(static_cast<int>(ad.state)),
                           IsWellFormedAdUnitId(ad.adUnitId) ? "well-formed" : "malformed"));
  }
  const double now = Now();
  for (const FrequencyCap& cap : caps_->caps()) {
    lines.push_back(Format("Placement '{0}': at most {1} per {2} s, {3} shown", cap.placement, cap.count,
                           cap.periodSeconds, caps_->ShownWithinPeriod(cap.placement, now)));
  }
  return lines;
}

void HouseAdsProvider::LaunchTestSuite() {
  const HouseAdsSettings* settings = settings_.get();
  if (!initialized_) {
    LogWarning("House ads: the test suite opens once the ad service is initialized");
    return;
  }
  if (!testSuiteEnabled_) {
    LogWarning("House ads: the test suite needs the metadata is_test_suite=enable before initialization");
    return;
  }
  // A second launch while the panel is up leaves its lines and its running time as they are.
  if (settings == nullptr || testSuite_->isOpen()) return;
  testSuiteShownFor_ = 0.0;
  std::weak_ptr<HouseAdsProvider*> self = self_;
  // The button may outlive the provider, so the listener holds a weak reference instead of this.
  testSuite_->Open(*settings, TestSuiteLines(), [self] {
    if (HouseAdsProvider* provider = Alive(self)) provider->testSuite_->Close();
  });
}

// A new id gets a fresh entry; a known id keeps its state and only its ad-unit id changes.
void HouseAdsProvider::CreateAd(AdId ad, const std::string& adUnitId) { ads_[ad].adUnitId = adUnitId; }

void HouseAdsProvider::DestroyAd(AdId ad) {
  // An ad whose owner is gone leaves the screen without a word.
  if (showing_ == ad) {
    overlay_->Close();
    showing_ = 0;
  }
  ads_.erase(ad);
}

void HouseAdsProvider::LoadAd(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  Ad& ad = it->second;
  // A call before initialization or with a malformed id is refused at once. Scripted failures and
  // empty content take the load time first, as a network would, and are reported by FinishLoad.
  if (!initialized_) {
    Notify({AdEvent::LoadFailed, id, {}, {"the ad service is not initialized", kNotInitialized}, {}});
    return;
  }
  if (!IsWellFormedAdUnitId(ad.adUnitId)) {
    Notify({AdEvent::LoadFailed, id, {}, {"the ad-unit id is malformed", kInvalidAdUnit}, {}});
    return;
  }
  const HouseAdsSettings* settings = settings_.get();
  const size_t count = settings != nullptr ? settings->ads.size() : 0;
  switch (ad.state) {
    case State::Loading:
    case State::Showing:
      return;  // one load at a time; a showing ad is reloaded once it closes
    case State::Ready:
      // Asked again while ready: the next house ad takes its place.
      if (count > 1) {
        // All ads share this counter, so they take turns through the list: with 3 house ads and
        // the counter at 4, this picks index 1 and leaves the counter at 5.
        ad.houseAd = nextHouseAd_++ % count;
        Notify({AdEvent::InfoChanged, id, InfoOf(ad), {}, {}});
      }
      return;
    case State::Idle: break;
  }
  ad.state = State::Loading;
  // A point on the service's clock, which Tick compares with. Even a load of zero seconds ends in
  // a Tick and not inside this call.
  ad.doneAt = Now() + (settings != nullptr ? NonNegative(settings->loadSeconds) : 0.0);
  ad.loadFails = true;
  if (outcomes.loadFailures > 0) {
    // Used up when the load starts, and ahead of the no-fill case, so a scripted failure also
    // covers empty content.
    --outcomes.loadFailures;
    ad.loadError = {"load failed (scripted)", kScriptedFailure};
  } else if (count == 0) {
    ad.loadError = {"no house ad to show", kNoFill};
  } else {
    ad.loadFails = false;
  }
}

void HouseAdsProvider::FinishLoad(AdId id, Ad& ad) {
  if (ad.loadFails) {
    ad.state = State::Idle;
    Notify({AdEvent::LoadFailed, id, {}, ad.loadError, {}});
    return;
  }
  const HouseAdsSettings* settings = settings_.get();
  const size_t count = settings != nullptr ? settings->ads.size() : 0;
  // Checked again because the settings may have changed or gone since the load began; the modulo
  // below also needs a count above zero.
  if (count == 0) {
    ad.state = State::Idle;
    Notify({AdEvent::LoadFailed, id, {}, {"no house ad to show", kNoFill}, {}});
    return;
  }
  ad.state = State::Ready;
  ad.houseAd = nextHouseAd_++ % count;
  Notify({AdEvent::Loaded, id, InfoOf(ad), {}, {}});
}

bool HouseAdsProvider::IsAdReady(AdId id) const {
  auto it = ads_.find(id);
  return it != ads_.end() && it->second.state == State::Ready;
}

void HouseAdsProvider::ShowAd(AdId id, const std::string& placement) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  Ad& ad = it->second;
  const AdInfo info = InfoOf(ad);
  const HouseAdsSettings* settings = settings_.get();
  AdError error;
  // The first check that fails names the error. An ad refused because another is showing or the
  // placement is capped stays ready for a later try, while the last two cases put it back to Idle,
  // so it has to be loaded again.
  if (ad.state != State::Ready) {
    error = {"the ad is not loaded", kNotReady};
  } else if (showing_ != 0) {
    error = {"another ad is on the screen", kAlreadyShowing};
  } else if (caps_->IsCapped(placement, Now())) {
    error = {"the placement '" + placement + "' is capped", kPlacementCapped};
  } else if (settings == nullptr || ad.houseAd >= settings->ads.size()) {
    // The list may have become shorter since the index was picked at load time.
    ad.state = State::Idle;
    error = {"no house ad to show", kNoFill};
  } else if (outcomes.displayFailures > 0) {
    --outcomes.displayFailures;
    ad.state = State::Idle;
    error = {"display failed (scripted)", kScriptedFailure};
  }
  // Zero stands for no error, so the codes used above must differ from it.
  if (error.code != 0) {
    Notify({AdEvent::DisplayFailed, id, info, error, {}});
    return;
  }
  ad.state = State::Showing;
  showing_ = id;
  shownFor_ = 0.0;
  std::weak_ptr<HouseAdsProvider*> self = self_;
  const HouseAd& houseAd = settings->ads[ad.houseAd];
  // Copied for the click listener, because houseAd refers into settings that may be gone by the
  // time of the click.
  const std::string link = houseAd.link;
  overlay_->Open(*settings, houseAd,
                 {[self, id, link] {
                    HouseAdsProvider* provider = Alive(self);
                    // A click that arrives after the ad has left is ignored. DestroyAd clears
                    // showing_ when it erases the shown ad, so at() below finds the entry.
                    if (provider == nullptr || provider->showing_ != id) return;
                    provider->Notify({AdEvent::Clicked, id, provider->InfoOf(provider->ads_.at(id)), {}, {}});
                    // Application::OpenURL opens only http and https addresses.
                    if (!link.empty()) Application::OpenURL(link);
                  },
                  [self] {
                    if (HouseAdsProvider* provider = Alive(self)) provider->CloseShowingAd();
                  }});
  // Sets the corner before the first Tick; with no close delay the button is there at once.
  overlay_->SetSecondsUntilClose(static_cast<float>(NonNegative(settings->closeDelaySeconds)));
  // Reached only by ads that got onto the screen, so refused shows do not use up the cap.
  caps_->Record(placement, Now());
  // Runs its listeners right here, inside ShowAd, whereas Displayed waits in the queue.
  onImpression.Invoke(placement);
  Notify({AdEvent::Displayed, id, info, {}, {}});
}

bool HouseAdsProvider::IsPlacementCapped(const std::string& placement) const { return caps_->IsCapped(placement, Now()); }

bool HouseAdsProvider::CloseShowingAd() {
  const HouseAdsSettings* settings = settings_.get();
  // The delay is tested here as well as by hiding the button, so a caller from code cannot close
  // the ad early either. Without settings there is no delay to wait for.
  if (showing_ == 0 || (settings != nullptr && shownFor_ < NonNegative(settings->closeDelaySeconds))) return false;
  CloseAd();
  return true;
}

void HouseAdsProvider::CloseAd() {
  // Kept aside because showing_ is cleared before the entry is looked up.
  const AdId id = showing_;
  overlay_->Close();
  showing_ = 0;
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  it->second.state = State::Idle;
  Notify({AdEvent::Closed, id, InfoOf(it->second), {}, {}});
}

void HouseAdsProvider::Tick(double unscaledDelta) {
  const double now = Now();
  for (auto& [id, ad] : ads_) {
    // FinishLoad changes the entry and queues a notification but adds or removes no ads, so the
    // loop's iterators stay valid.
    if (ad.state == State::Loading && now >= ad.doneAt) FinishLoad(id, ad);
  }
  const HouseAdsSettings* settings = settings_.get();
  const double duration = settings != nullptr ? NonNegative(settings->durationSeconds) : 0.0;
  if (showing_ != 0) {
    shownFor_ += unscaledDelta;
    const double closeDelay = settings != nullptr ? NonNegative(settings->closeDelaySeconds) : 0.0;
    if (!overlay_->isOpen()) {
      // Something took the ad off the screen: it counts as closed.
      CloseAd();
    } else if (options_.closeItself && shownFor_ >= std::max(duration, closeDelay)) {
      // The longer time decides: a duration of 5 s with a close delay of 8 s closes the ad at 8 s.
      CloseAd();
    } else {
      // The difference may be zero or negative, which the overlay takes as time to show the
      // button.
      overlay_->SetSecondsUntilClose(static_cast<float>(closeDelay - shownFor_));
    }
  }
  if (testSuite_->isOpen() && options_.closeItself) {
    // The panel shares the ads' duration but has no close delay, and its time runs only when
    // panels close themselves.
    testSuiteShownFor_ += unscaledDelta;
    if (testSuiteShownFor_ >= duration) testSuite_->Close();
  }
}

}  // namespace engine::ads
