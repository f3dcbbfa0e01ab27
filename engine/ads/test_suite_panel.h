#pragma once
// The house ads' test suite: a panel over everything that tells a developer how the ad service
// stands (provider, initialization, the shape of the application key, the ad objects and the
// frequency caps), with a close button. It never shows a key or an ad-unit id.
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/house_ads_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::ads {

class TestSuitePanel {
 public:
  void Open(const HouseAdsSettings& settings, const std::vector<std::string>& lines, std::function<void()> onClose);
  bool isOpen() const { return static_cast<bool>(root_); }
  void Close();

 private:
  Ref<GameObject> root_;
};

}  // namespace engine::ads
