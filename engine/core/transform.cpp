/*
 * Keeps a tree of local poses and works out world poses from them on demand. World pose and
 * rotation are cached separately, each valid while its stored stamp equals PoseStamp(). Setters
 * that take world values convert them through the parent and store local ones, then call
 * Changed(). Reparenting also carries scene membership, activity and structure changes over to the
 * World.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A zero scale gives 0 instead of infinity: scale (2, 0, 1) inverts to (0.5, 0, 1).
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

}  // namespace

// Recurses up the parents and stops at the first ancestor whose cached pose is current. A parent
// at (10, 0, 0) with scale 2 and no rotation puts a child at local (1, 0, 0) at (12, 0, 0).
void Transform::WorldPose(Vector3& pos, Quaternion& rot, Vector3& scale) const {
  const std::uint64_t stamp = PoseStamp();
  if (world_.stamp != stamp) {
    if (parent_ == nullptr) {
      world_.position = localPosition_;
      world_.rotation = localRotation_;
      world_.scale = localScale_;
    } else {
      Vector3 ppos;
      Quaternion prot;
      Vector3 pscale;
      parent_->WorldPose(ppos, prot, pscale);
      world_.position = ppos + prot * Vector3::Scale(pscale, localPosition_);
      world_.rotation = prot * localRotation_;
      world_.scale = Vector3::Scale(pscale, localScale_);
    }
    world_.stamp = stamp;
  }
  pos = world_.position;
  rot = world_.rotation;
  scale = world_.scale;
}

Vector3 Transform::position() const {
  Vector3 p;
  Quaternion r;
  Vector3 s;
  WorldPose(p, r, s);
  return p;
}

Quaternion Transform::rotation() const {
  // Multiplied from this transform up (not WorldPose's order), so it is worked out on its own.
  const std::uint64_t stamp = PoseStamp();
  if (rotationStamp_ != stamp) {
    Quaternion r = localRotation_;
    // Each ancestor multiplies on the left, so the root's rotation ends up outermost.
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) r = t->localRotation_ * r;
    rotation_ = r;
    rotationStamp_ = stamp;
  }
  return rotation_;
}

// Multiplies scales axis by axis and ignores rotations, so skew from a turned child of an unevenly
// scaled parent is not represented.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
  return s;
}

void Transform::SetPosition(Vector3 worldPosition) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
  Changed(false);
}

void Transform::SetRotation(Quaternion worldRotation) {
  // Normalising keeps rounding errors from building up over repeated edits.
  localRotation_ = parent_ != nullptr ? (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized()
                                      : worldRotation.normalized();
  Changed(false);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 dir = worldTarget - position();
  // A target at this very position gives no direction, so the rotation is left alone.
  if (dir.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p;
  Quaternion r;
  Vector3 s;
  WorldPose(p, r, s);
  return p + r * Vector3::Scale(s, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p;
  Quaternion r;
  Vector3 s;
  WorldPose(p, r, s);
  const Vector3 local = Quaternion::Inverse(r) * (world - p);
  return {local.x * SafeInverse(s.x), local.y * SafeInverse(s.y), local.z * SafeInverse(s.z)};
}

Vector3 Transform::TransformVector(Vector3 local) const { return rotation() * Vector3::Scale(lossyScale(), local); }

// Undoes TransformVector in reverse order, rotation first and then scale; position plays no part.
Vector3 Transform::InverseTransformVector(Vector3 world) const {
  const Vector3 s = lossyScale();
  const Vector3 local = Quaternion::Inverse(rotation()) * world;
  return {local.x * SafeInverse(s.x), local.y * SafeInverse(s.y), local.z * SafeInverse(s.z)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  if (worldSpace) {
    SetRotation(q * rotation());
  } else {
    // Multiplying on the right turns about the transform's own axes, on the left, as above, about
    // the world's.
    localRotation_ = (localRotation_ * q).normalized();
    Changed(false);
  }
}

// A transform counts as its own child here, which is how SetParent also refuses to parent a
// transform to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  if (parent != nullptr && parent->IsChildOf(*this)) return false;  // would make a cycle
  GameObject& go = gameObject();
  // Activity, world pose and old root all depend on parent_, so they are read before it changes.
  const bool wasActive = go.activeInHierarchy();
  Vector3 p;
  Quaternion r;
  Vector3 s;
  if (worldPositionStays) WorldPose(p, r, s);
  GameObject& oldRoot = root().gameObject();  // the hierarchy it leaves changes too
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  ++detail::activationEpoch;
  ++detail::parentEpoch;
  Changed(true);
  if (parent != nullptr) {
    parent->children_.push_back(this);
    // A child lives in its parent's scene.
    if (Scene* scene = parent->gameObject().scene(); scene != nullptr && scene != go.scene()) {
      // Every descendant holds its own scene_ pointer, so the whole subtree is walked.
      std::vector<Transform*> stack{this};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().scene_ = scene;
        for (Transform* c : t->children_) stack.push_back(c);
      }
    }
  }
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
    if (parent != nullptr) {
      const Vector3 ps = parent->lossyScale();
      // World scale 2 under a parent of scale 4 is stored as 0.5.
      localScale_ = {s.x * SafeInverse(ps.x), s.y * SafeInverse(ps.y), s.z * SafeInverse(ps.z)};
    } else {
      localScale_ = s;
    }
    Changed(true);
  }
  // Both hierarchies are noted, since one lost a subtree and the other gained it. OnActiveChanged
  // then compares with the earlier activity, so a move under an inactive parent disables the tree.
  if (go.world_ != nullptr && !go.isTemplate() && !go.isUnderConstruction()) {
    go.world_->NoteStructureChange(oldRoot);
    go.world_->NoteStructureChange(go);
    go.world_->OnActiveChanged(go, wasActive);
  }
  return true;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Each path segment is matched against direct children. If the first "a" has no "b", the search
// for "a/b" goes on to the next child named "a".
Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject().name() == head) {
      if (slash == std::string_view::npos) return c;
      if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Does nothing for a root. The transform is taken out before clamping, so with three children
// index 9 becomes 2, the last place.
void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  if (World* world = gameObject().world_) world->NoteStructureChange(gameObject());
}

}  // namespace engine
