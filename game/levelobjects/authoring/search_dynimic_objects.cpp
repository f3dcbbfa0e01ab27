/*
 * Searches the loaded scenes into three lists, which the move and delete operations then work
 * through, so a search normally comes first. A search clears its own list before filling it. The
 * lists hold refs that can outlive what they point to, so the move and delete loops resolve and
 * check each entry again. Deleting empties the list it used, while moving leaves its list as it
 * was.
 */
#include "levelobjects/authoring/search_dynimic_objects.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object_search.h"

using engine::GameObject;
using engine::Transform;

namespace {

// An object without a scene counts as not kept; the null test has to come before the scene is
// asked.
bool KeptAcrossLoads(const GameObject& go) { return go.scene() != nullptr && go.scene()->isPersistent(); }

// What the searches look at: objects of loaded scenes, never those kept across loads.
template <class T>
std::vector<GameObject*> ObjectsWith() {
  std::vector<GameObject*> out;
  for (const engine::FoundObject<T>& found : engine::FindObjectsOfTypeAll<T>()) {
    if (found.sceneLoaded && !KeptAcrossLoads(*found.gameObject)) out.push_back(found.gameObject);
  }
  return out;
}

// An unset root contains nothing, so IgnoreRoot or IgnoreHolder without its reference leaves no
// object out.
bool Inside(const Transform& transform, const engine::Ref<Transform>& root) {
  return root && transform.IsChildOf(*root);
}

}  // namespace

void SearchDynimicObjects::SearchDynimicObjectsWithRigidbody() {
  dynimicObjects.clear();
  for (GameObject* go : ObjectsWith<engine::Rigidbody>()) {
    const Transform& t = go->transform();
    // In this switch `continue` goes on to the next object of the loop, while `break` only leaves
    // the switch and reaches the line that lists the object. With no default, a value outside the
    // enum would list the object, as SearchAll does.
    switch (searchType) {
      case ESearchType::ParentsOnly:
        // For a crate with a body holding a lid with a body, the lid is skipped here and the crate
        // is listed.
        if (HasParentWithRigidbody(t)) continue;
        break;
      case ESearchType::IgnoreRoot:
        if (Inside(t, mainRoot)) continue;
        break;
      case ESearchType::IgnoreHolder:
        if (Inside(t, holderDynimics)) continue;
        break;
      case ESearchType::SearchAll: break;
    }
    dynimicObjects.emplace_back(go);
  }
  engine::Log(engine::Format("<color=green>[Search]</color> Found {0} objects with Rigidbody ({1})", dynimicObjects.size(),
                             engine::EnumName(searchType)),
              this);
}

// Climbs from the parent to the top of the hierarchy, passing ancestors without a body, so a
// grandparent's body counts too. A top-level object gives false.
bool SearchDynimicObjects::HasParentWithRigidbody(const Transform& transform) {
  for (const Transform* p = transform.parent(); p != nullptr; p = p->parent()) {
    if (p->gameObject().GetComponent<engine::Rigidbody>() != nullptr) return true;
  }
  return false;
}

void SearchDynimicObjects::MoveDynimicsToHolder() {
  Transform* holder = holderDynimics.get();
  if (holder == nullptr) {
    engine::LogWarning("<color=yellow>[Search]</color> Holder not assigned", this);
    return;
  }
  if (dynimicObjects.empty()) {
    engine::Log("<color=yellow>[Search]</color> No dynamic objects to move", this);
    return;
  }
  int moved = 0;
  // Listed objects are parented directly to the holder. After a SearchAll search, a listed body
  // nested under another listed body is therefore taken out of it and ends up beside it.
  for (const auto& ref : dynimicObjects) {
    GameObject* go = ref.get();
    // Passes over entries gone since the search and those already directly under the holder. An
    // object deeper inside the holder is not skipped: it moves up to become a direct child.
    if (go == nullptr || KeptAcrossLoads(*go) || go->transform().parent() == holder) continue;
    // Refused (and not counted) when the holder lies inside the object.
    if (go->transform().SetParent(holder, true)) ++moved;
  }
  engine::Log(engine::Format("<color=cyan>[Search]</color> Moved {0} objects to {1}", moved, holder->name()), this);
}

void SearchDynimicObjects::SearchDisabledObjects() {
  disabledObjects.clear();
  // Every game object has a transform, so searching for Transform covers objects whatever other
  // components they carry.
  for (GameObject* go : ObjectsWith<Transform>()) {
    // Tests the state in the hierarchy, so an object switched on itself but lying under a disabled
    // parent is listed as well.
    if (!go->activeInHierarchy()) disabledObjects.emplace_back(go);
  }
  engine::Log(engine::Format("<color=yellow>[Search]</color> Found {0} disabled objects", disabledObjects.size()), this);
}

