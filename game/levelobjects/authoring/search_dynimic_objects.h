#pragma once
// An author's helper in a level: finds the objects with rigid bodies (the dynamic ones), the
// disabled objects and the animated objects of the loaded scenes, and can gather the dynamic
// ones under a holder or delete the disabled objects and the animators. Its operations are run by
// hand (`wheelchair author SCENE --op NAME`), never by the game.
//
// Objects kept across scene loads are never listed, moved or deleted: they belong to the running
// game, not to the level being edited.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SearchDynimicObjects : public engine::Behaviour {
 public:
  // Which rigid bodies SearchDynimicObjectsWithRigidbody leaves out.
  enum class ESearchType {
    SearchAll = 0,     // none
    IgnoreHolder = 1,  // those inside holderDynimics (itself included)
    IgnoreRoot = 2,    // those inside mainRoot (itself included)
    ParentsOnly = 3,   // those with an ancestor that has a rigid body: only the topmost remain
  };

  engine::Ref<engine::Transform> mainRoot;
  engine::Ref<engine::Transform> holderDynimics;  // where MoveDynimicsToHolder gathers them
  ESearchType searchType = ESearchType::SearchAll;
  std::vector<engine::Ref<engine::GameObject>> dynimicObjects;
  std::vector<engine::Ref<engine::GameObject>> disabledObjects;
  std::vector<engine::Ref<engine::GameObject>> animedObjects;

  void SearchDynimicObjectsWithRigidbody();
  // True when an ancestor of `transform` (not itself) has a rigid body.
  static bool HasParentWithRigidbody(const engine::Transform& transform);
  void MoveDynimicsToHolder();
  void SearchDisabledObjects();
  void DeleteDisabledObjects();
  void SearchAnimedObjects();
  void DeleteAnimatorComponents();
  // The three searches: rigid bodies, disabled objects, animated objects.
  void SearchAll();
  void ClearAll();

  static void Reflect(engine::TypeBuilder<SearchDynimicObjects>& t);
};
