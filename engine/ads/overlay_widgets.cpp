/*
 * Builds the UI objects of the ad panels. MakeCanvas makes the root, MakeRect places a child under
 * a parent, and panels, texts and buttons are built on it. The references returned point to scene
 * objects that go when their root is destroyed, so callers that keep one need a Ref.
 */
#include "overlay_widgets.h"

#include "engine/core/objects.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_service.h"

namespace engine::ads::overlay {

namespace {

constexpr Vector2 kReferenceScreen{1920.0f, 1080.0f};

GameObject& MakeRect(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& go = CreateGameObject(name);
  go.transform().SetParent(&parent.transform(), false);
  ui::RectTransform& rect = ui::RequireRectTransform(go);
  rect.set_anchorMin(place.anchorMin);
  rect.set_anchorMax(place.anchorMax);
  rect.set_pivot(place.pivot);
  rect.set_anchoredPosition(place.position);
  // With equal anchors this is the size itself. With anchors apart it is added to the span between
  // them, so zero fills the span and a negative value leaves a margin.
  rect.set_sizeDelta(place.size);
  return go;
}

}  // namespace

GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject& go = CreateGameObject(name);
  ui::Canvas& canvas = go.AddComponent<ui::Canvas>();
  canvas.set_sortingOrder(sortingOrder);
  ui::CanvasScaler& scaler = go.AddComponent<ui::CanvasScaler>();
  scaler.set_uiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution(kReferenceScreen);
  // Weighs width and height equally, so neither alone sets the scale on screens of another shape.
  // At 1920 x 1080 one canvas unit is one pixel, at 3840 x 2160 it is two.
  scaler.set_matchWidthOrHeight(0.5f);
  // The close button must take the pointer even in a scene without screens of its own.
  if (ui::CurrentUi().currentEventSystem() == nullptr) go.AddComponent<ui::EventSystem>();
  // A restart or a level loaded under the ad must not take it away.
  DontDestroyOnLoad(go);
  return go;
}

GameObject& MakePanel(GameObject& parent, const std::string& name, const Place& place, ui::Sprite* sprite, Color color) {
  GameObject& go = MakeRect(parent, name, place);
  ui::Image& image = go.AddComponent<ui::Image>();
  // Without a sprite the image is a plain rectangle in the given colour.
  image.set_sprite(sprite);
  image.set_color(color);
  return go;
}

ui::Label& MakeText(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    float fontSize, Color color, text::FontAsset* font, text::TextAnchor alignment) {
  ui::Label& label = MakeRect(parent, name, place).AddComponent<ui::Label>();
  label.set_text(text);
  label.set_fontSize(fontSize);
  label.set_color(color);
  label.set_font(font);
  label.set_alignment(alignment);
  // Texts never stand in the way of the buttons under them.
  label.set_raycastTarget(false);
  return label;
}

ui::Button& MakeButton(GameObject& parent, const std::string& name, const Place& place, ui::Sprite* sprite,
                       Color color, const std::string& text, text::FontAsset* font, std::function<void()> onClick) {
  GameObject& go = MakePanel(parent, name, place, sprite, color);
  // Sits on the same object as the panel's image, which takes the pointer for it; the label made
  // below lets the pointer through.
  ui::Button& button = go.AddComponent<ui::Button>();
  button.onClick.AddListener(std::move(onClick));
  // The letters are half the button's height, so a button 90 units high gets text of size 45. The
  // height must therefore be given in place.size and not through stretched anchors, where it would
  // be zero. The text is black whatever the panel colour, so that colour should be light enough to
  // read on.
  MakeText(go, "Text", Stretched(), text, place.size.y * 0.5f, Color::black(), font, text::TextAnchor::MiddleCenter);
  return button;
}

}  // namespace engine::ads::overlay
