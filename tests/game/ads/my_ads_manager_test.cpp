// The interstitial-ad manager against a scripted ad service: what it asks the service at start
// (test mode on and off), the death count, capped and unready placements, retries of failed
// loads on game time, reloads after a failed display or a close, a service that cannot start,
// keys refused at start, and a manager destroyed with a retry pending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/my_ads_manager.h"
#include "ads/register_types.h"
#include "engine/ads/ads_service.h"
#include "engine/ads/scripted_ad_provider.h"
#include "engine/core/objects.h"
#include "runtime_fixture.h"

namespace {

using AdsManager::AdsDeploymentSettings;
using AdsManager::MyAdsManager;
using engine::LogLevel;
using engine::ads::ScriptedAdProvider;

// Runs a MyAdsManager frame by frame against a ScriptedAdProvider and compares two records: the
// calls the provider received and the texts the manager logged. The fixture gives the provider to
// the ad service and keeps a raw pointer to it, so a test can script outcomes and raise events.
// Results of initializing, loading and showing reach the manager during a Step, not inside the
// call that asks, so a test acts, steps and then asserts. An outcome has to be scripted before the
// request it is meant for is answered.
constexpr const char* kKey = "5c1e9a7f3";
// Sixteen lower-case letters and digits, the form the manager accepts; the refusal test below
// breaks it by swapping the last character for a hyphen.
constexpr const char* kUnit = "hq3w7m2k9x4p8t1z";
// The log texts are compared whole, accents and emoji included, so rewording one in the manager
// means changing it here too.
constexpr const char* kShowing = "📺 Mostrando Interstitial Ad no placement: Game_Over";
constexpr const char* kNotReady = "⚠️ Interstitial Ad não está pronto ainda!";
constexpr const char* kLoading = "Carregando Interstitial Ad...";

// Holds the deployment settings and the scripted provider for one test. The settings are owned
// here and managers only get a pointer to them, so a test can change the keys between one manager
// and the next.
class MyAdsManagerTest : public testing_support::RuntimeTest {
 protected:
  MyAdsManagerTest() {
    AdsManager::RegisterTypes();
    auto owned = std::make_unique<ScriptedAdProvider>();
    // The pointer has to be taken before the move below, which leaves `owned` null.
    provider = owned.get();
    engine::ads::CurrentAds().SetProvider(std::move(owned));
    deployment->appKey = kKey;
    deployment->interstitialAdUnitId = kUnit;
  }

  // A manager on its own object, started by the next frame.
  MyAdsManager& Make(bool testMode = false) {
    MyAdsManager& m = engine::CreateGameObject("AdsManager").AddComponent<MyAdsManager>();
    // Start has not run when AddComponent returns, so the values assigned here are the ones it
    // reads in the next Step.
    m.enableTestMode = testMode;
    m.deployment = deployment.get();
    return m;
  }
  // Started, initialized and with its first ad loaded.
  MyAdsManager& Ready() {
    MyAdsManager& m = Make();
    // The first frame runs Start and delivers the initialization, which creates the ad and
    // requests a load; the second delivers that load's answer.
    Step(2);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
    EXPECT_TRUE(m.interstitialAd && m.interstitialAd->IsAdReady());
    // The start-up calls and texts are dropped, so a test can compare complete lists holding only
    // what it caused.
    provider->ClearCalls();
    log().Clear();
    return m;
  }
  std::vector<std::string> Texts() const { return const_cast<MyAdsManagerTest*>(this)->log().Texts(); }

