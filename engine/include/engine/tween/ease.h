#pragma once
// Easing curves: the share of a tween's change reached at a share of its duration.

namespace engine {

// The standard set, each with In, Out and InOut forms. Back and Elastic overshoot: their value
// leaves [0, 1] on the way, and every curve starts at 0 and ends at 1.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that never chose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at `t`, the elapsed share of the duration, clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
