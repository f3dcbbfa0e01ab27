/*
 * Ties field names to the members of the house-ads content types for the type registry.
 * HouseAdsSettings is the root and holds lists of the other two types. The names are plain
 * strings, so renaming a member does not rename its field.
 */
#include "engine/ads/house_ads_settings.h"

#include "engine/core/type_registry.h"

namespace engine::ads {

void HouseAd::Reflect(TypeBuilder<HouseAd>& t) {
  t.Field("name", &HouseAd::name);
  t.Field("title", &HouseAd::title);
  t.Field("text", &HouseAd::text);
  t.Field("picture", &HouseAd::picture);
  t.Field("backgroundColor", &HouseAd::backgroundColor);
  t.Field("textColor", &HouseAd::textColor);
  // May be empty: a click is then still reported, but no address is opened.
  t.Field("link", &HouseAd::link);
}

void FrequencyCap::Reflect(TypeBuilder<FrequencyCap>& t) {
  // Compared letter by letter with the placement given to ShowAd.
  t.Field("placement", &FrequencyCap::placement);
  t.Field("count", &FrequencyCap::count);
  // Zero or less switches the cap off, whatever the count says.
  t.Field("periodSeconds", &FrequencyCap::periodSeconds);
}

void HouseAdsSettings::Reflect(TypeBuilder<HouseAdsSettings>& t) {
  t.Field("networkName", &HouseAdsSettings::networkName);
  t.Field("loadSeconds", &HouseAdsSettings::loadSeconds);
  t.Field("closeDelaySeconds", &HouseAdsSettings::closeDelaySeconds);
  t.Field("durationSeconds", &HouseAdsSettings::durationSeconds);
  t.Field("frequencyCaps", &HouseAdsSettings::frequencyCaps);
  // Served in list order, in turn across all interstitials.
  t.Field("ads", &HouseAdsSettings::ads);
  t.Field("panelSprite", &HouseAdsSettings::panelSprite);
  t.Field("font", &HouseAdsSettings::font);
  t.Field("buttonColor", &HouseAdsSettings::buttonColor);
  t.Field("adLabel", &HouseAdsSettings::adLabel);
  t.Field("closeText", &HouseAdsSettings::closeText);
  t.Field("closesInText", &HouseAdsSettings::closesInText);
}

}  // namespace engine::ads
