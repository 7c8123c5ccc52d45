// Ease curves for tweens: t in 0..1 to eased progress (0 at 0, 1 at 1; some overshoot between).
#pragma once

namespace vindra {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // Flicks past the end (Out), winds up behind the start (In), or both (InOut), and settles
  // with a fading wobble: a spring let go.
  InFlash, OutFlash, InOutFlash,
};

// The ease a tween has unless it asks for another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float t);

}  // namespace vindra
