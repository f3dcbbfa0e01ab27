#pragma once
// Ref<T>: a handle to an object that reads as empty once the object is destroyed.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/fatal.h"
#include "engine/core/object.h"

namespace engine {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) { SetObject(object); }

  // The target, or null once it is destroyed (or when the ref was never set).
  Object* GetObject() const { return block_ ? block_->object : nullptr; }
  void SetObject(const Object* object) { block_ = object != nullptr ? object->liveness() : nullptr; }
  void Reset() { block_.reset(); }
  // True when the ref was set to an object that has since been destroyed.
  bool IsDangling() const { return block_ && block_->object == nullptr; }

 private:
  std::shared_ptr<detail::Liveness> block_;
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}                                   // NOLINT(google-explicit-constructor)
  Ref(T* object) : RefBase(object) {}                      // NOLINT(google-explicit-constructor)
  Ref(T& object) : RefBase(&object) {}                     // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : RefBase(other.get()) {}       // NOLINT(google-explicit-constructor)

  T* get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
    Object* o = GetObject();
    return o != nullptr ? static_cast<T*>(o) : nullptr;
  }
  // Both fail loudly on an empty ref (see engine/core/fatal.h); get() is the null-tolerant read.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T& Checked() const {
    T* target = get();
    if (target == nullptr) [[unlikely]] detail::FailEmptyRef(typeid(T));
    return *target;
  }
};

}  // namespace engine
