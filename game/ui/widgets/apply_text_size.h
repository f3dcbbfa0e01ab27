#pragma once
// ApplyTextSize: gives its label one of the shared text styles when it is created (and on Setup).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/label.h"
#include "ui/widgets/global_text_data.h"

namespace NewUIManager {

class ApplyTextSize : public engine::Behaviour {
 public:
  TextTypeSize size = TextTypeSize::TextoGigante;
  FontWeight style = FontWeight::Default;
  // Kept for the authoring data; nothing reads it.
  std::int32_t getSize = 0;
  // The label; the one on this object when unset.
  engine::Ref<engine::ui::Label> text;

  void Awake() override { Setup(); }
  void Setup();

  static void Reflect(engine::TypeBuilder<ApplyTextSize>& t);
};

}  // namespace NewUIManager
