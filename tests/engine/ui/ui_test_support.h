#pragma once
// A runtime with the UI types registered, the virtual devices and an event system; helpers that
// build canvases and widgets in code, placed by their bottom-left corner in canvas units.
#include <string>

#include "engine/core/objects.h"
#include "engine/input/input_service.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_driver.h"
#include "runtime_fixture.h"

namespace ui_test {

using namespace engine;
using namespace engine::ui;

// A rect under `parent` with its bottom-left corner at `rect`'s position (anchors and pivot at
// the parent's bottom-left).
inline RectTransform& MakeRect(const std::string& name, Component& parent, Rect rect) {
  GameObject& go = CreateGameObject(name);
  go.transform().SetParent(&parent.transform(), false);
  RectTransform& r = RequireRectTransform(go);
  r.set_anchorMin({0, 0});
  r.set_anchorMax({0, 0});
  r.set_pivot({0, 0});
  r.set_anchoredPosition({rect.x, rect.y});
  r.set_sizeDelta({rect.width, rect.height});
  return r;
}

// An image that takes pointer events, with a button on it.
inline Button& MakeButton(const std::string& name, Component& parent, Rect rect) {
  RectTransform& r = MakeRect(name, parent, rect);
  r.gameObject().AddComponent<Image>();
  return r.gameObject().AddComponent<Button>();
}

inline Label& MakeLabel(const std::string& name, Component& parent, Rect rect, const std::string& text) {
  Label& label = MakeRect(name, parent, rect).gameObject().AddComponent<Label>();
  label.set_text(text);
  return label;
}

class UiTest : public testing_support::RuntimeTest {
 protected:
  UiTest() : driver_(runtime()) {
    RegisterTypes();
    input::InputOf(runtime()).AddVirtualDevices();
    CreateGameObject("EventSystem").AddComponent<EventSystem>();
  }

  UiDriver& ui() { return driver_; }
  UiService& service() { return CurrentUi(); }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject& go = CreateGameObject(name);
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.set_sortingOrder(sortingOrder);
    return canvas;
  }

 private:
  UiDriver driver_;
};

}  // namespace ui_test
