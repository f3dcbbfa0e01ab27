#pragma once
// AvisoSaveCorrompido: the corrupted-save notice, a single dialog. One per run; the save stores
// show it through the core's registration point, each at most once per run; its close button
// hides it. It keeps no state of its own: what it shows is authored under `root`.
#include "core/save/corrupted_save_notice.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace NewUIManager {
class ButtonSettingsUI;
}

namespace PersonalizedWarnings {

class AvisoSaveCorrompido : public engine::Behaviour, public GameManager::SaveManager::ICorruptedSaveNotice {
 public:
  // The notice in charge; empty until one is created (and once it is destroyed).
  static engine::Ref<AvisoSaveCorrompido> instance;

  // The dialog's root object, active while the notice shows.
  engine::Ref<engine::GameObject> root;
  engine::Ref<NewUIManager::ButtonSettingsUI> closeButton;

  void Awake() override;
  // Binds the close button to Hide.
  void Start() override;
  void Show() override;
  void Hide();

  static void Reflect(engine::TypeBuilder<AvisoSaveCorrompido>& t);
};

}  // namespace PersonalizedWarnings
