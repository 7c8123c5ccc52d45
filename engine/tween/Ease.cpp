// The classic ease equations.
#include "engine/tween/Ease.h"

#include <cmath>

namespace vindra {

namespace {
constexpr float kPi = 3.14159265358979f;
// Sets how far the Back eases overshoot: with 1.70158, OutBack peaks about 10% past the end.
constexpr float kBack = 1.70158f;

// Four parabolas of equal curvature, each meeting the next at height 1. The later ones dip to
// 0.75, 0.9375 and 0.984375, so every bounce is a quarter as deep as the one before.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  // The comma runs the shift of t first and returns the expression after it, which sees the
  // shifted t.
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// 1 - (1 - t)³ cos(3πt): past 1 by about a third at t = 1/3, back under it at 2/3, then still.
float OutFlash(float t) { return 1 - std::pow(1 - t, 3.0f) * std::cos(3 * kPi * t); }

float Power(float t, float p, int mode) {  // mode 0 in, 1 out, 2 in-out
  if (mode == 0) return std::pow(t, p);
  if (mode == 1) return 1 - std::pow(1 - t, p);
  return t < 0.5f ? std::pow(2 * t, p) / 2 : 1 - std::pow(-2 * t + 2, p) / 2;
}
}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Makes both ends exact, which some formulas miss: InExpo at 0 would give 2^-10, about 0.001. It
  // also keeps the square roots and powers below within their domain.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return Power(t, 2, 0);
    case Ease::OutQuad: return Power(t, 2, 1);
    case Ease::InOutQuad: return Power(t, 2, 2);
    case Ease::InCubic: return Power(t, 3, 0);
    case Ease::OutCubic: return Power(t, 3, 1);
    case Ease::InOutCubic: return Power(t, 3, 2);
    case Ease::InQuart: return Power(t, 4, 0);
    case Ease::OutQuart: return Power(t, 4, 1);
    case Ease::InOutQuart: return Power(t, 4, 2);
    case Ease::InQuint: return Power(t, 5, 0);
    case Ease::OutQuint: return Power(t, 5, 1);
    case Ease::InOutQuint: return Power(t, 5, 2);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    // The sine has a period of 0.3 in t; the 10.75 shift puts it at -1 when t = 1, so the curve
    // arrives at exactly 1 there.
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      const float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
    }
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
    case Ease::InOutBack: {
      // The larger constant makes up for each half being drawn at half height, so the overshoot
      // stays near 10%.
      const float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    // In is Out played backwards and upside down; the InOut forms run both at double speed and
    // half height.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InFlash: return 1 - OutFlash(1 - t);
    case Ease::OutFlash: return OutFlash(t);
    case Ease::InOutFlash: return t < 0.5f ? (1 - OutFlash(1 - 2 * t)) / 2 : (1 + OutFlash(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace vindra
