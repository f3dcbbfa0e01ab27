#pragma once
// BgScreenSetup: shows a screen's background image on Setup when `show` is set.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/ui/image.h"

namespace NewUIManager {

class BgScreenSetup : public engine::Behaviour {
 public:
  bool show = true;
  engine::Ref<engine::ui::Image> bgImage;

  // Activates the background's object when `show` is set; otherwise changes nothing.
  void Setup();

  static void Reflect(engine::TypeBuilder<BgScreenSetup>& t);
};

}  // namespace NewUIManager
