#pragma once
// The ad service's deployment settings: the game's application key and its interstitial ad-unit
// id. They differ per deployment, so they live in this data asset (content), never in code, and
// are never logged.
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"

namespace AdsManager {

class AdsDeploymentSettings final : public engine::DataAsset {
 public:
  // 9 lower-case hexadecimal characters.
  std::string appKey;
  // 16 lower-case letters and digits.
  std::string interstitialAdUnitId;

  static void Reflect(engine::TypeBuilder<AdsDeploymentSettings>& t);
};

}  // namespace AdsManager
