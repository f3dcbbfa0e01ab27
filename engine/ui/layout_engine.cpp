/*
 * Gives scripts a component through which to force a layout pass of the UI service. The service
 * holds a single current engine, and Awake, OnDestroy and GetOrCreate keep that slot up to date.
 */
#include "engine/ui/layout_engine.h"

#include "engine/core/objects.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

void LayoutEngine::Awake() {
  UiService& ui = CurrentUi();
  // The first engine to wake keeps the slot; later ones leave it alone.
  if (ui.layoutEngine() == nullptr) ui.SetLayoutEngine(this);
}

void LayoutEngine::OnDestroy() {
  // Only the engine in the slot may clear it, so destroying a spare one changes nothing.
  if (UiService* ui = FindUi(); ui != nullptr && ui->layoutEngine() == this) ui->SetLayoutEngine(nullptr);
}

LayoutEngine* LayoutEngine::instance() {
  UiService* ui = FindUi();
  return ui != nullptr ? ui->layoutEngine() : nullptr;
}

LayoutEngine& LayoutEngine::GetOrCreate() {
  if (LayoutEngine* live = instance()) return *live;
  GameObject& object = CreateGameObject("LayoutEngine");
  DontDestroyOnLoad(object);
  LayoutEngine& made = object.AddComponent<LayoutEngine>();
  // Fills the slot whether or not Awake has run by now.
  CurrentUi().SetLayoutEngine(&made);
  return made;
}

Status LayoutEngine::ForceUpdateLayout() {
  UiService& ui = CurrentUi();
  // A failure queued by FailNextUpdates is used up first, and the pass is then skipped.
  if (Status injected = ui.TakeFacadeFailure(); !injected) return injected;
  ui.ForceLayout();
  return Status::Ok();
}

void LayoutEngine::FailNextUpdates(int count, std::string message) {
  CurrentUi().FailNextFacadeUpdates(count, std::move(message));
}

void LayoutEngine::Reflect(TypeBuilder<LayoutEngine>& t) { t.Base<Behaviour>(); }

}  // namespace engine::ui
