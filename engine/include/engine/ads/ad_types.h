#pragma once
// What the ad service hands the game with its notifications: an ad's information, an error, and
// the configuration a successful initialization reports. Also the shapes of the two deployment
// keys, so a malformed one is refused before it reaches a provider.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ads {

// One interstitial ad object of the service; 0 is none.
using AdId = std::uint64_t;

struct AdInfo {
  std::string adUnitId;
  std::string networkName;  // who served the ad
};

struct AdError {
  std::string message;
  int code = 0;
};

// Reported when the service is ready.
struct SdkConfiguration {
  std::string providerName;
  bool testSuiteEnabled = false;  // the metadata "is_test_suite" was "enable" at initialization
};

// The codes of the errors the engine's providers report.
enum AdErrorCode : int {
  kAdsOff = 1,            // no provider: the game runs without ads
  kInvalidAppKey = 2,     // the application key does not have the service's shape
  kNotInitialized = 3,    // a load before the service is initialized
  kInvalidAdUnit = 4,     // the ad-unit id does not have the service's shape
  kNoFill = 5,            // nothing to show
  kNotReady = 6,          // a show before the ad is loaded
  kAlreadyShowing = 7,    // another ad covers the screen
  kPlacementCapped = 8,   // the placement's frequency cap is reached
  kScriptedFailure = 9,   // an outcome a test asked for
};

// The metadata key and value that let the test suite open.
inline constexpr std::string_view kTestSuiteMetaKey = "is_test_suite";
inline constexpr std::string_view kTestSuiteMetaEnable = "enable";

// 9 lower-case hexadecimal characters.
bool IsWellFormedAppKey(std::string_view key);
// 16 lower-case letters and digits.
bool IsWellFormedAdUnitId(std::string_view id);

}  // namespace engine::ads
