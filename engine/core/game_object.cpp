/*
 * Builds game objects and hangs components on them. The constructor wires up the Transform by
 * hand; later components come through AddComponent, which runs the type's factory, and
 * AttachComponent, which ties the result to its object and takes ownership. Active state is worked
 * out from the parent chain and stored with the epoch it was computed in. The world hears of
 * changes only when the object is in one and is neither a template nor under construction.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

namespace detail {
std::uint64_t NextComponentSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}
}  // namespace detail

GameObject::GameObject(std::string name) {
  set_name(std::move(name));
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->transform_ = t.get();
  t->SetTypeInfoInternal(&TypeOf<Transform>());
  t->serial_ = detail::NextComponentSerial();
  // Counts as awoken and started from the outset, and is not announced to a world as
  // AttachComponent does.
  t->awoken_ = true;
  t->started_ = true;
  transform_ = t.get();
  // Most objects carry a few components: room for them at once, not a regrowth at each one.
  components_.reserve(4);
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

// An inactive parent wins over the object's own flag: activeSelf_ true under a parent that reports
// false gives false.
bool GameObject::RefreshActiveInHierarchy() const {
  const Transform* parent = transform_->parent();
  activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
  activeEpoch_ = detail::activationEpoch;
  return activeInHierarchy_;
}

std::uint64_t GameObject::hierarchyVersion() const {
  return transform_->root().gameObject().hierarchyVersion_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, as the world is handed the old effective state.
  const bool was = activeInHierarchy();
  SetActiveSelf(active);
  if (world_ != nullptr && !template_ && !constructing_ && !pendingDestroy_) world_->OnActiveChanged(*this, was);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (type.kind != TypeInfo::Kind::Component || !type.create) return nullptr;
  std::unique_ptr<Object> made = type.create();
  // A component type's factory makes that type, a Component.
  auto* c = static_cast<Component*>(made.get());
  // Tested before release(), so ownership is given up only for a real component.
  if (c == nullptr) return nullptr;
  made.release();
  AttachComponent(std::unique_ptr<Component>(c), type);
  return c;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->transform_ = transform_;
  c->SetTypeInfoInternal(&type);
  c->hooks_ = type.hooks;
  c->executionOrder_ = type.executionOrder;
  c->serial_ = detail::NextComponentSerial();
  components_.push_back(std::move(component));
  // Comes last, so the world sees a component with its object, hooks, order and serial already
  // set.
  if (world_ != nullptr && !template_ && !constructing_) world_->OnComponentAdded(*c);
}

}  // namespace engine
