#pragma once
// Display_FPS: the frame-time counter, "12.3 ms (81 fps)" across the top of the screen, from the
// frame time smoothed over about ten frames. A frame time of 0 (a paused game from the start)
// shows 0 fps.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/text/text_anchor.h"
#include "engine/ui/debug_gui.h"

class Display_FPS : public engine::Behaviour {
 public:
  float deltaTime = 0.0f;  // seconds, smoothed
  engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::text::TextAnchor alignment = engine::text::TextAnchor::UpperRight;
  engine::ui::FontStyle fontStyle = engine::ui::FontStyle::Bold;

  // The counter's text for a smoothed frame time in seconds.
  static std::string CounterText(float seconds);

  void Update() override;
  void OnDebugGui() override;

  static void Reflect(engine::TypeBuilder<Display_FPS>& t);
};
