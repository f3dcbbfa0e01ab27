#pragma once
// The immediate-mode debug GUI: components draw labels from their OnDebugGui hook. Rects are in
// screen pixels with the origin at the top-left corner, y downwards. Headless, each frame's labels
// are recorded (UiService::debugLabels holds the last frame's) for tests and a renderer.
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/text/text_anchor.h"

namespace engine::ui {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct GuiStyle {
  text::TextAnchor alignment = text::TextAnchor::UpperLeft;
  int fontSize = 0;  // pixels; 0: the default size
  Color textColor = Color::white();
  FontStyle fontStyle = FontStyle::Normal;
};

struct DebugLabel {
  Rect rect;  // top-left origin
  std::string text;
  GuiStyle style;
};

namespace Gui {
void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});
}  // namespace Gui

}  // namespace engine::ui
