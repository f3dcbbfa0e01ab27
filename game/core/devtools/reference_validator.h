#pragma once
// Reports the references a component leaves unset: every authored reference field (the fields
// its type registers, public or serialized) that is empty or points at a destroyed object. A
// private member the type does not register is never looked at.
namespace engine {
class Component;
struct FieldInfo;
}  // namespace engine

class ReferenceValidator {
 public:
  // Logs one error per unset reference, in the type's field order, with the target as context.
  static void ValidateSerializedFields(const engine::Component& target);
  // Fields shown to authors only while the game runs are not checked.
  static bool HasHideInEditorModeAttribute(const engine::FieldInfo& field);
};
