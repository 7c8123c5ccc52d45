// The fingers' drumming and the hand's sway.
#include "toys/Game_60/FingerDrum.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace vindra {

namespace {
// Each joint bends a little more than the one before it, as real fingers curl.
constexpr float kJointShare[] = {0.7f, 1.0f, 0.8f};
}  // namespace

float FingerDrum::Tap(float beats, float phase, float share) {
  // Position within the finger's own beat, always wrapped to 0..1 because floor rounds down even
  // for negatives: beats 0 with phase 0.62 gives 0.38.
  const float x = beats - phase - std::floor(beats - phase);
  // A zero share leaves here, before the division below.
  if (!(share > 0) || x >= share) return 0;
  // Squaring the sine makes the tap start and end with no jerk; x 0.16 of share 0.32 is the peak,
  // 1.
  const float s = std::sin(Math::Pi * x / share);
  return s * s;
}

void FingerDrum::Update() {
  _beats += Time::DeltaTime() * beatsPerSecond;
  for (const Finger& finger : fingers) {
    const float curl = restCurl + tapCurl * Tap(_beats, finger.phase, tapShare);
    // Empty references are skipped, and joints past the third reuse its share, 0.8.
    for (size_t k = 0; k < finger.joints.size(); ++k)
      if (GameObject* joint = finger.joints[k].Get())
        joint->transform().SetLocalEulerAngles({-curl * kJointShare[std::min<size_t>(k, 2)], 0, 0});
  }
  // At a constant tempo this is elapsed seconds, so the sway's pace does not depend on
  // beatsPerSecond.
  const float t = _beats / beatsPerSecond;
  transform().SetLocalEulerAngles({0, swayDegrees * 1.4f * std::sin(0.31f * t), swayDegrees * std::sin(0.47f * t)});
}

void FingerDrum::DescribeFields(FieldWriter& w) const {
  std::vector<float> phases;
  std::vector<Ref<GameObject>> joints;
  for (const Finger& finger : fingers) {
    phases.push_back(finger.phase);
    joints.insert(joints.end(), finger.joints.begin(), finger.joints.end());
  }
  w.Show("fingers.phase", phases);
  w.Show("fingers.joints", joints);
  w("beatsPerSecond", beatsPerSecond);
  w("restCurl", restCurl);
  w("tapCurl", tapCurl);
  w("tapShare", tapShare);
  w("swayDegrees", swayDegrees);
  w.State("_beats", _beats);
}

}  // namespace vindra
