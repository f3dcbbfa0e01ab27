#pragma once
// GameObject: name, tag, layer, active flags, a Transform and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"

namespace engine {

class Scene;
class World;

namespace detail {
// dynamic_cast<T*> of a component. Nothing derives from a final T, so the component is one
// exactly when its most-derived type is T: one type comparison instead of a walk of its bases.
template <class T>
T* CastComponent(Component* c) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

// Grows with every change of an object's own active flag and every new parent, anywhere in the
// process: a cached activeInHierarchy taken at an older value may be stale.
inline std::uint64_t activationEpoch = 1;
// Grows with every change of an object's layer, anywhere in the process: what the physics keeps
// of colliders' layers is compared again only after it moved.
inline std::uint64_t layerEpoch = 1;
}  // namespace detail

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) {
    layer_ = layer < 0 || layer > 31 ? 0 : layer;
    ++detail::lastChangeStamp;
    ++detail::layerEpoch;
  }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and under active parents. Kept per object until the next activation change
  // anywhere (detail::activationEpoch), so the frame's checks do not walk the parents.
  bool activeInHierarchy() const {
    return activeEpoch_ == detail::activationEpoch ? activeInHierarchy_ : RefreshActiveInHierarchy();
  }
  // The world's structure version of the last change in this object's hierarchy (kept by its
  // root object).
  std::uint64_t hierarchyVersion() const;
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  bool isPendingDestroy() const { return pendingDestroy_; }
  // Template objects (loaded as the source of Instantiate) never run hooks and are never found.
  bool isTemplate() const { return template_; }
  // True while content is being built into it; no hooks run until it is finished.
  bool isUnderConstruction() const { return constructing_; }

  template <class T>
  T& AddComponent() {
    auto owned = std::make_unique<T>();
    T& c = *owned;
    AttachComponent(std::move(owned), TypeOf<T>());
    return c;
  }
  // Through the registry (content loading); null when the type cannot be created.
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = detail::CastComponent<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && !template_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls `fn` on each component that overrides `hook`, is not being destroyed and whose object
  // is active (contact reports reach disabled behaviours too, so they can enable themselves).
  template <class Fn>
  void ForEachWithHook(std::uint32_t hook, Fn&& fn) {
    if (!activeInHierarchy() || pendingDestroy_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->HasHook(hook) && !c->isPendingDestroy()) fn(*c);
      if (pendingDestroy_) return;
    }
  }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Behaviour;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !template_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
  }
  void AttachComponent(std::unique_ptr<Component> component, const TypeInfo& type);
  bool RefreshActiveInHierarchy() const;
  void SetActiveSelf(bool active) {
    activeSelf_ = active;
    ++detail::activationEpoch;
  }

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  mutable bool activeInHierarchy_ = true;
  mutable std::uint64_t activeEpoch_ = 0;  // the activation epoch activeInHierarchy_ was taken at
  bool pendingDestroy_ = false;
  bool template_ = false;
  bool constructing_ = false;
  bool destroyedInAwake_ = false;
  Scene* scene_ = nullptr;
  World* world_ = nullptr;
  // Where the world keeps this object (its objects' or templates' list), so tearing it down
  // finds it at once.
  size_t worldSlot_ = 0;
  std::uint64_t hierarchyVersion_ = 0;  // meaningful on a root object
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
