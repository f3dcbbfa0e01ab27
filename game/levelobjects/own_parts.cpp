/*
 * Finds or checks the components a level object depends on, and logs an error against the owner
 * when one is absent. Each lookup then returns null, so callers test the result before using it.
 */
#include "levelobjects/own_parts.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace LevelObjects {
namespace {

void ReportMissing(const engine::Component& owner, const std::string& part) {
  engine::LogError(owner.typeName() + " em " + owner.gameObject().name() + ": " + part, &owner);
}

}  // namespace

// A box already in the field is kept; the search runs only when it is empty.
engine::BoxCollider* OwnTrigger(const engine::Component& owner, engine::Ref<engine::BoxCollider>& field) {
  if (field.get() == nullptr) field = owner.GetComponent<engine::BoxCollider>();
  engine::BoxCollider* box = field.get();
  if (box == nullptr) {
    ReportMissing(owner, "BoxCollider não encontrado.");
    return nullptr;
  }
  box->set_isTrigger(true);
  return box;
}

// Unlike OwnTrigger, this overwrites the field every time, so a body referenced there beforehand
// is replaced, or cleared if the object has none.
engine::Rigidbody* OwnBody(const engine::Component& owner, engine::Ref<engine::Rigidbody>& field) {
  field = owner.GetComponent<engine::Rigidbody>();
  if (field.get() == nullptr) ReportMissing(owner, "Rigidbody não encontrado.");
  return field.get();
}

// Does no search and leaves the field as it is. `fieldName` must not be null, as it is turned into
// a std::string for the message.
engine::Rigidbody* AuthoredBody(const engine::Component& owner, const engine::Ref<engine::Rigidbody>& field,
                                const char* fieldName) {
  if (field.get() == nullptr) ReportMissing(owner, std::string(fieldName) + " não referenciado.");
  return field.get();
}

}  // namespace LevelObjects
