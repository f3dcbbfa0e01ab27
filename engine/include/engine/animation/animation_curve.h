#pragma once
// AnimationCurve: an editable value curve. Keys hold a time, a value and the slopes on either
// side (in value per unit of time); between two keys the curve is the cubic Hermite segment
// those slopes define, before the first key and after the last it holds the end value. An
// infinite slope makes a step (the segment keeps its first key's value).
//
// Authored as {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}, keys in
// increasing time; keys out of order, two at one time or a value that is not a finite number are
// content errors.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static void Reflect(TypeBuilder<Keyframe>& t);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // The value at `time` (0 for a curve without keys).
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
  // Inserts in time order; returns the key's index, or -1 (nothing added) when a key already
  // sits at that time or a number is not finite.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  // Replaces key `index`; returns its new index, or -1 (nothing changed) for a bad index, a
  // time taken by another key or a number that is not finite.
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);

  // Why `keys` cannot make a curve, or nothing.
  static std::optional<std::string> CheckKeys(const std::vector<Keyframe>& keys);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&);

 private:
  std::vector<Keyframe> keys_;
};

bool operator==(const Keyframe& a, const Keyframe& b);

template <>
struct FieldTraits<AnimationCurve> {
  static constexpr bool kHasRefs = false;
  static std::string Name() { return "AnimationCurve"; }
  static Status Read(AnimationCurve& v, const Json& j, ReadContext& ctx);
  static void Write(const AnimationCurve& v, const ReadContext* ctx, Json& out);
  static void Copy(AnimationCurve& dst, const AnimationCurve& src) { dst = src; }
};

}  // namespace engine
