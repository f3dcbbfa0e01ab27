/*
 * Smooths the frame time on each update and draws it as milliseconds and frames per second, sized
 * to the screen's height.
 */
#include "options/quality_settings/display_fps.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/display/display.h"

namespace {
// Share of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.1f;
}  // namespace

void Display_FPS::Reflect(engine::TypeBuilder<Display_FPS>& t) {
  t.Base<engine::Behaviour>();
  t.Field("color", &Display_FPS::color);
  t.Field("alignment", &Display_FPS::alignment);
  t.Field("fontStyle", &Display_FPS::fontStyle);
}

std::string Display_FPS::CounterText(float seconds) {
  // The test avoids a division by zero; 0.0125 seconds gives "12.5 ms (80 fps)".
  const float fps = seconds > 0.0f ? 1.0f / seconds : 0.0f;
  return engine::Format("{0:0.0} ms ({1:0.} fps)", seconds * 1000.0f, fps);
}

// Moves a tenth of the way to the newest frame: from 20 ms, a 30 ms frame gives 21 ms.
void Display_FPS::Update() { deltaTime += (engine::Time::deltaTime() - deltaTime) * kSmoothing; }

void Display_FPS::OnDebugGui() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  engine::ui::GuiStyle style;
  style.alignment = alignment;
  // Integer arithmetic, multiplied before dividing: a height of 1080 gives 72.
  style.fontSize = height * 2 / 30;
  style.textColor = color;
  style.fontStyle = fontStyle;
  engine::ui::Gui::Label({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(style.fontSize)},
                         CounterText(deltaTime), style);
}
