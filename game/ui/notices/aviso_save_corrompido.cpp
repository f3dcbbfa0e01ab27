/*
 * Switches one authored dialog on and off through its root object. Awake claims the shared
 * instance and registers the component with the core only if the claim succeeds; Start then wires
 * the close button to Hide.
 */
#include "ui/notices/aviso_save_corrompido.h"

#include "core/manager/singleton_instance.h"
#include "engine/core/static_reset.h"
#include "engine/core/type_registry.h"
#include "ui/widgets/button_binding.h"

namespace PersonalizedWarnings {

engine::Ref<AvisoSaveCorrompido> AvisoSaveCorrompido::instance;

namespace {
// Initialising this constant is what registers the reset; Awake mentions it only so that it counts
// as used.
const bool g_reset = engine::RegisterStaticReset([] { AvisoSaveCorrompido::instance.Reset(); });
}  // namespace

void AvisoSaveCorrompido::Awake() {
  (void)g_reset;
  // A copy that fails to claim the instance is not registered, so it cannot displace the notice in
  // charge.
  if (GameManager::ClaimInstance(instance, *this, GameManager::InstanceLifetime::Scene)) {
    GameManager::SaveManager::CorruptedSaveNotice::Register(*this);
  }
}

void AvisoSaveCorrompido::Start() {
  NewUIManager::BindButton(closeButton, *this, &AvisoSaveCorrompido::Hide);
}

void AvisoSaveCorrompido::Show() {
  if (engine::GameObject* r = root.get()) r->SetActive(true);
}

void AvisoSaveCorrompido::Hide() {
  if (engine::GameObject* r = root.get()) r->SetActive(false);
}

void AvisoSaveCorrompido::Reflect(engine::TypeBuilder<AvisoSaveCorrompido>& t) {
  t.Base<engine::Behaviour>();
  t.Field("root", &AvisoSaveCorrompido::root);
  t.Field("closeButton", &AvisoSaveCorrompido::closeButton);
  t.Operation("Show", &AvisoSaveCorrompido::Show);
  t.Operation("Hide", &AvisoSaveCorrompido::Hide);
}

}  // namespace PersonalizedWarnings
