#pragma once
// Position, rotation and scale relative to the parent, with ordered children.
// World values are computed from the parent chain on demand; change stamps tell a cache of them
// (the physics' copy of collider poses) whether it is still fresh.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

namespace detail {
// The last change stamp handed out, for every transform of the process (and every change of an
// object's layer, which colliders depend on too): stamps only grow.
inline std::uint64_t lastChangeStamp = 0;
// The newest change stamp of a watched transform (see Transform::Watch).
inline std::uint64_t lastWatchedChange = 0;
// Grows with every new parent anywhere: what hangs from what may have changed.
inline std::uint64_t parentEpoch = 1;
}  // namespace detail

class Transform final : public Component {
 public:
  Transform() { Changed(true); }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed(false);
  }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Changed(false);
  }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed(true);
  }
  void SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    Changed(false);
  }

  // Change stamps. Every change of a local value or of the parent takes a new stamp, larger
  // than any before; a scale or parent change also marks the scale. A world value computed when
  // the newest stamp up the chain was S is fresh while it still is S.
  // The newest change of this transform and its ancestors below `stopAt` (an ancestor, or null
  // for the whole chain): what the pose relative to `stopAt` depends on.
  std::uint64_t PoseStamp(const Transform* stopAt = nullptr) const {
    std::uint64_t newest = 0;
    for (const Transform* t = this; t != nullptr && t != stopAt; t = t->parent_) {
      newest = t->changeStamp_ > newest ? t->changeStamp_ : newest;
    }
    return newest;
  }
  // The newest scale or parent change up the whole chain: what lossyScale depends on.
  // From now on every change of this transform is recorded in detail::lastWatchedChange, so a
  // cache of the poses of many transforms (the physics' fixed colliders and what they hang
  // from) learns from one number that none of them changed. A watch is never taken back.
  void Watch() const { watched_ = true; }
  std::uint64_t ScaleStamp() const {
    std::uint64_t newest = 0;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
      newest = t->scaleStamp_ > newest ? t->scaleStamp_ : newest;
    }
    return newest;
  }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // Product of the scales up the chain (rotation between them is ignored).
  Vector3 lossyScale() const;
  void SetPosition(Vector3 worldPosition);
  void SetRotation(Quaternion worldRotation);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;
  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

  Transform* parent() const { return parent_; }
  // Keeps the world pose when `worldPositionStays`; a cycle (parenting under a descendant) is refused.
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view childName) const;  // direct children, "a/b" paths allowed
  Transform& root();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class World;

  void Changed(bool scale) {
    changeStamp_ = ++detail::lastChangeStamp;
    if (scale) scaleStamp_ = changeStamp_;
    if (watched_) detail::lastWatchedChange = changeStamp_;
  }
  // The world position, rotation (multiplied down from the root) and scale, kept with the
  // PoseStamp they were worked out at: fresh while the chain's newest change is still that one.
  void WorldPose(Vector3& pos, Quaternion& rot, Vector3& scale) const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t changeStamp_ = 0;
  std::uint64_t scaleStamp_ = 0;
  // Last answers of WorldPose and rotation(), at the PoseStamp in their stamp (0: none yet).
  struct WorldCache {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    std::uint64_t stamp = 0;
  };
  mutable WorldCache world_;
  mutable Quaternion rotation_;
  mutable std::uint64_t rotationStamp_ = 0;
  mutable bool watched_ = false;
};

}  // namespace engine
