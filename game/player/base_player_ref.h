#pragma once
// BasePlayerRef: the player template's root component. When the player is created it gathers
// references to the player's parts, stamps the player tag and layer on the whole hierarchy
// (camera objects tagged "MainCamera" keep theirs) and keeps lists of the player's colliders and
// renderers. A game mode spawns the template and keeps this component of the copy as its player
// instance.
//
// The core's game-mode bases use this class without linking the player library, so everything
// the class's type information and its virtual operations reach stays in this header and uses
// only the engine core: the lists are gathered by registered type (a type never registered has
// no components to gather). The references to the player's parts are authored through the
// concrete roots (ReflectPlayerParts in player/root/player_ref_fields.h), whose types live in
// the player library.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

class BaseWheelchairController;
class BaseCameraController;
namespace engine {
class Rigidbody;
}

class BasePlayerRef : public engine::Behaviour {
 public:
  // --- authoring data
  std::string playerTag = "Player";
  // Exactly one layer: the player's physics layer ("VelnaRef").
  engine::LayerMask playerLayer;
  engine::Ref<BaseWheelchairController> wcController;
  engine::Ref<BaseCameraController> camController;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Collider> pCollider;

  // --- gathered at creation, never refreshed
  std::vector<engine::Ref<engine::Collider>> allColliders;
  std::vector<engine::Ref<engine::MeshRenderer>> allMeshRenderer;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> allSkinnedMeshRenderer;

  const std::string& PlayerTag() const { return playerTag; }
  engine::LayerMask PlayerLayer() const { return playerLayer; }
  BaseWheelchairController* WcController() const;
  BaseCameraController* CamController() const;
  engine::Rigidbody* Rb() const;
  engine::Collider* PCollider() const { return pCollider.get(); }
  const std::vector<engine::Ref<engine::Collider>>& AllColliders() const { return allColliders; }
  const std::vector<engine::Ref<engine::MeshRenderer>>& AllMeshRenderer() const { return allMeshRenderer; }
  const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& AllSkinnedMeshRenderer() const {
    return allSkinnedMeshRenderer;
  }

  // The base creation hook: parts, tag and layer, lists.
  void Awake() override {
    GetComponents();
    const int layer = PlayerLayerIndex();
    if (layer >= 0) {
      ApplyTagAndLayerRecursively(gameObject(), playerTag, layer);
    } else {
      // A mask with no layer or several has no one layer to stamp: the hierarchy keeps its layers.
      engine::LogError(engine::Format("{0}: playerLayer deve conter exatamente uma layer (máscara {1}); tag e layer não aplicadas em {2}",
                                      typeName(), playerLayer.value, gameObject().name()),
                       this);
    }
    allColliders = GetAllColliders(gameObject());
    allMeshRenderer = GetAllMeshRenderer(gameObject());
    allSkinnedMeshRenderer = GetAllSkinnedMeshRenderer(gameObject());
  }

  // Fills the references to the player's parts; each kind of player root gathers its own.
  virtual void GetComponents() = 0;

  // Every collider, mesh renderer and skinned mesh renderer of `root` and its descendants
  // (inactive ones included), the object's own first, each once.
  virtual std::vector<engine::Ref<engine::Collider>> GetAllColliders(engine::GameObject& root) {
    return Gather<engine::Collider>(root, "engine::Collider");
  }
  virtual std::vector<engine::Ref<engine::MeshRenderer>> GetAllMeshRenderer(engine::GameObject& root) {
    return Gather<engine::MeshRenderer>(root, "engine::MeshRenderer");
  }
  virtual std::vector<engine::Ref<engine::SkinnedMeshRenderer>> GetAllSkinnedMeshRenderer(engine::GameObject& root) {
    return Gather<engine::SkinnedMeshRenderer>(root, "engine::SkinnedMeshRenderer");
  }

  // Destroys the root's object (nothing in the game calls it).
  virtual void DestroyPlayer() { engine::Destroy(gameObject()); }

  // The tag and layer on `object` and all its descendants; an object tagged "MainCamera" keeps
  // its own (its children do not).
  static void ApplyTagAndLayerRecursively(engine::GameObject& object, const std::string& tag, int layer) {
    if (object.CompareTag("MainCamera")) {
      engine::Log(engine::Format("<color=green>Não pode aplicar a tag '{0} e Layer '{1}' a camera'</color>", tag, layer));
    } else {
      object.set_tag(tag);
      object.set_layer(layer);
    }
    for (engine::Transform* child : object.transform().children()) {
      ApplyTagAndLayerRecursively(child->gameObject(), tag, layer);
    }
  }

  // The index of the one layer in `playerLayer`, or -1 when the mask holds none or several.
  int PlayerLayerIndex() const {
    const std::uint32_t mask = playerLayer.value;
    if (mask == 0 || (mask & (mask - 1)) != 0) return -1;
    int index = 0;
    while ((mask >> index) != 1u) ++index;
    return index;
  }

  // Takes the T of the root's own object, else the first T in its active children (depth
  // first), for an empty field; logs the missing part and leaves the field empty. Never adds one.
  template <class T>
  void GetOrAddComponent(engine::Ref<T>& field) {
    if (field.get() != nullptr) return;
    T* found = gameObject().template GetComponent<T>();
    if (found == nullptr) found = gameObject().template GetComponentInChildren<T>(false);
    if (found == nullptr) {
      engine::LogError("Component " + engine::TypeOf<T>().name + " não encontrado no " + gameObject().name());
      return;
    }
    field = found;
  }

  static void Reflect(engine::TypeBuilder<BasePlayerRef>& t);

 private:
  template <class T>
  static std::vector<engine::Ref<T>> Gather(engine::GameObject& root, std::string_view qualifiedTypeName) {
    std::vector<engine::Ref<T>> out;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(qualifiedTypeName);
    if (type != nullptr) GatherInto(root, *type, out);
    return out;
  }
  template <class T>
  static void GatherInto(engine::GameObject& object, const engine::TypeInfo& type, std::vector<engine::Ref<T>>& out) {
    for (const auto& c : object.components()) {
      const engine::TypeInfo* info = c->typeInfo();
      if (info != nullptr && (info == &type || info->IsA(type))) out.emplace_back(static_cast<T*>(c.get()));
    }
    for (engine::Transform* child : object.transform().children()) GatherInto(child->gameObject(), type, out);
  }
};
