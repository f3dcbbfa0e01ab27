/*
 * Shows a notice at start-up until the player dismisses it for good. The saved flag is read once
 * in Awake and written only by DefinitiveClose; Close just hides the notice, so it returns the
 * next time Awake runs.
 */
#include "ui/notices/aviso_path_seguranca.h"

#include "core/save/save_manager.h"
#include "engine/core/type_registry.h"
#include "ui/widgets/button_binding.h"

namespace PersonalizedWarnings {

using GameManager::SaveManager::SaveManager;

void AvisoPathSeguranca::Awake() {
  // With nothing saved the default is true, so the first start shows the notice; after
  // DefinitiveClose this loads false. The loaded value replaces any authored `alwaysShow`.
  alwaysShow = SaveManager::Load(SAVE_KEY, true);
  if (engine::GameObject* r = root.get()) r->SetActive(alwaysShow);
  NewUIManager::BindButton(close, *this, &AvisoPathSeguranca::Close);
  NewUIManager::BindButton(definitiveClose, *this, &AvisoPathSeguranca::DefinitiveClose);
}

void AvisoPathSeguranca::Close() {
  if (engine::GameObject* r = root.get()) r->SetActive(false);
}

void AvisoPathSeguranca::DefinitiveClose() {
  Close();
  alwaysShow = false;
  SaveManager::Save(SAVE_KEY, false);
}

bool AvisoPathSeguranca::IsVisible() const {
  const engine::GameObject* r = root.get();
  return r != nullptr && r->activeSelf();
}

void AvisoPathSeguranca::Reflect(engine::TypeBuilder<AvisoPathSeguranca>& t) {
  t.Base<engine::Behaviour>();
  t.Field("alwaysShow", &AvisoPathSeguranca::alwaysShow);
  t.Field("root", &AvisoPathSeguranca::root);
  t.Field("close", &AvisoPathSeguranca::close);
  t.Field("definitiveClose", &AvisoPathSeguranca::definitiveClose);
  t.Operation("Close", &AvisoPathSeguranca::Close);
  t.Operation("DefinitiveClose", &AvisoPathSeguranca::DefinitiveClose);
}

}  // namespace PersonalizedWarnings
