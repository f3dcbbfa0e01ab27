/*
 * Connects a scene's event system to the UI service while it is enabled, and answers pointer
 * queries by forwarding them to that service.
 */
#include "engine/ui/event_system.h"

#include "engine/core/type_registry.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

// The returned service is not needed here; the call is made for its effect alone.
void EventSystem::Awake() { CurrentUi(); }

void EventSystem::OnEnable() { CurrentUi().Register(*this); }

void EventSystem::OnDisable() {
  if (UiService* ui = FindUi()) ui->Unregister(*this);
}

// Gives null when there is no UI service, so callers must check.
EventSystem* EventSystem::current() {
  UiService* ui = FindUi();
  return ui != nullptr ? ui->currentEventSystem() : nullptr;
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 screenPoint) const { return CurrentUi().Raycast(screenPoint); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return CurrentUi().IsPointerOverGraphic(pointerId); }

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
  t.Base<Behaviour>();
  t.Field("pixelDragThreshold", &EventSystem::dragThreshold_);
  t.Field("doubleClickTime", &EventSystem::doubleClickTime_);
}

}  // namespace engine::ui
