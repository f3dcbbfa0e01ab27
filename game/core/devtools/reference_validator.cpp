/*
 * Walks the target's registered field list and reads each reference through its untyped base, so
 * one loop serves references to every type.
 */
#include "core/devtools/reference_validator.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

void ReferenceValidator::ValidateSerializedFields(const engine::Component& target) {
  const engine::TypeInfo* type = target.typeInfo();
  if (type == nullptr) return;  // not a registered type: nothing of it is authored
  // The cast goes through Object before the type is erased, because a void pointer can no longer
  // be adjusted to a base class. The loop only reads through it.
  auto* owner = static_cast<void*>(const_cast<engine::Object*>(static_cast<const engine::Object*>(&target)));
  for (const engine::FieldInfo& field : type->fields) {
    // The isReference test must come before the cast to RefBase below, which is valid for
    // reference fields only.
    if (!field.type->isReference || HasHideInEditorModeAttribute(field)) continue;
    const auto& ref = *static_cast<const engine::RefBase*>(field.address(owner));
    if (ref.GetObject() != nullptr) continue;
    engine::LogError("<b>[ReferenceValidator]</b> Campo <color=red>" + field.name + "</color> não está atribuído em " +
                         type->name + " (" + target.name() + ")",
                     &target);
  }
}

bool ReferenceValidator::HasHideInEditorModeAttribute(const engine::FieldInfo& field) {
  return field.Has(engine::FieldFlag::HideInEditorMode);
}
