/*
 * Free functions that forward to the world of the current runtime, so game code needs no World
 * reference. Each of them goes through Runtime::Get(), which is fatal when no runtime is current.
 */
#include "engine/core/objects.h"

namespace engine {

GameObject& CreateGameObject(std::string name) { return Runtime::Get().world().CreateGameObject(std::move(name)); }

// Null or already dead objects are ignored before the runtime is looked up, so such calls work
// without one.
void Destroy(Object* object, float delaySeconds) {
  if (object != nullptr && object->alive()) Runtime::Get().world().Destroy(*object, delaySeconds);
}

void DestroyImmediate(Object* object) {
  if (object != nullptr && object->alive()) Runtime::Get().world().DestroyImmediate(*object);
}

void DontDestroyOnLoad(GameObject& object) {
  World& world = Runtime::Get().world();
  // The root is moved, not the object itself, so its whole tree goes to the persistent scene.
  world.MoveToScene(object.transform().root().gameObject(), world.persistentScene());
}

GameObject& Instantiate(const GameObject& original) {
  return Runtime::Get().world().Instantiate(original, nullptr, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  return Runtime::Get().world().Instantiate(original, parent, nullptr, nullptr);
}

// Position and rotation are passed as pointers; the other overloads pass null for both.
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Runtime::Get().world().Instantiate(original, parent, &position, &rotation);
}

GameObject* FindGameObject(std::string_view name) { return Runtime::Get().world().Find(name); }
GameObject* FindWithTag(std::string_view tag) { return Runtime::Get().world().FindWithTag(tag); }
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  return Runtime::Get().world().FindGameObjectsWithTag(tag);
}

}  // namespace engine
