/*
 * Binds the two deployment settings to the field names under which the data asset stores them.
 */
#include "ads/ads_deployment_settings.h"

#include "engine/core/type_registry.h"

namespace AdsManager {

void AdsDeploymentSettings::Reflect(engine::TypeBuilder<AdsDeploymentSettings>& t) {
  t.Field("appKey", &AdsDeploymentSettings::appKey);
  t.Field("interstitialAdUnitId", &AdsDeploymentSettings::interstitialAdUnitId);
}

}  // namespace AdsManager
