/*
 * Builds and drives the view of one house ad. Open creates a new object tree in which the
 * countdown and the close button share a corner, SetSecondsUntilClose switches between those two,
 * and Close destroys the tree. The objects are held through Ref and checked before use, since
 * other code may destroy them first.
 */
#include "house_ad_overlay.h"

#include <cmath>

#include "engine/core/objects.h"
#include "engine/ui/image.h"
#include "overlay_widgets.h"

namespace engine::ads {

namespace {

using overlay::Place;

// Canvas units of the reference screen.
constexpr float kMargin = 40.0f;
constexpr Vector2 kCloseSize{260.0f, 90.0f};
constexpr Vector2 kPictureSize{360.0f, 360.0f};

}  // namespace

void HouseAdOverlay::Open(const HouseAdsSettings& settings, const HouseAd& ad, Actions actions) {
  // Opening over an ad that is still up replaces it, so two trees never stay behind one set of
  // refs.
  Close();
  ui::Sprite* sprite = settings.panelSprite.get();
  text::FontAsset* font = settings.font.get();
  GameObject& root = overlay::MakeCanvas("HouseAdInterstitial", overlay::kOverlaySortingOrder);
  root_ = &root;

  // The whole ad is one button: a click anywhere but the close button is a click on the ad.
  GameObject& backdrop = overlay::MakePanel(root, "Ad", overlay::Stretched(), sprite, ad.backgroundColor);
  ui::Button& body = backdrop.AddComponent<ui::Button>();
  body.set_transition(ui::Transition::None);
  body.onClick.AddListener(std::move(actions.click));

  overlay::MakeText(backdrop, "Badge", {{0, 1}, {0, 1}, {0, 1}, {kMargin, -kMargin}, {300, 60}},
                    settings.adLabel.GetLocalizedString(), 36.0f, ad.textColor, font, text::TextAnchor::UpperLeft);
  const bool withPicture = ad.picture.get() != nullptr;
  if (withPicture) {
    // White shapes, tinted like the texts.
    GameObject& picture = overlay::MakePanel(backdrop, "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0, 40}, kPictureSize},
                                             ad.picture.get(), ad.textColor);
    picture.GetComponent<ui::Image>()->set_preserveAspect(true);
    // Lets the pointer through to the backdrop, so a click on the picture is a click on the ad.
    picture.GetComponent<ui::Image>()->set_raycastTarget(false);
  }
  // Without a picture the texts take the middle of the screen.
  const float titleY = withPicture ? -60.0f : 120.0f;
  // The anchors span the parent's width, so the x size is a difference from it: -2 * 40 on a
  // 1920-unit canvas gives a 1840-unit title with 40 free on both sides.
  overlay::MakeText(backdrop, "Title", {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, titleY}, {-2 * kMargin, 120}},
                    ad.title.GetLocalizedString(), 80.0f, ad.textColor, font, text::TextAnchor::MiddleCenter);
  // The pivot is the top edge, so 140 below the title's top leaves a gap of 20 under its 120-unit
  // box.
  overlay::MakeText(backdrop, "Text", {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, titleY - 140.0f}, {-6 * kMargin, 240}},
                    ad.text.GetLocalizedString(), 44.0f, ad.textColor, font, text::TextAnchor::UpperCenter);

  const Place corner{{1, 1}, {1, 1}, {1, 1}, {-kMargin, -kMargin}, kCloseSize};
  countdown_ = &overlay::MakeText(backdrop, "Countdown", corner, "", 40.0f, ad.textColor, font, text::TextAnchor::MiddleRight);
  ui::Button& close = overlay::MakeButton(backdrop, "Close", corner, sprite, settings.buttonColor,
                                          settings.closeText.GetLocalizedString(), font, std::move(actions.close));
  closeButton_ = &close.gameObject();
  // Stays hidden until SetSecondsUntilClose reaches zero, so the caller has to call that after
  // Open, even for an ad without a delay.
  close.gameObject().SetActive(false);
  closesIn_ = settings.closesInText;
  // No real count is -1, so the first SetSecondsUntilClose gets past its equality test even when
  // it is given zero.
  shownSeconds_ = -1;
}

void HouseAdOverlay::SetSecondsUntilClose(float seconds) {
  if (!root_) return;
  // Whole seconds left, rounded up: "3", "2", "1", then the button.
  const int left = seconds > 0.0f ? static_cast<int>(std::ceil(seconds)) : 0;
  // The provider calls this on each tick of a showing ad, but the texts and objects change only
  // when the whole number does: 2.4 and 2.1 both give 3.
  if (left == shownSeconds_) return;
  shownSeconds_ = left;
  if (ui::Label* countdown = countdown_.get()) {
    countdown->gameObject().SetActive(left > 0);
    if (left > 0) countdown->set_text(closesIn_.GetLocalizedString(left));
  }
  if (GameObject* close = closeButton_.get()) close->SetActive(left == 0);
}

void HouseAdOverlay::Close() {
  // The root takes its children with it. Clearing the refs below makes isOpen false at once,
  // whenever the objects themselves go.
  if (GameObject* root = root_.get()) Destroy(root);
  root_ = nullptr;
  countdown_ = nullptr;
  closeButton_ = nullptr;
}

}  // namespace engine::ads
