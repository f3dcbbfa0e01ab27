/*
 * Gives each object an instance id, counted up from 1, and a shared liveness record that outlives
 * it.
 */
#include "engine/core/object.h"

#include <typeinfo>

#include "engine/core/type_registry.h"

namespace engine {
namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++) {}

Object::~Object() {
  // Holders of the record see null from here on.
  if (liveness_) liveness_->object = nullptr;
}

// The record is made on demand; for an object no longer alive it starts out null.
void Object::MakeLiveness() const {
  liveness_ = std::make_shared<detail::Liveness>();
  liveness_->object = alive_ ? const_cast<Object*>(this) : nullptr;
}

std::string Object::typeName() const {
  return typeInfo_ != nullptr ? typeInfo_->name : detail::SimpleTypeName(typeid(*this));
}

}  // namespace engine
