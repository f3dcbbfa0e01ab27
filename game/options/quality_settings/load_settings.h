#pragma once
// Load_Settings: applies the stored start-up quality switches when its scene starts, and on the
// very first start writes their defaults (everything off, quality level 0) and the screen's size,
// the base of every later resolution level. Only the object in the first scene (`isFirstScene`)
// also sets the resolution, the multisampling and the quality level.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/render/post_processing.h"
#include "engine/text/text_anchor.h"
#include "engine/ui/debug_gui.h"

namespace engine {
class GameObject;
}

class Load_Settings : public engine::Behaviour {
 public:
  // --- authoring data
  bool isFirstScene = true;
  engine::Color fpsColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::text::TextAnchor alignment = engine::text::TextAnchor::UpperRight;
  engine::ui::FontStyle fontStyle = engine::ui::FontStyle::Bold;
  // The volume whose bloom the switch drives; empty: the first volume of the scene.
  engine::Ref<engine::Volume> globalVolume;

  // Adds the frame-time counter to this object while "Display FPS" is 1, removes it otherwise.
  void Update_DisplayFPS();
  void Enable_Object(engine::GameObject* target);
  void Disable_Object(engine::GameObject* target);
  void Toggle_Object(engine::GameObject* target);

  void Start() override;

  static void Reflect(engine::TypeBuilder<Load_Settings>& t);

 private:
  void WriteFirstRunDefaults();
};
