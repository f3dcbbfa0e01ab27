#pragma once
// Every component of a kind, inactive ones and those of scenes still being loaded included, with
// the scene that holds it and whether that scene is loaded (the authoring tools keep only objects
// of loaded scenes). Templates are never included.
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {

template <class T>
struct FoundObject {
  T* object = nullptr;
  GameObject* gameObject = nullptr;
  Scene* scene = nullptr;
  bool sceneLoaded = false;
};

// Live objects in creation order, then the objects of scenes being loaded in creation order.
template <class T>
std::vector<FoundObject<T>> FindObjectsOfTypeAll() {
  Runtime& runtime = Runtime::Get();
  std::vector<GameObject*> objects = runtime.world().AllGameObjects(true);
  if (const SceneService* scenes = runtime.FindService<SceneService>()) {
    for (GameObject* go : scenes->ObjectsBeingLoaded()) objects.push_back(go);
  }
  std::vector<FoundObject<T>> out;
  for (GameObject* go : objects) {
    for (const auto& c : go->components()) {
      if (auto* t = dynamic_cast<T*>(c.get())) {
        Scene* scene = go->scene();
        out.push_back({t, go, scene, scene != nullptr && scene->isLoaded()});
      }
    }
  }
  return out;
}

}  // namespace engine
