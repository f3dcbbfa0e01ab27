/*
 * Owns the scenes and game objects and takes components through their lives: Awake, OnEnable,
 * Start, the repeated update hooks, then OnDisable and OnDestroy. Objects built in batches stay
 * asleep until FinishConstruction, so their references can be fixed first. RunStarts has to run
 * before RunUpdate reaches a component with a Start hook, as unstarted ones are skipped. Destroy
 * marks and queues, ProcessDestroys tears down, and FreeGraveyard finally releases the memory.
 * Because hooks may create or destroy objects at any point, the code nulls list entries, defers
 * additions and rechecks state after calls.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <functional>

#include "engine/core/copy_map.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {

World::World() {
  // The persistent scene is created first and is never erased, so it stays at index 0; UnloadScene
  // counts on that when it picks a new active scene.
  auto persistent = std::make_unique<Scene>();
  persistent->name_ = "DontDestroyOnLoad";
  persistent->persistent_ = true;
  persistent->loaded_ = true;
  persistent->handle_ = nextSceneHandle_++;
  persistent->world_ = this;
  scenes_.push_back(std::move(persistent));
  Scene& untitled = CreateScene("Untitled", "", -1);
  untitled.loaded_ = true;
  active_ = &untitled;
}

World::~World() = default;

// ---------------------------------------------------------------------------------------------
// Scenes

Scene& World::CreateScene(std::string name, std::string path, int buildIndex) {
  auto scene = std::make_unique<Scene>();
  scene->name_ = std::move(name);
  scene->path_ = std::move(path);
  scene->buildIndex_ = buildIndex;
  scene->handle_ = nextSceneHandle_++;
  scene->world_ = this;
  Scene& ref = *scene;
  scenes_.push_back(std::move(scene));
  return ref;
}

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

void World::UnloadScene(Scene& scene) {
  // Roots are gathered first, because hooks run during teardown can add to objects_ and move its
  // storage.
  std::vector<GameObject*> roots;
  for (const auto& go : objects_) {
    if (go && go->scene_ == &scene && go->transform_->parent() == nullptr) roots.push_back(go.get());
  }
  for (GameObject* root : roots) {
    // A hook of an earlier root may have destroyed this one already.
    if (!root->alive()) continue;
    MarkTreeForDestroy(*root);
    TearDownObject(*root);
  }
  // The persistent scene is emptied but kept.
  if (scene.persistent_) return;
  if (active_ == &scene) active_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  // More than one scene left means there is one besides the persistent scene, and the most
  // recently created takes over. Otherwise active_ stays null.
  if (active_ == nullptr && scenes_.size() > 1) active_ = scenes_.back().get();
}

// Children live in their parent's scene, so a child is first detached, keeping its world pose.
// Each object stores its own scene_, so the whole subtree is updated.
void World::MoveToScene(GameObject& root, Scene& scene) {
  if (root.transform_->parent() != nullptr) root.transform_->SetParent(nullptr, true);
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* go : tree) go->scene_ = &scene;
}

// Includes inactive roots but not those still under construction.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  if (world_ == nullptr) return out;
  for (GameObject* go : world_->AllGameObjects(true)) {
    if (go->scene() == this && go->transform().parent() == nullptr) out.push_back(go);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Creation

void World::NoteStructureChange(GameObject& where) {
  where.transform().root().gameObject().hierarchyVersion_ = ++structureVersion_;
}

// A null scene means the active one. worldSlot_ remembers the index in objects_, so teardown can
// find the owning pointer without a search.
GameObject& World::NewObject(std::string name, Scene* scene) {
  auto go = std::make_unique<GameObject>(std::move(name));
  go->world_ = this;
  go->scene_ = scene != nullptr ? scene : active_;
  GameObject& ref = *go;
  ref.worldSlot_ = objects_.size();
  objects_.push_back(std::move(go));
  NoteStructureChange(ref);
  return ref;
}

GameObject& World::CreateGameObject(std::string name, Scene* scene) { return NewObject(std::move(name), scene); }

// Until FinishConstruction receives it, the object does not wake and the find functions pass it
// over.
GameObject& World::CreateUnderConstruction(std::string name, Scene* scene) {
  GameObject& go = NewObject(std::move(name), scene);
  go.constructing_ = true;
  return go;
}

// Templates have their own list with its own slot numbers, and no scene, so searches and updates
// over objects_ do not meet them.
GameObject& World::CreateTemplate(std::string name) {
  auto go = std::make_unique<GameObject>(std::move(name));
  go->world_ = this;
  go->template_ = true;
  GameObject& ref = *go;
  ref.worldSlot_ = templates_.size();
  templates_.push_back(std::move(go));
  return ref;
}

// The whole batch leaves construction before anything wakes, so an Awake can already find the
// other objects of the batch.
void World::FinishConstruction(const std::vector<GameObject*>& batch) {
  for (GameObject* go : batch) NoteStructureChange(*go);
  if (batch.empty()) NoteStructureChange();
  for (GameObject* go : batch) {
    go->constructing_ = false;
    for (const auto& c : go->components_) AddToHookLists(*c);
  }
  Wake(batch);
}

namespace {
// `map` pairs each original with its copy for fixing references, and `created` lists the copies
// parents first, ready for FinishConstruction.
struct CloneState {
  detail::CopyMap map;
  std::vector<GameObject*> created;
};
}  // namespace

// Copies the tree, fixes references, places the root and wakes the copies last, so an Awake sees
// its final links and position.
GameObject& World::Instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                               const Quaternion* rotation) {
  CloneState state;
  Scene* scene = parent != nullptr ? parent->gameObject().scene() : active_;
  // Depth-first copy of the tree, under construction so nothing wakes before references are fixed.
  struct Copier {
    World& world;
    CloneState& state;
    Scene* scene;
    GameObject& Copy(const GameObject& src, bool isRoot) {
      GameObject& go = world.CreateUnderConstruction(isRoot ? src.name() + "(Clone)" : src.name(), scene);
      go.tag_ = src.tag_;
      go.layer_ = src.layer_;
      ++detail::layerEpoch;
      go.SetActiveSelf(src.activeSelf_);
      go.transform_->localPosition_ = src.transform_->localPosition_;
      go.transform_->localRotation_ = src.transform_->localRotation_;
      go.transform_->localScale_ = src.transform_->localScale_;
      go.transform_->Changed(true);
      state.map.Add(&src, &go);
      state.map.Add(src.transform_, go.transform_);
      state.created.push_back(&go);
      for (const auto& c : src.components_) {
        // The new object already has its own Transform, whose local pose was copied above.
        if (c.get() == src.transform_) continue;
        const TypeInfo* type = c->typeInfo();
        Component* copy = type != nullptr ? go.AddComponent(*type) : nullptr;
        if (copy == nullptr) {
          LogError(Format("Instantiate: component {0} of '{1}' cannot be copied", c->typeName(), src.name()));
          continue;
        }
        // Only a disabled behaviour has its switch to copy (every other component is enabled).
        if (!c->enabled()) {
          if (auto* b = dynamic_cast<Behaviour*>(copy)) b->enabled_ = false;
        }
        // void* drops the type, so both sides are cast to Object* first to give CopyFields the
        // same kind of base address.
        detail::CopyFields(*type, static_cast<void*>(static_cast<Object*>(copy)),
                           static_cast<const void*>(static_cast<const Object*>(c.get())));
        state.map.AddComponent(c.get(), copy, *type);
      }
      for (Transform* child : src.transform_->children()) {
        GameObject& childCopy = Copy(child->gameObject(), false);
        // The local pose was copied, so it must be kept as it is. While under construction,
        // SetParent sends the World no notices; FinishConstruction does that later.
        childCopy.transform_->SetParent(go.transform_, false);
      }
      return go;
    }
  };
  Copier copier{*this, state, scene};
  GameObject& root = copier.Copy(original, true);
  // Waits for the complete tree, since a reference may point at an object copied after the one
  // holding it.
  state.map.RemapReferences();
  // Attached after copying, so a tree instantiated under one of its own members does not copy
  // itself again. It also comes before the position and rotation, which are world values converted
  // through the parent.
  if (parent != nullptr) root.transform_->SetParent(parent, false);
  if (position != nullptr) root.transform_->SetPosition(*position);
  if (rotation != nullptr) root.transform_->SetRotation(*rotation);
  FinishConstruction(state.created);
  return root;
}

// ---------------------------------------------------------------------------------------------
// Waking, enabling, disabling

void World::CollectTree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (Transform* child : root.transform_->children()) CollectTree(child->gameObject(), out);
}

// Gathers the components of active objects, orders them by execution order, then gives each its
// Awake directly followed by OnEnable. The sort is stable: orders 0, -10, 0 run the -10 first and
// then the two zeros as they were gathered. Awake runs for disabled components too;
// EnableComponent is what checks the switch.
void World::Wake(const std::vector<GameObject*>& objects) {
  if (editing_) return;
  // A component a hook destroys waits in the graveyard, freed only at a frame's end, so these
  // pointers stay readable throughout and say whether their component is still alive.
  const ScratchStack<Component*>::Lease order(wakeScratch_);
  for (GameObject* go : objects) {
    if (go->pendingDestroy_ || go->template_ || !go->activeInHierarchy()) continue;
    for (const auto& c : go->components_) order->push_back(c.get());
  }
  const auto earlier = [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; };
  // Mostly in order already (one execution order for all); the sort would take a buffer anyway.
  if (!std::is_sorted(order->begin(), order->end(), earlier)) std::stable_sort(order->begin(), order->end(), earlier);
  for (Component* c : *order) {
    if (!c->alive()) continue;
    GameObject& go = *c->gameObject_;
    // Asked again because hooks of earlier components may have destroyed or deactivated this
    // object since the list was built.
    if (go.pendingDestroy_ || c->pendingDestroy_ || go.constructing_ || !go.activeInHierarchy()) continue;
    if (!c->awoken_) {
      // Set before the call, so that a nested Wake, such as one from adding a component inside
      // Awake, does not run it twice.
      c->awoken_ = true;
      if (c->HasHook(Hook::Awake)) c->Awake();
      if (!c->alive()) continue;
      if (go.pendingDestroy_) {
        go.destroyedInAwake_ = true;  // an object destroyed inside its own Awake runs no further hook
        continue;
      }
    }
    EnableComponent(*c);
  }
}

// enableCalled_ pairs each OnEnable with at most one OnDisable. It is set even without an OnEnable
// hook, because DisableComponent does nothing unless it is set. Start is queued here, not run.
void World::EnableComponent(Component& c) {
  if (!c.enabled() || c.enableCalled_ || !c.awoken_ || c.pendingDestroy_) return;
  c.enableCalled_ = true;
  if (!c.HasHook(Hook::OnEnable)) {
    if (c.alive()) QueueStart(c);
    return;
  }
  const auto live = c.liveness();  // OnEnable may destroy it
  c.OnEnable();
  if (live->object != nullptr && !c.pendingDestroy_) QueueStart(c);
}

void World::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  if (c.HasHook(Hook::OnDisable)) c.OnDisable();
}

void World::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  if (!c.HasHook(Hook::Start)) {
    // With no Start to wait for, the component counts as started at once; otherwise RunUpdate
    // would keep skipping it.
    c.started_ = true;
    return;
  }
  c.startQueued_ = true;
  pendingStarts_.push_back(&c);
}

void World::EnableTree(GameObject& root) {
  const ScratchStack<GameObject*>::Lease tree(treeScratch_);
  CollectTree(root, *tree);
  Wake(*tree);
}

void World::DisableTree(GameObject& root) {
  const ScratchStack<GameObject*>::Lease tree(treeScratch_);
  CollectTree(root, *tree);
  for (GameObject* go : *tree) {
    // Indexed, with the size read each time, because OnDisable may add components and move the
    // vector's storage.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      DisableComponent(c);
      if (onStopRoutines) onStopRoutines(c);
    }
  }
}

// To be called after the change, with the activity from before it. Switching on a child under an
// inactive parent changes nothing in the hierarchy, so no hook runs.
void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  NoteStructureChange(object);
  const bool now = object.activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now) {
    EnableTree(object);
  } else {
    DisableTree(object);
  }
}

void World::OnComponentAdded(Component& c) {
  NoteStructureChange(*c.gameObject_);
  AddToHookLists(c);
  GameObject& go = *c.gameObject_;
  // Wake goes over all of the object's components, but those already awake and enabled are passed
  // by thanks to their flags.
  if (go.activeInHierarchy() && !go.pendingDestroy_) Wake({&go});
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
  NoteStructureChange(*b.gameObject_);
  GameObject& go = *b.gameObject_;
  // A behaviour that has not woken is left alone, as Wake looks at its switch when its turn comes.
  if (go.template_ || go.constructing_ || go.pendingDestroy_ || !go.activeInHierarchy() || !b.awoken_) return;
  if (b.enabled()) {
    EnableComponent(b);
  } else {
    DisableComponent(b);
  }
}

// ---------------------------------------------------------------------------------------------
// Hook lists

void World::InsertSorted(std::vector<Component*>& list, Component* c) {
  // Sorts by execution order and settles ties by serial_: order 0 with serial 5 comes before order
  // 0 with serial 9, and both come after order -1.
  const auto before = [](const Component* a, const Component* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->serial_ < b->serial_;
  };
  // Nulls (removed entries awaiting compaction) are skipped by inserting at the end-most spot.
  if (list.empty() || (list.back() != nullptr && !before(c, list.back()))) {
    list.push_back(c);
    return;
  }
  // The comparison cannot take nulls, so they go first. This shifts entries, which is why
  // insertions wait while a list is being walked.
  std::erase(list, nullptr);
  list.insert(std::upper_bound(list.begin(), list.end(), c, before), c);
}

// An addition made while the list is being walked is held back, so the component first gets that
// hook in the next pass.
void World::AddToHookLists(Component& c) {
  for (HookList* list : {&update_, &fixedUpdate_, &lateUpdate_, &debugGui_}) {
    if (!c.HasHook(list->hook)) continue;
    if (list->iterating) {
      list->pendingAdd.push_back(&c);
    } else {
      InsertSorted(list->items, &c);
    }
  }
}

// Entries are nulled instead of erased, because RunUpdate or RunStarts may be in the middle of the
// same list and their indices must hold. `dirty` asks RunUpdate to compact the list after its
// walk.
void World::RemoveFromHookLists(Component& c) {
  for (HookList* list : {&update_, &fixedUpdate_, &lateUpdate_, &debugGui_}) {
    if (!c.HasHook(list->hook)) continue;
    for (auto& item : list->items) {
      if (item == &c) {
        item = nullptr;
        list->dirty = true;
      }
    }
    std::erase(list->pendingAdd, &c);
  }
  for (auto& p : pendingStarts_) {
    if (p == &c) p = nullptr;
  }
}

void World::RunStarts() {
  // The size is read each time round, so a Start queued by another Start still runs in this call.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (c == nullptr) continue;
    // Slot and flag are cleared before the checks, so a component that is inactive now can be
    // queued again by QueueStart when it is enabled.
    pendingStarts_[i] = nullptr;
    c->startQueued_ = false;
    if (c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;  // queued again on enable
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void World::RunUpdate(std::uint32_t hook) {
  HookList* list = hook == Hook::Update        ? &update_
                   : hook == Hook::FixedUpdate ? &fixedUpdate_
                   : hook == Hook::LateUpdate  ? &lateUpdate_
                                               : &debugGui_;
  list->iterating = true;
  // The count can be fixed, as new entries go to pendingAdd and removed ones become null while
  // `iterating` is set.
  const size_t count = list->items.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list->items[i];
    if (c == nullptr || !c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Update: c->Update(); break;
      case Hook::FixedUpdate: c->FixedUpdate(); break;
      case Hook::LateUpdate: c->LateUpdate(); break;
      default: c->OnDebugGui(); break;
    }
  }
  // Cleared before compacting and merging, the two steps that move entries.
  list->iterating = false;
  if (list->dirty) {
    std::erase(list->items, nullptr);
    list->dirty = false;
  }
  for (Component* c : list->pendingAdd) InsertSorted(list->items, c);
  list->pendingAdd.clear();
}

void World::CallApplicationQuit() {
  // Walks a copied list, so objects created by a quit hook do not disturb the loop.
  for (GameObject* go : AllGameObjects(false)) {
    go->ForEachWithHook(Hook::OnApplicationQuit, [](Component& c) { c.OnApplicationQuit(); });
  }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::MarkTreeForDestroy(GameObject& root) {
  // The whole tree is flagged before any hook runs, so Wake, RunStarts and RunUpdate leave it out
  // from now on, even though teardown may come later.
  NoteStructureChange(root);
  root.pendingDestroy_ = true;
  for (const auto& c : root.components_) c->pendingDestroy_ = true;
  for (Transform* child : root.transform_->children()) MarkTreeForDestroy(child->gameObject());
}

void World::Destroy(Object& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    // The delay counts from the game time last given to ProcessTimedDestroys: at 12.0 a delay of
    // 1.5 falls due at 13.5. A Ref is stored because the target may be gone by then.
    timedDestroys_.push_back({Ref<Object>(&object), gameTimeForDelays_ + static_cast<double>(delaySeconds)});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    // A second request for the same object is ignored, and so is one for a template.
    if (go->pendingDestroy_ || go->template_) return;
    MarkTreeForDestroy(*go);
    destroyQueue_.emplace_back(go);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c) != nullptr) {
      LogError("A Transform cannot be destroyed; destroy its GameObject instead", c);
      return;
    }
    if (c->pendingDestroy_ || c->gameObject_->template_) return;
    c->pendingDestroy_ = true;
    NoteStructureChange(*c->gameObject_);
    destroyQueue_.emplace_back(c);
    return;
  }
  LogError(Format("Destroy: {0} is not a scene object", object.typeName()));
}

// Tears down before returning, running the hooks inside this call. Unlike Destroy it also accepts
// templates.
void World::DestroyImmediate(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    if (!go->alive()) return;
    MarkTreeForDestroy(*go);
    TearDownObject(*go);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c) != nullptr) {
      LogError("A Transform cannot be destroyed; destroy its GameObject instead", c);
      return;
    }
    c->pendingDestroy_ = true;
    TearDownComponent(*c);
    return;
  }
  LogError(Format("DestroyImmediate: {0} is not a scene object", object.typeName()));
}

void World::ProcessTimedDestroys(double gameTime) {
  // Stored even when nothing is waiting, since Destroy measures new delays from it.
  gameTimeForDelays_ = gameTime;
  if (timedDestroys_.empty()) return;
  std::vector<Ref<Object>> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
    // The target went away earlier, so its entry is dropped.
    if (!t.target) return true;
    if (t.atGameTime <= gameTime) {
      due.push_back(t.target);
      return true;
    }
    return false;
  });
  for (const auto& ref : due) {
    if (Object* o = ref.GetObject()) Destroy(*o);
  }
}

// Hooks may call Destroy during teardown. The swap sends those requests to a fresh queue, and the
// outer loop handles them in the same call.
void World::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    queue.swap(destroyQueue_);
    for (const auto& ref : queue) {
      Object* o = ref.GetObject();
      if (o == nullptr) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        TearDownObject(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        TearDownComponent(*c);
      }
    }
  }
}

// Works in passes over the whole tree, so while one object's OnDestroy runs, the enabled
// components of the others have already had their OnDisable and none has been marked dead by this
// teardown. Any hook may destroy part of the tree, or the root itself, so every pass asks again
// what is still alive.
void World::TearDownObject(GameObject& root) {
  NoteStructureChange(root);
  const ScratchStack<GameObject*>::Lease treeList(treeScratch_);
  std::vector<GameObject*>& tree = *treeList;
  CollectTree(root, tree);
  // An object a hook destroys waits in the graveyard, which is freed only at a frame's end, so
  // every pointer in `tree` stays readable here and says whether its object is still alive.
  const auto live = [&tree](size_t i) { return tree[i]->alive(); };
  // OnDisable for what was enabled, then OnDestroy for what woke, parents before children.
  for (size_t i = 0; i < tree.size(); ++i) {
    if (!live(i) || tree[i]->destroyedInAwake_) continue;
    for (size_t k = 0; k < tree[i]->components_.size(); ++k) DisableComponent(*tree[i]->components_[k]);
  }
  for (size_t i = 0; i < tree.size(); ++i) {
    if (!live(i) || tree[i]->destroyedInAwake_) continue;
    for (size_t k = 0; k < tree[i]->components_.size(); ++k) {
      Component& c = *tree[i]->components_[k];
      if (c.awoken_ && c.HasHook(Hook::OnDestroy)) c.OnDestroy();
    }
  }
  for (size_t i = 0; i < tree.size(); ++i) {
    if (!live(i)) continue;
    for (const auto& c : tree[i]->components_) {
      if (onStopRoutines) onStopRoutines(*c);
      // The hook lists hold raw pointers, so entries must be gone before the memory is freed.
      RemoveFromHookLists(*c);
    }
  }
  // Detaching the root is enough, as its descendants are torn down with it.
  if (root.alive()) {
    if (Transform* parent = root.transform_->parent()) {
      NoteStructureChange(parent->gameObject());
      std::erase(parent->children_, root.transform_);
      root.transform_->parent_ = nullptr;
      ++detail::parentEpoch;
      root.transform_->Changed(true);  // its world pose is its local one now
      ++detail::activationEpoch;
    }
  }
  for (size_t i = 0; i < tree.size(); ++i) {
    if (!live(i)) continue;
    GameObject* go = tree[i];
    for (const auto& c : go->components_) c->MarkDead();
    go->MarkDead();
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& from) {
      // Slot numbers repeat between the two lists, for example a slot 3 in each, so the pointer
      // itself decides which list owns the object.
      if (go->worldSlot_ >= from.size() || from[go->worldSlot_].get() != go) return false;
      // The move leaves a null behind, which keeps the other objects' slots right until
      // FreeGraveyard closes the gaps.
      graveyard_.push_back(std::move(from[go->worldSlot_]));
      ++nullSlots_;
      return true;
    };
    if (!take(objects_)) take(templates_);
  }
}

void World::TearDownComponent(Component& c) {
  GameObject& go = *c.gameObject_;
  if (!c.alive()) return;
  NoteStructureChange(go);
  DisableComponent(c);
  if (c.awoken_ && c.HasHook(Hook::OnDestroy) && !go.destroyedInAwake_) c.OnDestroy();
  // OnDisable or OnDestroy may have torn this component down already, in which case the rest is
  // done.
  if (!c.alive()) return;
  if (onStopRoutines) onStopRoutines(c);
  RemoveFromHookLists(c);
  c.MarkDead();
  for (auto& slot : go.components_) {
    if (slot.get() == &c) {
      // Moved, not freed, so callers further up the stack, such as Wake with its list, can still
      // ask whether it is alive.
      graveyard_.push_back(std::move(slot));
      break;
    }
  }
  std::erase(go.components_, nullptr);
}

// Must not run while a hook or a walk over objects is in progress, because pointers to dead
// objects end here and slots are renumbered.
void World::FreeGraveyard() {
  graveyard_.clear();
  if (nullSlots_ > 0) {
    for (auto* list : {&objects_, &templates_}) {
      std::erase(*list, nullptr);
      // Closing gaps shifts objects: from [A, null, C], C moves from slot 2 to 1, and a stale
      // number would make teardown miss it.
      for (size_t i = 0; i < list->size(); ++i) (*list)[i]->worldSlot_ = i;
    }
    nullSlots_ = 0;
  }
}

void World::DestroyAll() {
  TearDownAll();
  FreeGraveyard();
}

void World::TearDownAll() {
  tearingDownAll_ = true;
  destroyQueue_.clear();
  timedDestroys_.clear();
  // An index loop, since hooks may append objects while it runs; those are reached as well.
  // Children are passed over because their root takes them along.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (go == nullptr || go->transform_->parent() != nullptr) continue;
    MarkTreeForDestroy(*go);
    TearDownObject(*go);
    // Destruction requested by this root's hooks is finished before the next root begins.
    ProcessDestroys();
  }
  for (size_t i = 0; i < templates_.size(); ++i) {
    GameObject* go = templates_[i].get();
    if (go == nullptr || go->transform_->parent() != nullptr) continue;
    MarkTreeForDestroy(*go);
    TearDownObject(*go);
  }
}

// ---------------------------------------------------------------------------------------------
// Finding

std::vector<GameObject*> World::AllGameObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& go : objects_) {
    // A null entry is the slot of a torn-down object that FreeGraveyard has not yet closed.
    if (!go || go->constructing_ || !go->alive()) continue;
    if (!includeInactive && !go->activeInHierarchy()) continue;
    out.push_back(go.get());
  }
  return out;
}

// Searches in creation order and returns the first active match, or nullptr.
GameObject* World::Find(std::string_view name) const {
  for (const auto& go : objects_) {
    if (go && !go->constructing_ && go->name() == name && go->activeInHierarchy()) return go.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& go : objects_) {
    if (go && !go->constructing_ && go->tag_ == tag && go->activeInHierarchy()) return go.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_) {
    if (go && !go->constructing_ && go->tag_ == tag && go->activeInHierarchy()) out.push_back(go.get());
  }
  return out;
}

// Counts inactive objects and those under construction too, but no templates.
size_t World::objectCount() const {
  size_t n = 0;
  for (const auto& go : objects_) n += go ? 1 : 0;
  return n;
}

}  // namespace engine
