#pragma once
// Components: the game's behaviour lives in subclasses that override the hooks they need.
// The runtime visits a hook only on types that override it, so a component without hooks
// costs nothing per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
struct RoutineHandle;

namespace Hook {
enum : std::uint32_t {
  Awake = 1u << 0,
  OnEnable = 1u << 1,
  Start = 1u << 2,
  Update = 1u << 3,
  FixedUpdate = 1u << 4,
  LateUpdate = 1u << 5,
  OnDisable = 1u << 6,
  OnDestroy = 1u << 7,
  OnTriggerEnter = 1u << 8,
  OnTriggerStay = 1u << 9,
  OnTriggerExit = 1u << 10,
  OnCollisionEnter = 1u << 11,
  OnApplicationQuit = 1u << 12,
  OnDebugGui = 1u << 13,
};
}  // namespace Hook

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const override;
  void set_name(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Plain components are always enabled; Behaviour adds the switch. Kept here, so the frame's
  // hook dispatch reads it without a virtual call.
  bool enabled() const { return enabled_; }
  bool isActiveAndEnabled() const;
  // True between Destroy() and the end of the frame, and after.
  bool isPendingDestroy() const { return pendingDestroy_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines: the first segment runs inside this call. A routine dies with its owner's
  // destruction or deactivation. Starting one on an inactive object logs an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Calls the registered operation `method` after `seconds` of game time (or real time).
  void Invoke(std::string_view method, float seconds, bool realTime = false);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Hooks. Override the ones the component needs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDebugGui() {}

  std::uint32_t hooks() const { return hooks_; }
  bool HasHook(std::uint32_t hook) const { return (hooks_ & hook) != 0; }
  // Creation order across the runtime; hook order between components follows it.
  std::uint64_t serial() const { return serial_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Behaviour;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept here so reading it is one load
  std::uint32_t hooks_ = 0;
  std::uint64_t serial_ = 0;
  int executionOrder_ = 0;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool pendingDestroy_ = false;
  bool enabled_ = true;  // only a Behaviour switches it
};

// A component with an enabled switch; OnEnable/OnDisable follow it.
class Behaviour : public Component {
 public:
  void set_enabled(bool value);
};

// Which hooks T overrides, found at compile time.
template <class T>
constexpr std::uint32_t HookMaskOf() {
  std::uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Awake), void (Component::*)()>) m |= Hook::Awake;
  if constexpr (!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>) m |= Hook::OnEnable;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) m |= Hook::Start;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= Hook::Update;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= Hook::FixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= Hook::LateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>) m |= Hook::OnDisable;
  if constexpr (!std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>) m |= Hook::OnDestroy;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>) m |= Hook::OnTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) m |= Hook::OnTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>) m |= Hook::OnTriggerExit;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>) m |= Hook::OnCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) m |= Hook::OnApplicationQuit;
  if constexpr (!std::is_same_v<decltype(&T::OnDebugGui), void (Component::*)()>) m |= Hook::OnDebugGui;
  return m;
}

}  // namespace engine
