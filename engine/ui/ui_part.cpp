/*
 * Gives UI behaviours a RectTransform when they wake and passes their layout changes on to the UI
 * service.
 */
#include "engine/ui/ui_part.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_service.h"

namespace engine::ui {

void UiBehaviour::Awake() { RequireRectTransform(gameObject()); }

void UiBehaviour::Reflect(TypeBuilder<UiBehaviour>& t) { t.Base<Behaviour>(); }

void UiBehaviour::MarkLayoutDirty() {
  // Without a running UI service there is no layout to refresh.
  if (UiService* ui = FindUi()) ui->SetLayoutDirty();
}

}  // namespace engine::ui