  std::unique_ptr<AdsDeploymentSettings> deployment = std::make_unique<AdsDeploymentSettings>();
  ScriptedAdProvider* provider = nullptr;
};

// Runs the same start with test mode on and off. The log must be identical in both; only the
// provider's calls differ.
TEST_F(MyAdsManagerTest, AtStartItInitializesCreatesAndLoadsTheAdAndOpensTheTestSuiteInTestMode) {
  for (const bool testMode : {true, false}) {
    provider->ClearCalls();
    log().Clear();
    MyAdsManager& m = Make(testMode);
    // A count left over from before Start; it must be back at 0 after the first frame.
    m.currentDeaths = 2;
    Step();  // Start: the service answers in this frame's delivery step
    EXPECT_EQ(m.currentDeaths, 0);
    Step();  // the load's answer
    std::vector<std::string> expected = {"Initialize(5c1e9a7f3)", "CreateInterstitialAd(hq3w7m2k9x4p8t1z)",
                                         "LoadAd(hq3w7m2k9x4p8t1z)"};
    if (testMode) {
      // The metadata has to reach the service ahead of Initialize, while the test suite opens only
      // after the load has been requested, hence one insertion at the front and one at the end.
      expected.insert(expected.begin(), "SetMetaData(is_test_suite, enable)");
      expected.push_back("LaunchTestSuite()");
    }
    EXPECT_EQ(provider->calls(), expected) << "test mode " << testMode;
    // The ad unit id is logged as asterisks, not as its value.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Medvra inicializado com sucesso!", "Interstitial Ad criado com sucesso!",
                                                 kLoading, "✅ Interstitial CARREGADO!", "AdUnitId: ****",
                                                 "Rede: Scripted"}));
    // The first manager must be gone before the second pass, or it would still be there to react
    // to the service and mix its texts into the new log.
    engine::Destroy(m.gameObject());
    Step();
  }
}

// An attempt happens when the count reaches deathsForAds, and the count then returns to 0. With a
// threshold of 3, six deaths give attempts at the third and the sixth; a threshold of 0 behaves
// like 1, with an attempt at each death.
TEST_F(MyAdsManagerTest, EveryDeathsForAdsDeathsAShowIsAttemptedAndTheCountRestarts) {
  struct Case {
    int deathsForAds;
    int deaths;
    int attempts;
    int countAfter;
  };
  const Case cases[] = {
      {3, 1, 0, 1}, {3, 2, 0, 2}, {3, 3, 1, 0}, {3, 6, 2, 0}, {1, 1, 1, 0}, {1, 3, 3, 0}, {0, 2, 2, 0},
  };
  MyAdsManager& m = Ready();
  for (const Case& c : cases) {
    m.deathsForAds = c.deathsForAds;
    // Rows share one manager, so leftovers must go: the second row ends with a count of 2, and
    // without the reset the third row would attempt at its first death.
    m.ResetDeathCounter();
    provider->ClearCalls();
    for (int i = 0; i < c.deaths; ++i) m.PlayerDeath();
    // The cap query opens an attempt whether or not an ad can then be shown, so counting it does
    // not depend on the ad still being ready after an earlier row showed it.
    EXPECT_EQ(provider->CountCalls("IsPlacementCapped(Game_Over)"), c.attempts) << c.deathsForAds << "/" << c.deaths;
    EXPECT_EQ(m.currentDeaths, c.countAfter) << c.deathsForAds << "/" << c.deaths;
  }
}

TEST_F(MyAdsManagerTest, AReadyAdIsShownAtGameOverAndPreloadedAgainWhenClosed) {
  MyAdsManager& m = Ready();
  for (int i = 0; i < 3; ++i) m.PlayerDeath();
  // The order matters: the cap is asked first, then readiness, and only then is the ad shown.
  EXPECT_EQ(provider->calls(), (std::vector<std::string>{"IsPlacementCapped(Game_Over)", "IsAdReady(hq3w7m2k9x4p8t1z)",
                                                         "ShowAd(hq3w7m2k9x4p8t1z, Game_Over)"}));
  Step();
  // Both events are raised in one go and delivered by the next Step in the order raised; the close
  // is what starts the next load.
  provider->Clicked(provider->lastAd());
  provider->Closed(provider->lastAd());
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{kShowing, "📺 Interstitial EXIBIDO!", "Rede: Scripted",
                                               "👆 Interstitial CLICADO!", "❎ Interstitial FECHADO!", kLoading}));
  EXPECT_EQ(provider->calls().back(), "LoadAd(hq3w7m2k9x4p8t1z)");
  provider->InfoChanged(provider->lastAd(), "Other");
  Step();
  // Only the last text is checked, since the same Step can also deliver the answer to the reload.
  EXPECT_EQ(Texts().back(), "Nova rede: Other");
}

