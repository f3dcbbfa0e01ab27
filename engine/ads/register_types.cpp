/*
 * Registers the house-ads content types for reflection, together with the UI and localization
 * types that their sprites and texts rely on.
 */
#include "engine/ads/register_types.h"

#include "engine/ads/house_ads_settings.h"
#include "engine/core/objects.h"
#include "engine/localization/register_types.h"
#include "engine/ui/register_types.h"

namespace engine::ads {

void RegisterTypes() {
  ui::RegisterTypes();
  localization::RegisterTypes();
  engine::RegisterTypes<HouseAdsSettings, HouseAd, FrequencyCap>();
}

}  // namespace engine::ads
