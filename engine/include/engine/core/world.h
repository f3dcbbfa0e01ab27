#pragma once
// The live objects of one runtime: scenes, creation, activation, destruction, finding, and the
// per-hook lists the frame walks. Only components that override a hook are in its list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scratch_stack.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- scenes
  Scene& CreateScene(std::string name, std::string path, int buildIndex);
  Scene& persistentScene() { return *scenes_.front(); }
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  void SetSceneLoaded(Scene& scene, bool loaded) { scene.loaded_ = loaded; }
  // Scenes in load order, the persistent one first.
  std::vector<Scene*> scenes() const;
  // Destroys the scene's objects now (OnDisable/OnDestroy run) and forgets the scene.
  void UnloadScene(Scene& scene);
  // Moves a root object (and its children) into another scene.
  void MoveToScene(GameObject& root, Scene& scene);

  // An editing world, as in an editor outside play: objects are built, found, changed and
  // destroyed, but never woken, so no hook of theirs ever runs (the authoring tools work on
  // scenes as authored). Set before the first object is made.
  void SetEditing(bool editing) { editing_ = editing; }
  bool editing() const { return editing_; }

  // --- creation
  // A live object in `scene` (the active scene when null); its components wake as they are added.
  GameObject& CreateGameObject(std::string name, Scene* scene = nullptr);
  // An object under construction: components are added and fields set without hooks, then
  // FinishConstruction wakes the whole batch at once.
  GameObject& CreateUnderConstruction(std::string name, Scene* scene);
  // Wakes a batch built with CreateUnderConstruction (roots and children together): every
  // Awake/OnEnable of the batch runs here, Starts are queued for the next start pass.
  void FinishConstruction(const std::vector<GameObject*>& batch);
  // A template object: owned by the world, never woken, never found.
  GameObject& CreateTemplate(std::string name);
  // Deep copy of `original` with every reference inside it remapped to the copy.
  GameObject& Instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                          const Quaternion* rotation);

  // --- destruction
  void Destroy(Object& object, float delaySeconds = 0.0f);
  void DestroyImmediate(Object& object);

  // --- finding (creation order; templates and objects under construction are never found)
  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> AllGameObjects(bool includeInactive) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* go : AllGameObjects(includeInactive)) {
      for (const auto& c : go->components()) {
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
      }
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* go : AllGameObjects(includeInactive)) {
      for (const auto& c : go->components()) {
        if (auto* t = ComponentCast<T>(c.get())) return t;
      }
    }
    return nullptr;
  }
  size_t objectCount() const;

  // --- frame passes (the runtime calls these in frame order)
  void RunStarts();
  void RunUpdate(std::uint32_t hook);  // Hook::Update, FixedUpdate, LateUpdate or OnDebugGui
  void ProcessTimedDestroys(double gameTime);
  void ProcessDestroys();
  void FreeGraveyard();
  void CallApplicationQuit();
  // Tears everything down (OnDisable, OnDestroy) in creation order; used when the runtime ends.
  void DestroyAll();
  // DestroyAll without freeing: every object's OnDisable and OnDestroy run and every object
  // reads as destroyed, but the memory stays until FreeGraveyard (or the world goes).
  void TearDownAll();

  // --- activation (GameObject::SetActive and Transform::SetParent come here)
  void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnComponentAdded(Component& component);
  void OnBehaviourEnabledChanged(Behaviour& behaviour);

  // Called for every component about to lose its routines (deactivation, destruction).
  std::function<void(Component&)> onStopRoutines;

  // Grows whenever the shape of the live object tree may have changed: an object or component
  // created, destroyed or marked for destruction, an active or enabled flag, a parent or a
  // sibling order. Systems that cache a view of the hierarchy (the UI layout) compare it.
  std::uint64_t structureVersion() const { return structureVersion_; }
  // A change in the hierarchy that holds `where`: its root object keeps the new version too, so
  // a view of one hierarchy can tell that another one changed.
  void NoteStructureChange(GameObject& where);
  // A change not tied to one hierarchy: every hierarchy's view is out of date.
  void NoteStructureChange() { unplacedVersion_ = ++structureVersion_; }
  // The version of the last change not tied to one hierarchy.
  std::uint64_t unplacedStructureVersion() const { return unplacedVersion_; }

 private:
  struct HookList {
    std::uint32_t hook = 0;
    std::vector<Component*> items;
    std::vector<Component*> pendingAdd;
    bool iterating = false;
    bool dirty = false;
  };

  GameObject& NewObject(std::string name, Scene* scene);
  void Wake(const std::vector<GameObject*>& objects);
  void EnableTree(GameObject& root);
  void DisableTree(GameObject& root);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void QueueStart(Component& c);
  void AddToHookLists(Component& c);
  void RemoveFromHookLists(Component& c);
  void InsertSorted(std::vector<Component*>& list, Component* c);
  void MarkTreeForDestroy(GameObject& root);
  void TearDownObject(GameObject& root);
  void TearDownComponent(Component& c);
  void CollectTree(GameObject& root, std::vector<GameObject*>& out) const;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null slots once destroyed
  std::vector<std::unique_ptr<GameObject>> templates_;
  size_t nullSlots_ = 0;
  HookList update_{Hook::Update, {}, {}, false, false};
  HookList fixedUpdate_{Hook::FixedUpdate, {}, {}, false, false};
  HookList lateUpdate_{Hook::LateUpdate, {}, {}, false, false};
  HookList debugGui_{Hook::OnDebugGui, {}, {}, false, false};
  std::vector<Component*> pendingStarts_;
  // The lists of tree walks and wake-ups, kept from one to the next.
  ScratchStack<GameObject*> treeScratch_;
  ScratchStack<Component*> wakeScratch_;
  std::vector<Ref<Object>> destroyQueue_;
  struct TimedDestroy {
    Ref<Object> target;
    double atGameTime;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  bool tearingDownAll_ = false;
  bool editing_ = false;

  friend class Runtime;
  double gameTimeForDelays_ = 0.0;
  std::uint64_t structureVersion_ = 0;
  std::uint64_t unplacedVersion_ = 0;
};

}  // namespace engine
