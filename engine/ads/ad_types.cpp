/*
 * Checks the form of ad-service identifiers by length and character set alone, so an empty string
 * or an upper-case letter fails; whether the service knows the identifier is not tested.
 */
#include "engine/ads/ad_types.h"

#include <algorithm>

namespace engine::ads {

bool IsWellFormedAppKey(std::string_view key) {
  return key.size() == 9 &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsWellFormedAdUnitId(std::string_view id) {
  return id.size() == 16 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

}  // namespace engine::ads