// The two refusals differ in what follows: a cap ends the attempt before readiness is even asked,
// while an unready ad triggers a load so that a later attempt can succeed.
TEST_F(MyAdsManagerTest, ACappedPlacementNeitherShowsNorLoadsAndAnUnreadyAdIsLoaded) {
  MyAdsManager& m = Ready();
  provider->SetCapped("Game_Over", true);
  m.ShowInterstitialAdWithPlacement("Game_Over");
  EXPECT_TRUE(log().Has(LogLevel::Warning, "⏱️ Placement 'Game_Over' está CAPPED! Respeitando regras de frequência."));
  EXPECT_EQ(provider->calls(), (std::vector<std::string>{"IsPlacementCapped(Game_Over)"}));

  provider->SetCapped("Game_Over", false);
  // The ad had loaded in Ready(), so it is turned unready by hand to get past the cap check and
  // fail at the readiness check.
  provider->SetReady(provider->lastAd(), false);
  log().Clear();
  m.ShowInterstitialAd("Game_Over");
  EXPECT_EQ(provider->calls().back(), "LoadAd(hq3w7m2k9x4p8t1z)");
  // The calls were not cleared between the two halves, so this zero holds for the capped attempt
  // as well.
  EXPECT_EQ(provider->CountCalls("ShowAd"), 0);
  EXPECT_TRUE(log().Has(LogLevel::Warning, kNotReady));
  EXPECT_TRUE(log().Has(LogLevel::Info, kLoading));
}

TEST_F(MyAdsManagerTest, AFailedLoadIsRetriedAfterThreeSecondsOfGameTimeOnePendingAtATime) {
  // Three failures cover the first load, its retry and the extra load requested by hand; the
  // fourth load succeeds.
  provider->outcomes.loadFailures = 3;
  Make();
  Step(2);  // started; the first load failed
  EXPECT_EQ(log().Count("❌ Falha ao carregar Interstitial!"), 1);
  EXPECT_TRUE(log().Has(LogLevel::Error, "Erro: scripted failure"));
  EXPECT_TRUE(log().Has(LogLevel::Error, "Código: 9"));
  EXPECT_EQ(provider->CountCalls("LoadAd"), 1);

  // Paused, the retry waits.
  runtime().time().timeScale = 0.0f;
  // Ten seconds is well over the retry delay, so a retry on real time would have run here.
  RunFor(10.0);
  EXPECT_EQ(provider->CountCalls("LoadAd"), 1);
  runtime().time().timeScale = 1.0f;
  // 2.9 s and then 0.2 s more put the two checks on either side of the three-second delay, with
  // room for frame rounding.
  RunFor(2.9);
  EXPECT_EQ(provider->CountCalls("LoadAd"), 1);
  RunFor(0.2);
  EXPECT_EQ(provider->CountCalls("LoadAd"), 2);

  // A second failure while a retry is pending adds none.
  MyAdsManager& m = *engine::FindObjectOfType<MyAdsManager>();
  Step();  // the retry's failure: a new retry pending
  // Requests the third load while the retry from the second failure is still waiting, so two
  // failures now compete for one retry.
  m.LoadInterstitialAd();
  Step();  // and this load's failure
  EXPECT_EQ(log().Count("❌ Falha ao carregar Interstitial!"), 3);
  RunFor(3.1);
  // Four, not five: the third failure found a retry pending and added none. That single retry is
  // the fourth load, and it succeeds.
  EXPECT_EQ(provider->CountCalls("LoadAd"), 4);
  EXPECT_TRUE(m.interstitialAd->IsAdReady());
  // After a success nothing is left pending, so waiting longer brings no further load.
  RunFor(10.0);
  EXPECT_EQ(provider->CountCalls("LoadAd"), 4);
}

// Unlike a failed load, a failed display does not wait three seconds: the new load is requested in
// the same Step that delivers the failure.
TEST_F(MyAdsManagerTest, AFailedDisplayReloadsAtOnce) {
  MyAdsManager& m = Ready();
  provider->outcomes.displayFailures = 1;
  m.ShowInterstitialAdWithPlacement("Game_Over");
  Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{kShowing, "❌ Falha ao exibir Interstitial!", "Erro: scripted failure",
                                               "Código: 9", kLoading}));
  EXPECT_EQ(provider->calls().back(), "LoadAd(hq3w7m2k9x4p8t1z)");
}

