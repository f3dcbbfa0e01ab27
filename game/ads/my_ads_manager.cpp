/*
 * Ties the life of one interstitial ad to a count of player deaths. Start checks the two settings
 * and hands over to the ad service, whose success callback creates the ad, attaches the handlers
 * and asks for the first load. From then on the handlers keep the cycle going: a failed load, a
 * failed display and a close each lead to another load, while PlayerDeath decides when a show is
 * tried. The shared state is the interstitialAd pointer, null until initialization succeeds;
 * ForEachAdHandler relies on its callers to have made sure it is set.
 */
#include "ads/my_ads_manager.h"

#include <string_view>

#include "engine/ads/ads_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/core/type_registry.h"

namespace AdsManager {

namespace {

using engine::ads::AdError;
using engine::ads::AdInfo;

// The ad-unit id is a deployment setting and stays out of the log: its line shows this instead.
constexpr const char* kHiddenAdUnitId = "****";

// A deployment setting the ad service needs, and what the error says when it is missing or
// malformed (never its value).
struct DeploymentKey {
  // Refers to the caller's string without copying it, so a key must not outlive that string; the
  // keys in Start refer to members of the manager.
  const std::string& value;
  bool (*wellFormed)(std::string_view);
  const char* missing;
  const char* malformed;
  int code;
};

// The empty test comes first so that a missing setting gets its own message instead of being
// reported as malformed. The status carries only the key's fixed texts, which keeps the value
// itself out of the log.
engine::Status Check(const DeploymentKey& key) {
  if (key.value.empty()) return engine::Status::Fail(key.missing);
  if (!key.wellFormed(key.value)) return engine::Status::Fail(key.malformed);
  return engine::Status::Ok();
}

void LogAdError(const char* headline, const AdError& error) {
  engine::LogError(headline);
  engine::LogError("Erro: " + error.message);
  engine::LogError(engine::Format("Código: {0}", error.code));
}

}  // namespace

MyAdsManager::MyAdsManager() = default;
MyAdsManager::~MyAdsManager() = default;

void MyAdsManager::Start() {
  // Overwrites any authored count, since currentDeaths is also a registered field.
  currentDeaths = 0;
  // With no deployment set, both strings keep what they hold, by default nothing, and the loop
  // below then stops at the missing application key.
  if (const AdsDeploymentSettings* settings = deployment.get()) {
    appKey = settings->appKey;
    interstitialAdUnitId = settings->interstitialAdUnitId;
  }
  // Refused before anything reaches the ad service: nothing is initialized and no ad is made, so
  // none is ever shown.
  const DeploymentKey keys[] = {
      {appKey, engine::ads::IsWellFormedAppKey, "a chave do aplicativo não está configurada",
       "a chave do aplicativo não tem o formato esperado (9 caracteres hexadecimais minúsculos)",
       engine::ads::kInvalidAppKey},
      {interstitialAdUnitId, engine::ads::IsWellFormedAdUnitId,
       "o id do bloco de anúncio intersticial não está configurado",
       "o id do bloco de anúncio intersticial não tem o formato esperado (16 letras minúsculas e dígitos)",
       engine::ads::kInvalidAdUnit},
  };
  // The first bad key ends the start, so when both settings are missing only the application key
  // is reported. The failure goes through the same handler as the service's own failures.
  for (const DeploymentKey& key : keys) {
    if (const engine::Status checked = Check(key); !checked) {
      SdkInitializationFailedEvent(AdError{checked.message(), key.code});
      return;
    }
  }
  engine::ads::AdsService& ads = engine::ads::CurrentAds();
  // The metadata is set before Initialize; the test suite itself is opened later, in
  // SdkInitializationCompletedEvent.
  if (enableTestMode) {
    ads.SetMetaData(std::string(engine::ads::kTestSuiteMetaKey), std::string(engine::ads::kTestSuiteMetaEnable));
  }
  // Bound to this component: once it is destroyed they are skipped.
  ads.onInitialized.AddListener(this, &MyAdsManager::SdkInitializationCompletedEvent);
  ads.onInitializationFailed.AddListener(this, &MyAdsManager::SdkInitializationFailedEvent);
  // Called last, so that both listeners are already in place whenever the result arrives.
  ads.Initialize(appKey);
}

// The ad has to be created before the load is asked for, because LoadInterstitialAd returns
// without effect while there is no ad.
void MyAdsManager::SdkInitializationCompletedEvent(const engine::ads::SdkConfiguration&) {
  engine::Log("Medvra inicializado com sucesso!");
  CreateInterstitialAd();
  LoadInterstitialAd();
  if (enableTestMode) engine::ads::CurrentAds().LaunchTestSuite();
}

void MyAdsManager::SdkInitializationFailedEvent(const AdError& error) {
  engine::LogError("Falha ao inicializar: " + error.message);
}

// Holds the event and handler pairs in one place, so a pair added here is both attached and
// detached. The visitor has to be generic because the handlers take different parameters. The ad
// is dereferenced without a test.
template <class Visit>
void MyAdsManager::ForEachAdHandler(Visit visit) {
  // The seven notifications, in the order their handlers are added and removed.
  engine::ads::InterstitialAd& ad = *interstitialAd;
  visit(ad.onLoaded, &MyAdsManager::InterstitialOnAdLoadedEvent);
  visit(ad.onLoadFailed, &MyAdsManager::InterstitialOnAdLoadFailedEvent);
  visit(ad.onDisplayed, &MyAdsManager::InterstitialOnAdDisplayedEvent);
  visit(ad.onDisplayFailed, &MyAdsManager::InterstitialOnAdDisplayFailedEvent);
  visit(ad.onClicked, &MyAdsManager::InterstitialOnAdClickedEvent);
  visit(ad.onClosed, &MyAdsManager::InterstitialOnAdClosedEvent);
  visit(ad.onInfoChanged, &MyAdsManager::InterstitialOnAdInfoChangedEvent);
}

void MyAdsManager::CreateInterstitialAd() {
  // A second initialization replaces the ad rather than adding one.
  if (interstitialAd) {
    // The handlers come off while the old ad still exists, since they are reached through the
    // pointer that the next step clears.
    RemoveAdHandlers();
    interstitialAd.reset();
  }
  interstitialAd = engine::ads::CurrentAds().CreateInterstitialAd(interstitialAdUnitId);
  ForEachAdHandler([this](auto& event, auto handler) { event.AddListener(this, handler); });
  engine::Log("Interstitial Ad criado com sucesso!");
}

void MyAdsManager::RemoveAdHandlers() {
  ForEachAdHandler([this](auto& event, auto handler) { event.RemoveListener(this, handler); });
}

// Also registered as an operation, so it may be called before initialization has finished or after
// it was refused; the null test covers both.
void MyAdsManager::LoadInterstitialAd() {
  if (!interstitialAd) return;
  engine::Log("Carregando Interstitial Ad...");
  interstitialAd->LoadAd();
}

// With deathsForAds at 3, the first two deaths raise the count to 1 and 2 and return; the third
// tries a show and sets the count back to 0. The count is cleared whatever came of the show, so
// after a capped or unready ad three more deaths are needed. A threshold of 1 or less tries on
// every death.
void MyAdsManager::PlayerDeath() {
  currentDeaths += 1;
  if (currentDeaths < deathsForAds) return;
  ShowInterstitialAdWithPlacement(gameOverPlacement);
  currentDeaths = 0;
}

void MyAdsManager::ShowInterstitialAdWithPlacement(std::string placementName) {
  // Tested before readiness, so a capped placement neither shows an ad nor asks for a load.
  if (engine::ads::CurrentAds().IsPlacementCapped(placementName)) {
    engine::LogWarning("⏱️ Placement '" + placementName + "' está CAPPED! Respeitando regras de frequência.");
    return;
  }
  if (interstitialAd && interstitialAd->IsAdReady()) {
    engine::Log("📺 Mostrando Interstitial Ad no placement: " + placementName);
    interstitialAd->ShowAd(placementName);
    return;
  }
  engine::LogWarning("⚠️ Interstitial Ad não está pronto ainda!");
  // The request is not remembered: this load only prepares an ad for a later call.
  LoadInterstitialAd();
}

void MyAdsManager::InterstitialOnAdLoadedEvent(const AdInfo& info) {
  engine::Log("✅ Interstitial CARREGADO!");
  // An empty id stays empty in the log, so a missing id can be told from a hidden one.
  engine::Log(std::string("AdUnitId: ") + (info.adUnitId.empty() ? "" : kHiddenAdUnitId));
  engine::Log("Rede: " + info.networkName);
}

// Failures at 10 s and 11 s of game time give a single retry at 13 s, as the second finds the
// first still pending. No count of attempts is kept, so a retry that fails can schedule another.
void MyAdsManager::InterstitialOnAdLoadFailedEvent(const AdError& error) {
  LogAdError("❌ Falha ao carregar Interstitial!", error);
  // One retry pending at a time, on game time: it waits while the game is paused.
  if (!IsInvoking("LoadInterstitialAd")) Invoke("LoadInterstitialAd", kLoadRetrySeconds);
}

void MyAdsManager::InterstitialOnAdDisplayedEvent(const AdInfo& info) {
  engine::Log("📺 Interstitial EXIBIDO!");
  engine::Log("Rede: " + info.networkName);
}

void MyAdsManager::InterstitialOnAdDisplayFailedEvent(const AdInfo&, const AdError& error) {
  LogAdError("❌ Falha ao exibir Interstitial!", error);
  // Asks for a replacement at once, without the wait that follows a failed load; if this load
  // fails too, the delayed retry takes over.
  LoadInterstitialAd();
}

void MyAdsManager::InterstitialOnAdClickedEvent(const AdInfo&) { engine::Log("👆 Interstitial CLICADO!"); }

void MyAdsManager::InterstitialOnAdClosedEvent(const AdInfo&) {
  engine::Log("❎ Interstitial FECHADO!");
  // The next ad is preloaded.
  LoadInterstitialAd();
}

void MyAdsManager::InterstitialOnAdInfoChangedEvent(const AdInfo& info) {
  engine::Log("ℹ️ Info do Interstitial mudou!");
  engine::Log("Nova rede: " + info.networkName);
}

// Without an ad there are no handlers to undo. Otherwise they are removed before the reset,
// because removal needs the ad object.
void MyAdsManager::OnDestroy() {
  if (!interstitialAd) return;
  RemoveAdHandlers();
  // What the service still holds for it is dropped with it.
  interstitialAd.reset();
}

// The strings are the names under which the members are registered, so changing one affects
// whatever uses the old name. appKey and interstitialAdUnitId are not registered; Start fills them
// from deployment.
void MyAdsManager::Reflect(engine::TypeBuilder<MyAdsManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("deathsForAds", &MyAdsManager::deathsForAds);
  t.Field("currentDeaths", &MyAdsManager::currentDeaths);
  t.Field("enableTestMode", &MyAdsManager::enableTestMode);
  t.Field("deployment", &MyAdsManager::deployment);
  t.Field("gameOverPlacement", &MyAdsManager::gameOverPlacement);
  t.Operation("PlayerDeath", &MyAdsManager::PlayerDeath);
  t.Operation("ShowInterstitialAdWithPlacement", &MyAdsManager::ShowInterstitialAdWithPlacement);
  t.Operation("ShowInterstitialAd", &MyAdsManager::ShowInterstitialAd);
  t.Operation("ResetDeathCounter", &MyAdsManager::ResetDeathCounter);
  t.Operation("LoadInterstitialAd", &MyAdsManager::LoadInterstitialAd);
}

}  // namespace AdsManager
