#pragma once
// AvisoPathSeguranca: the safety notice, shown at every start until the player closes it for good.
// Its ordinary close hides it for this run; its definitive close also stores
// "AvisoPathSeguranca_AlwaysShow_01" as false, so it is not shown again. It switches its own root.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace NewUIManager {
class ButtonSettingsUI;
}

namespace PersonalizedWarnings {

class AvisoPathSeguranca : public engine::Behaviour {
 public:
  static constexpr std::string_view SAVE_KEY = "AvisoPathSeguranca_AlwaysShow_01";

  bool alwaysShow = true;
  engine::Ref<engine::GameObject> root;
  engine::Ref<NewUIManager::ButtonSettingsUI> close;
  engine::Ref<NewUIManager::ButtonSettingsUI> definitiveClose;

  // Reads the stored choice, shows or hides the notice and binds its buttons.
  void Awake() override;
  // Hidden for this run.
  void Close();
  // Hidden, and never shown again.
  void DefinitiveClose();

  bool IsVisible() const;

  static void Reflect(engine::TypeBuilder<AvisoPathSeguranca>& t);
};

}  // namespace PersonalizedWarnings
