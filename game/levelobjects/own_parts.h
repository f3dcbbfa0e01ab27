#pragma once
// The parts a level object takes from its own scene object when it is created: its trigger box
// and its rigid body. A missing part is reported once, naming the component and its object.
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
class Component;
class Rigidbody;
}  // namespace engine

namespace LevelObjects {

// The box of `field`, else the first box of `owner`'s object (stored in `field`), made a trigger.
engine::BoxCollider* OwnTrigger(const engine::Component& owner, engine::Ref<engine::BoxCollider>& field);
// The rigid body of `owner`'s object, stored in `field`.
engine::Rigidbody* OwnBody(const engine::Component& owner, engine::Ref<engine::Rigidbody>& field);
// The same for a part the object authors by reference: reported when `field` is empty.
engine::Rigidbody* AuthoredBody(const engine::Component& owner, const engine::Ref<engine::Rigidbody>& field,
                                const char* fieldName);

}  // namespace LevelObjects
