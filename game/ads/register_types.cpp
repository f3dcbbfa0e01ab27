/*
 * Registers the engine's ads types first, then the game's own settings and manager types.
 */
#include "ads/register_types.h"

#include "ads/ads_deployment_settings.h"
#include "ads/my_ads_manager.h"
#include "engine/ads/register_types.h"
#include "engine/core/objects.h"

namespace AdsManager {

void RegisterTypes() {
  engine::ads::RegisterTypes();
  engine::RegisterTypes<AdsDeploymentSettings, MyAdsManager>();
}

}  // namespace AdsManager
