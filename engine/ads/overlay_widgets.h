#pragma once
// The pieces the house-ads panels are built from, through the UI toolkit: a full-screen canvas
// over everything (kept across scene loads), solid panels, texts and buttons. Units are canvas
// units of a 1920 x 1080 reference screen.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/font_asset.h"
#include "engine/text/text_anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace engine::ads::overlay {

// Above every screen of the game.
inline constexpr int kOverlaySortingOrder = 30000;

// Where a rect sits in its parent: anchors (fractions of the parent), pivot, position and size.
struct Place {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100.0f, 100.0f};
};
inline Place Stretched() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

// A root object with a canvas drawn over everything, scaled from the reference screen.
GameObject& MakeCanvas(const std::string& name, int sortingOrder);
// A solid panel (an image of `sprite`, which may be none) that takes the pointer.
GameObject& MakePanel(GameObject& parent, const std::string& name, const Place& place, ui::Sprite* sprite, Color color);
ui::Label& MakeText(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    float fontSize, Color color, text::FontAsset* font, text::TextAnchor alignment);
// A panel with a centred text that calls `onClick` when clicked.
ui::Button& MakeButton(GameObject& parent, const std::string& name, const Place& place, ui::Sprite* sprite,
                       Color color, const std::string& text, text::FontAsset* font, std::function<void()> onClick);

}  // namespace engine::ads::overlay
