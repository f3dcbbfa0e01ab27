#pragma once
// The offline "house ads" as content authors them: the ads themselves (the game's own notices, no
// network), how long a load takes, when the close button appears and how long a headless ad runs,
// and a frequency cap per placement. The texts are localized strings.
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/text/font_asset.h"
#include "engine/ui/sprite.h"

namespace engine::ads {

// One house ad: a full-screen panel with a title, a text and an optional picture.
struct HouseAd {
  std::string name;  // for people reading the content; never shown
  localization::LocalizedString title;
  localization::LocalizedString text;
  Ref<ui::Sprite> picture;  // none: text only
  Color backgroundColor{0.07f, 0.11f, 0.2f, 1.0f};
  Color textColor = Color::white();
  // Opened when the player clicks the ad: an http or https address (anything else is refused),
  // or empty for none.
  std::string link;

  static void Reflect(TypeBuilder<HouseAd>& t);
};

// At most `count` ads at `placement` within any `periodSeconds` of real time. A count of 0 caps
// the placement for good; a period of 0 or less caps nothing.
struct FrequencyCap {
  std::string placement;
  int count = 1;
  float periodSeconds = 60.0f;

  static void Reflect(TypeBuilder<FrequencyCap>& t);
};

class HouseAdsSettings final : public DataAsset {
 public:
  // The network name ads report as theirs.
  std::string networkName = "HouseAds";
  // Real seconds from a load request to the ad being ready.
  float loadSeconds = 0.5f;
  // Real seconds an ad shows before its close button appears (a countdown until then).
  float closeDelaySeconds = 3.0f;
  // Real seconds a headless ad stays before it closes itself, as a player closing it would.
  float durationSeconds = 5.0f;
  std::vector<FrequencyCap> frequencyCaps;
  // Shown in turn, one per load.
  std::vector<HouseAd> ads;

  // The look of the panels: a plain sprite the panels and buttons are drawn with (without one
  // they draw nothing), the font (none: DejaVu Sans) and the button's colour.
  Ref<ui::Sprite> panelSprite;
  Ref<text::FontAsset> font;
  Color buttonColor{0.95f, 0.62f, 0.1f, 1.0f};
  // "Ad", over the panel; the close button's text; the countdown before it ("{0}": seconds left).
  localization::LocalizedString adLabel;
  localization::LocalizedString closeText;
  localization::LocalizedString closesInText;

  static void Reflect(TypeBuilder<HouseAdsSettings>& t);
};

}  // namespace engine::ads
