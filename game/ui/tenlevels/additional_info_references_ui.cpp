/*
 * Switches an information line on and off through its own object's active flag, and registers both
 * switches as named operations beside the label and icon fields.
 */
#include "ui/tenlevels/additional_info_references_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace NewUIManager {

void AdditionalInfoReferencesUI::Show() { gameObject().SetActive(true); }

void AdditionalInfoReferencesUI::Hide() { gameObject().SetActive(false); }

void AdditionalInfoReferencesUI::Reflect(engine::TypeBuilder<AdditionalInfoReferencesUI>& t) {
  t.Base<engine::Behaviour>();
  t.Field("text", &AdditionalInfoReferencesUI::text);
  t.Field("imageIcon", &AdditionalInfoReferencesUI::imageIcon);
  t.Operation("Show", &AdditionalInfoReferencesUI::Show);
  t.Operation("Hide", &AdditionalInfoReferencesUI::Hide);
}

}  // namespace NewUIManager