void SearchDynimicObjects::DeleteDisabledObjects() {
  if (disabledObjects.empty()) {
    engine::Log("<color=yellow>[Search]</color> No disabled objects to delete", this);
    return;
  }
  // The length is read here because the list is already empty when the message is written.
  const size_t listed = disabledObjects.size();
  for (const auto& ref : disabledObjects) {
    // The ref is resolved inside the loop, so an entry that is gone by its turn reads as null and
    // is skipped.
    if (GameObject* go = ref.get(); go != nullptr && !KeptAcrossLoads(*go)) engine::Destroy(go);
  }
  disabledObjects.clear();
  engine::Log(engine::Format("<color=red>[Search]</color> Deleted {0} disabled objects", listed), this);
}

void SearchDynimicObjects::SearchAnimedObjects() {
  animedObjects.clear();
  for (GameObject* go : ObjectsWith<engine::Animator>()) animedObjects.emplace_back(go);
  engine::Log(engine::Format("<color=magenta>[Search]</color> Found {0} objects with Animator", animedObjects.size()),
              this);
}

void SearchDynimicObjects::DeleteAnimatorComponents() {
  if (animedObjects.empty()) {
    engine::Log("<color=yellow>[Search]</color> No animated objects in list", this);
    return;
  }
  int removed = 0;
  for (const auto& ref : animedObjects) {
    GameObject* go = ref.get();
    if (go == nullptr || KeptAcrossLoads(*go)) continue;
    // An animator already waiting to be destroyed is passed over, so the same one is not counted
    // twice.
    if (auto* animator = go->GetComponent<engine::Animator>(); animator != nullptr && !animator->isPendingDestroy()) {
      engine::Destroy(animator);
      ++removed;
    }
  }
  animedObjects.clear();
  engine::Log(engine::Format("<color=red>[Search]</color> Deleted {0} Animator components", removed), this);
}

// The three searches fill separate lists and do not depend on one another's order.
void SearchDynimicObjects::SearchAll() {
  SearchDynimicObjectsWithRigidbody();
  SearchDisabledObjects();
  SearchAnimedObjects();
}

// Forgets the results; the objects in the scene are not touched.
void SearchDynimicObjects::ClearAll() {
  dynimicObjects.clear();
  disabledObjects.clear();
  animedObjects.clear();
  engine::Log("<color=red>[Search]</color> All lists cleared", this);
}

void SearchDynimicObjects::Reflect(engine::TypeBuilder<SearchDynimicObjects>& t) {
  // Names and enumerators are paired by hand, so a new search type needs an entry here as well as
  // a case in the search's switch.
  engine::RegisterEnum<ESearchType>("ESearchType", {{"SearchAll", ESearchType::SearchAll},
                                                    {"IgnoreHolder", ESearchType::IgnoreHolder},
                                                    {"IgnoreRoot", ESearchType::IgnoreRoot},
                                                    {"ParentsOnly", ESearchType::ParentsOnly}});
  t.Base<engine::Behaviour>();
  t.Field("mainRoot", &SearchDynimicObjects::mainRoot);
  t.Field("holderDynimics", &SearchDynimicObjects::holderDynimics);
  t.Field("searchType", &SearchDynimicObjects::searchType);
  t.Field("dynimicObjects", &SearchDynimicObjects::dynimicObjects);
  t.Field("disabledObjects", &SearchDynimicObjects::disabledObjects);
  t.Field("animedObjects", &SearchDynimicObjects::animedObjects);
  // The strings registered from here on are the names an author passes to --op, so changing one
  // breaks commands that use the old name.
  t.Operation("SearchDynimicObjectsWithRigidbody", &SearchDynimicObjects::SearchDynimicObjectsWithRigidbody);
  t.Operation("MoveDynimicsToHolder", &SearchDynimicObjects::MoveDynimicsToHolder);
  t.Operation("SearchDisabledObjects", &SearchDynimicObjects::SearchDisabledObjects);
  t.Operation("DeleteDisabledObjects", &SearchDynimicObjects::DeleteDisabledObjects);
  t.Operation("SearchAnimedObjects", &SearchDynimicObjects::SearchAnimedObjects);
  t.Operation("DeleteAnimatorComponents", &SearchDynimicObjects::DeleteAnimatorComponents);
  t.Operation("SearchAll", &SearchDynimicObjects::SearchAll);
  t.Operation("ClearAll", &SearchDynimicObjects::ClearAll);
}
