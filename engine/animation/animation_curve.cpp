/*
 * Stores a curve as keyframes in strictly increasing time and samples it with cubic Hermite
 * interpolation. Single edits go through AddKey, which keeps the order and refuses bad keys with
 * -1; sampling relies on that order for its binary search and for a nonzero span between
 * neighbours. JSON reading is stricter: CheckKeys describes the first offending key, and the curve
 * is built only when the whole list passes.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"

namespace engine {

namespace {
bool FiniteKey(const Keyframe& k) {
  // Tangents may be infinite (a step), never NaN.
  return std::isfinite(k.time) && std::isfinite(k.value) && !std::isnan(k.inTangent) && !std::isnan(k.outTangent);
}
}  // namespace

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
  t.Field("time", &Keyframe::time);
  t.Field("value", &Keyframe::value);
  t.Field("inTangent", &Keyframe::inTangent);
  t.Field("outTangent", &Keyframe::outTangent);
}

bool operator==(const Keyframe& a, const Keyframe& b) {
  return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.keys_ == b.keys_; }

// Keys may come in any order. Those that AddKey refuses, such as a second key at the same time,
// are dropped without a report, so the curve can be shorter than the list.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

// From (0, 0) to (2, 10) the slope is 5 on both inner tangents, which makes the cubic a straight
// line. With t0 equal to t1 the second key is refused, leaving a constant v0.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  if (!(time > first.time)) return first.value;  // a NaN time reads the first key too
  if (time >= last.time) return last.value;
  // The checks above leave first.time < time < last.time, so the search finds neither begin nor
  // end, and both next and next - 1 are valid.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  // An infinite tangent on either side makes the segment a step: the earlier value holds until the
  // next key's time. It also must not reach the sums below, where it would give infinity or NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float dt = k1.time - k0.time;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to fit s, which runs from 0 to 1.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  if (!FiniteKey(key)) return -1;
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length() || !FiniteKey(key)) return -1;
  const Keyframe old = keys_[static_cast<size_t>(index)];
  keys_.erase(keys_.begin() + index);
  // The old key is already out, so it cannot clash with a new key at the same time. If another key
  // holds that time, the old one goes back to its old index.
  const int placed = AddKey(key);
  if (placed < 0) keys_.insert(keys_.begin() + index, old);
  return placed;
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

std::optional<std::string> AnimationCurve::CheckKeys(const std::vector<Keyframe>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!FiniteKey(keys[i])) return "key " + std::to_string(i) + " holds a number that is not finite";
    if (i > 0 && !(keys[i].time > keys[i - 1].time)) {
      return "key " + std::to_string(i) + " is not later than the key before it (keys go in increasing time)";
    }
  }
  return std::nullopt;
}

Status FieldTraits<AnimationCurve>::Read(AnimationCurve& v, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) return Status::Fail("expected AnimationCurve ({\"keys\": [...]}), got " + detail::JsonKindName(j));
  for (const auto& [member, value] : j.items()) {
    if (member != "keys") return Status::Fail("AnimationCurve has no member '" + member + "'");
  }
  if (!j.contains("keys")) return Status::Fail("AnimationCurve needs its \"keys\"");
  std::vector<Keyframe> keys;
  if (Status read = FieldTraits<std::vector<Keyframe>>::Read(keys, j["keys"], ctx); !read) {
    const std::string& e = read.message();
    return Status::Fail(".keys" + (e.starts_with("[") ? e : ": " + e));
  }
  if (auto e = AnimationCurve::CheckKeys(keys)) return Status::Fail(".keys: " + *e);
  v = AnimationCurve(std::move(keys));
  return Status::Ok();
}

void FieldTraits<AnimationCurve>::Write(const AnimationCurve& v, const ReadContext* ctx, Json& out) {
  out = Json::object();
  FieldTraits<std::vector<Keyframe>>::Write(v.keys(), ctx, out["keys"]);
}

}  // namespace engine
