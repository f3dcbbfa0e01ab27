#pragma once
// Base of everything a Ref can point at: game objects, components and data assets.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct TypeInfo;
class Object;

namespace detail {
// Shared between an object and every Ref to it; `object` is cleared when the object dies. Made
// the first time something asks for it: most objects are never referred to, and a block each
// was about a tenth of start-up's heap allocations.
struct Liveness {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Game objects and assets carry their own name; a component answers its game object's name.
  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  // Unique for the process, increasing in creation order.
  std::uint64_t instanceId() const { return instanceId_; }
  // The registered type of a component or asset; null for game objects and unregistered types.
  const TypeInfo* typeInfo() const { return typeInfo_; }
  // Simple type name ("AudioManager"), as log texts use it.
  std::string typeName() const;

  const std::shared_ptr<detail::Liveness>& liveness() const {
    if (!liveness_) MakeLiveness();
    return liveness_;
  }
  // False once the object is destroyed, though its memory may still wait to be freed.
  bool alive() const { return alive_; }

 protected:
  // Refs read empty from here on. Called once when the object is destroyed.
  void MarkDead() {
    alive_ = false;
    if (liveness_) liveness_->object = nullptr;
  }

 private:
  friend class World;
  friend class GameObject;
  friend struct TypeInfo;
  template <class T>
  friend class TypeBuilder;

  std::string name_;
  void MakeLiveness() const;

  std::uint64_t instanceId_;
  mutable std::shared_ptr<detail::Liveness> liveness_;
  const TypeInfo* typeInfo_ = nullptr;
  bool alive_ = true;

 public:
  // Used by factories; not part of the game's interface.
  void SetTypeInfoInternal(const TypeInfo* info) { typeInfo_ = info; }
};

}  // namespace engine
