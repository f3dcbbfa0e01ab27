#pragma once
// The object functions of the current runtime, as the game calls them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/type_info.h"

namespace engine {

GameObject& CreateGameObject(std::string name = "New Game Object");
// Deferred to the end of the frame (or after `delaySeconds` of game time); the object still
// counts until then. Destroying twice is harmless; a null pointer is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
inline void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }
void DestroyImmediate(Object* object);
// Keeps a root object (or the root of the given object) across scene loads.
void DontDestroyOnLoad(GameObject& object);

GameObject& Instantiate(const GameObject& original);
GameObject& Instantiate(const GameObject& original, Transform* parent);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
namespace detail {
// The component of `copy` at the place `original` holds on its own object.
template <class T>
T& MatchingComponent(const T& original, GameObject& copy) {
  const auto& components = original.gameObject().components();
  size_t index = 0;
  for (; index < components.size(); ++index) {
    if (components[index].get() == &original) break;
  }
  return static_cast<T&>(*copy.components()[index]);
}
}  // namespace detail

// Copies the component's whole object and returns the matching component of the copy.
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  return detail::MatchingComponent(original, Instantiate(original.gameObject(), position, rotation, parent));
}
// The same under `parent`, keeping the original's local pose.
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent) {
  return detail::MatchingComponent(original, Instantiate(original.gameObject(), parent));
}

GameObject* FindGameObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Runtime::Get().world().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Runtime::Get().world().FindObjectsOfType<T>(includeInactive);
}

// Registers component types (and their base types) so content can name them.
template <class... T>
void RegisterTypes() {
  (TypeOf<T>(), ...);
}

}  // namespace engine