TEST_F(MyAdsManagerTest, AServiceThatCannotStartLeavesTheManagerInertButCounting) {
  provider->outcomes.failInitialization = true;
  MyAdsManager& m = Make(true);
  Step(2);
  EXPECT_TRUE(log().Has(LogLevel::Error, "Falha ao inicializar: scripted failure"));
  EXPECT_EQ(m.interstitialAd, nullptr);
  provider->ClearCalls();
  log().Clear();
  // The third death makes the attempt and resets the count; the fourth leaves it at 1.
  for (int i = 0; i < 4; ++i) m.PlayerDeath();
  Step();
  EXPECT_EQ(m.currentDeaths, 1);
  // The attempt only says the ad is not ready: with no ad object there is nothing to load.
  EXPECT_EQ(Texts(), (std::vector<std::string>{kNotReady}));
  // Readiness is not asked and no load is requested, because both need the ad object that was
  // never created.
  EXPECT_EQ(provider->calls(), (std::vector<std::string>{"IsPlacementCapped(Game_Over)"}));
}

// Besides unset values, the rows try upper-case hexadecimal, a key of eight characters and a unit
// id ending in a hyphen. Rows vary one value and keep the other valid, so the expected error
// points at the value that was changed.
TEST_F(MyAdsManagerTest, MalformedKeysAreRefusedAtStartWithoutNamingThemAndNoAdIsEverShown) {
  struct Case {
    const char* appKey;
    const char* adUnitId;
    const char* error;
  };
  const Case cases[] = {
      {"", kUnit, "Falha ao inicializar: a chave do aplicativo não está configurada"},
      {"5C1E9A7F3", kUnit,
       "Falha ao inicializar: a chave do aplicativo não tem o formato esperado (9 caracteres hexadecimais minúsculos)"},
      {"5c1e9a7f", kUnit,
       "Falha ao inicializar: a chave do aplicativo não tem o formato esperado (9 caracteres hexadecimais minúsculos)"},
      {kKey, "", "Falha ao inicializar: o id do bloco de anúncio intersticial não está configurado"},
      {kKey, "hq3w7m2k9x4p8t1-",
       "Falha ao inicializar: o id do bloco de anúncio intersticial não tem o formato esperado (16 letras minúsculas e "
       "dígitos)"},
  };
  for (const Case& c : cases) {
    provider->ClearCalls();
    log().Clear();
    deployment->appKey = c.appKey;
    deployment->interstitialAdUnitId = c.adUnitId;
    // Test mode is on to show that a refusal also comes before the metadata call.
    MyAdsManager& m = Make(true);
    Step();
    // Someone else starting the service later changes nothing for this manager.
    engine::ads::CurrentAds().Initialize(kKey);
    for (int i = 0; i < 3; ++i) m.PlayerDeath();
    Step(2);
    EXPECT_TRUE(log().Has(LogLevel::Error, c.error)) << c.error;
    EXPECT_EQ(m.interstitialAd, nullptr);
    // The Initialize listed here is the one the test made itself; the manager contributes only the
    // cap query from its third death.
    EXPECT_EQ(provider->calls(), (std::vector<std::string>{"Initialize(5c1e9a7f3)", "IsPlacementCapped(Game_Over)"}));
    for (const std::string& text : Texts()) {
      for (const std::string secret : {c.appKey, c.adUnitId}) {
        // An empty string is found at position 0 of any text, so searching for one would fail the
        // check without meaning anything.
        if (!secret.empty()) {
          EXPECT_EQ(text.find(secret), std::string::npos) << text;
        }
      }
    }
    // Without this the manager of one row would still count among the receivers of the next row's
    // events.
    engine::Destroy(m.gameObject());
    Step();
  }
}

TEST_F(MyAdsManagerTest, ADestroyedManagerIgnoresWhatArrivesAfterAndItsRetryNeverRuns) {
  provider->outcomes.loadFailures = 1;
  MyAdsManager& m = Make();
  Step(2);
  // Fatal, because without a pending retry the rest of the test would pass without proving
  // anything.
  ASSERT_TRUE(m.IsInvoking("LoadInterstitialAd"));
  // The id is saved while the ad exists, so that a late answer can still be addressed to it after
  // the manager has gone.
  const engine::ads::AdId ad = provider->lastAd();
  engine::Destroy(m.gameObject());
  Step();
  EXPECT_EQ(provider->calls().back(), "DestroyAd(hq3w7m2k9x4p8t1z)");
  log().Clear();
  provider->ClearCalls();
  provider->CompleteInitialization();
  provider->Loaded(ad);
  // Longer than the three-second delay, so a retry that outlived its manager would show up as a
  // LoadAd.
  RunFor(5.0);
  EXPECT_TRUE(provider->calls().empty());
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
