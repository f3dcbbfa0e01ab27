/*
 * Maps a tween's progress from 0 to 1 onto an eased share. EaseValue settles both ends itself and
 * hands only the open interval to Evaluate, which picks the formula in double precision. In forms
 * start slowly, Out forms mirror them, and InOut forms join a half-size copy of each at t = 0.5.
 * Back and Elastic curves leave the 0 to 1 range on the way, so callers must accept values outside
 * it.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;               // overshoot of the Back curves (about 10 %)
// InOut halves the curve's height, which would halve the overshoot too. The larger constant brings
// it back to about 10 %.
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 2.0 * kPi / 3.0;     // radians per unit of t, In and Out
constexpr double kElasticInOutPeriod = 2.0 * kPi / 4.5;

// Four parabolas with the same curvature, each shifted to its own low point. The first reaches 1
// at t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1.
double BounceOut(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// In, Out and InOut forms of t^p.
double PowerIn(double t, double p) { return std::pow(t, p); }
double PowerOut(double t, double p) { return 1.0 - std::pow(1.0 - t, p); }
// The factors make both halves meet at 0.5. With p = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
double PowerInOut(double t, double p) {
  return t < 0.5 ? std::pow(2.0, p - 1.0) * std::pow(t, p) : 1.0 - std::pow(-2.0 * t + 2.0, p) / 2.0;
}

double Evaluate(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad: return PowerIn(t, 2.0);
    case Ease::OutQuad: return PowerOut(t, 2.0);
    case Ease::InOutQuad: return PowerInOut(t, 2.0);
    case Ease::InCubic: return PowerIn(t, 3.0);
    case Ease::OutCubic: return PowerOut(t, 3.0);
    case Ease::InOutCubic: return PowerInOut(t, 3.0);
    case Ease::InQuart: return PowerIn(t, 4.0);
    case Ease::OutQuart: return PowerOut(t, 4.0);
    case Ease::InOutQuart: return PowerInOut(t, 4.0);
    case Ease::InQuint: return PowerIn(t, 5.0);
    case Ease::OutQuint: return PowerOut(t, 5.0);
    case Ease::InOutQuint: return PowerInOut(t, 5.0);
    // At t = 0 this would give 2^-10, about 0.001, rather than 0; EaseValue's fixed ends cover
    // that.
    case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
      return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                     : (std::sqrt(1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0)) + 1.0) / 2.0;
    case Ease::InBack: return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const double u = t - 1.0;
      return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const double c = kBackInOut;
      return t < 0.5 ? (4.0 * t * t * ((c + 1.0) * 2.0 * t - c)) / 2.0
                     : ((2.0 * t - 2.0) * (2.0 * t - 2.0) * ((c + 1.0) * (2.0 * t - 2.0) + c) + 2.0) / 2.0;
    }
    case Ease::InElastic:
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticPeriod);
    case Ease::OutElastic: return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElasticPeriod) + 1.0;
    case Ease::InOutElastic:
      return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * kElasticInOutPeriod)) / 2.0
                     : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * kElasticInOutPeriod)) / 2.0 +
                           1.0;
    // In is Out turned round in both time and value, so the one bounce function serves all three
    // forms.
    case Ease::InBounce: return 1.0 - BounceOut(1.0 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5 ? (1.0 - BounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + BounceOut(2.0 * t - 1.0)) / 2.0;
  }
  // Reached only by a value that names no enumerator, which then behaves as Linear.
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Exact ends for every curve, whatever rounding the formulas leave there.
  if (!(t > 0.0f)) return 0.0f;
  // Fixing t at 1 also keeps the square roots of the Circ curves away from negative arguments.
  if (t >= 1.0f) return 1.0f;
  return static_cast<float>(Evaluate(ease, static_cast<double>(t)));
}

}  // namespace engine
