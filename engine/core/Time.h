// The frame clock: scaled and unscaled time, frame count and the fixed physics step.
#pragma once

#include <cstdint>

namespace vindra {

struct TimeState {
  double time = 0;           // scaled seconds since start
  double unscaledTime = 0;   // seconds since start, ignoring timeScale
  double fixedTime = 0;      // scaled time of the last fixed step
  float deltaTime = 0;       // scaled seconds of this frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 1.0f / 60.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch counts as at most this much scaled time
  // Fixed steps one frame may run; scaled time beyond them passes with no step, so that a frame
  // slowed by its steps cannot make the next one slower still.
  int maximumFixedStepsPerFrame = 8;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // Inside FixedUpdate these give the fixed step, as physics code expects.
  static float DeltaTime();
  static float Now();
  static float UnscaledDeltaTime();
  static float UnscaledNow();
  static double NowPrecise();
  static double UnscaledNowPrecise();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static int64_t FrameCount();
  static TimeState& State();
};

}  // namespace vindra
