#pragma once
// AdditionalInfoReferencesUI: an information line's label and icon, shown and hidden with its own
// object.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace NewUIManager {

class AdditionalInfoReferencesUI : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> text;
  engine::Ref<engine::ui::Image> imageIcon;

  void Show();
  void Hide();

  static void Reflect(engine::TypeBuilder<AdditionalInfoReferencesUI>& t);
};

}  // namespace NewUIManager
