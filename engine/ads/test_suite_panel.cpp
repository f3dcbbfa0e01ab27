/*
 * Builds a panel on its own canvas, one sorting step above the house-ads overlay, writes the given
 * lines down it and puts a close button at its bottom. Open destroys an earlier canvas first, and
 * the reference to the canvas root is all that is kept between calls.
 */
#include "test_suite_panel.h"

#include "engine/core/objects.h"
#include "overlay_widgets.h"

namespace engine::ads {

namespace {
constexpr float kLineHeight = 56.0f;  // canvas units
constexpr Color kPanelColor{0.1f, 0.1f, 0.12f, 0.96f};
}  // namespace

void TestSuitePanel::Open(const HouseAdsSettings& settings, const std::vector<std::string>& lines,
                          std::function<void()> onClose) {
  Close();
  ui::Sprite* sprite = settings.panelSprite.get();
  text::FontAsset* font = settings.font.get();
  GameObject& root = overlay::MakeCanvas("HouseAdsTestSuite", overlay::kOverlaySortingOrder + 1);
  root_ = &root;
  GameObject& panel = overlay::MakePanel(root, "Panel", overlay::Stretched(), sprite, kPanelColor);
  float y = -60.0f;
  for (size_t i = 0; i < lines.size(); ++i) {
    overlay::MakeText(panel, "Line" + std::to_string(i), {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-160, kLineHeight}},
                      lines[i], i == 0 ? 52.0f : 36.0f, Color::white(), font, text::TextAnchor::MiddleLeft);
    // The first line sits at y -60, the second at -140 (56 plus 24 more below the larger heading)
    // and the third at -196.
    y -= kLineHeight + (i == 0 ? 24.0f : 0.0f);
  }
  overlay::MakeButton(panel, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {320, 90}}, sprite, settings.buttonColor,
                      settings.closeText.GetLocalizedString(), font, std::move(onClose));
}

void TestSuitePanel::Close() {
  if (GameObject* root = root_.get()) Destroy(root);
  root_ = nullptr;
}

}  // namespace engine::ads
