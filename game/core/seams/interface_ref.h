#pragma once
// InterfaceRef<I>: a handle to something seen through one of its interfaces. When that something
// is a scene object the handle reads as empty once the object is destroyed, like engine::Ref, so
// a registered screen or UI manager that died with its scene is never called. A plain object
// (not an engine::Object) is held as it is: its owner keeps it alive.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace GameManager {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  // Any I; bound to the object's lifetime when it is an engine::Object.
  static InterfaceRef FromInterface(I* i) {
    InterfaceRef out;
    out.interface_ = i;
    if (auto* object = dynamic_cast<engine::Object*>(i)) out.life_ = object->liveness();
    return out;
  }
  // The object's I, or an empty handle when the object is none.
  static InterfaceRef FromObject(engine::Object* object) {
    InterfaceRef out;
    if (auto* i = dynamic_cast<I*>(object)) {
      out.interface_ = i;
      out.life_ = object->liveness();
    }
    return out;
  }

  I* get() const {
    if (interface_ == nullptr) return nullptr;
    if (life_ && life_->object == nullptr) return nullptr;
    return interface_;
  }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The scene object behind the interface, when it is one and still alive.
  engine::Object* object() const { return life_ ? life_->object : nullptr; }
  void Reset() {
    interface_ = nullptr;
    life_.reset();
  }

 private:
  I* interface_ = nullptr;
  std::shared_ptr<engine::detail::Liveness> life_;  // null for plain objects
};

}  // namespace GameManager
