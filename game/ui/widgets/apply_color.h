#pragma once
// ApplyColor: tints the first of an image, a rounded image or a label on its own object, and
// takes the authoring marker "/// " out of the object's name.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace NewUIManager {

class ApplyColor : public engine::Behaviour {
 public:
  // What was tinted last.
  enum class ComponentType : std::int32_t { None = 0, Image = 1, Text = 2 };

  engine::Color color{1.0f, 0.0f, 1.0f, 1.0f};
  ComponentType componentType = ComponentType::None;
  // Tint at the start hook.
  bool applyInStart = false;
  engine::Ref<engine::ui::Image> getSprite;
  engine::Ref<engine::ui::RoundedImage> getSprite_Procedural;
  engine::Ref<engine::ui::Label> getText;

  void Start() override;
  void SetColors();
  // Removes every "/// " from the object's name.
  void RemoveRename();

  static void Reflect(engine::TypeBuilder<ApplyColor>& t);
};

}  // namespace NewUIManager
