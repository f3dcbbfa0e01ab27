#include "core/devtools/show_fps_display_debug.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/ui_service.h"

namespace {

constexpr int kTargetFrameRate = 120;
constexpr float kSmoothing = 0.1f;  // share of each new frame time in the smoothed one
constexpr float kGreenFrom = 30.0f;
constexpr float kYellowFrom = 20.0f;

}  // namespace

void ShowFpsDisplayDebug::Awake() { engine::Application::SetTargetFrameRate(kTargetFrameRate); }

void ShowFpsDisplayDebug::Update() {
  // Game time: while the game stands still (time scale 0) the shown rate stays as it was.
  const float dt = engine::Time::deltaTime();
  deltaTime += (dt - deltaTime) * kSmoothing;
  timeSinceLastUpdate += dt;
  if (timeSinceLastUpdate >= updateInterval) {
    timeSinceLastUpdate = 0.0f;
    // Only frames of no time at all leave the smoothed time at 0: no rate to show then.
    fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  }
}

void ShowFpsDisplayDebug::OnDebugGui() {
  const engine::Vector2 screen = engine::ui::CurrentUi().screenSize();
  const int w = static_cast<int>(screen.x);
  const int h = static_cast<int>(screen.y);
  const int bandHeight = h * 10 / 100;
  engine::ui::GuiStyle style;
  style.alignment = engine::text::TextAnchor::MiddleCenter;
  style.fontSize = h * 5 / 100;
  if (fps >= kGreenFrom) {
    style.textColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
  } else if (fps >= kYellowFrom) {
    style.textColor = engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
  } else {
    style.textColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  }
  engine::ui::Gui::Label(engine::Rect(0.0f, static_cast<float>(h - bandHeight), static_cast<float>(w),
                                      static_cast<float>(bandHeight)),
                         engine::Format("{0:0.} FPS", fps), style);
}

void ShowFpsDisplayDebug::Reflect(engine::TypeBuilder<ShowFpsDisplayDebug>& t) { t.Base<engine::Behaviour>(); }
