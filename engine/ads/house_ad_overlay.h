#pragma once
// The interstitial on the screen: one house ad over everything, the "Ad" badge, a countdown in
// the top-right corner that turns into the close button, and a click anywhere else on the ad.
#include <functional>

#include "engine/ads/house_ads_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace engine::ads {

class HouseAdOverlay {
 public:
  struct Actions {
    std::function<void()> click;
    std::function<void()> close;
  };

  void Open(const HouseAdsSettings& settings, const HouseAd& ad, Actions actions);
  // Counts down to the close button, then shows it.
  void SetSecondsUntilClose(float seconds);
  // Its objects are on the screen (something else may have destroyed them).
  bool isOpen() const { return static_cast<bool>(root_); }
  void Close();

 private:
  Ref<GameObject> root_;
  Ref<ui::Label> countdown_;
  Ref<GameObject> closeButton_;
  localization::LocalizedString closesIn_;
  int shownSeconds_ = -1;
};

}  // namespace engine::ads
