#pragma once
// Where content sits inside a box: text inside a label's rect, children inside a layout group,
// a debug label's text inside its rect.
namespace engine::text {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 (left), 0.5 (centre) or 1 (right).
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 (top), 0.5 (middle) or 1 (bottom), measured downwards.
inline float VerticalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine::text
