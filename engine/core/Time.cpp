// Static access to the running engine's clock.
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace vindra {

// All reads and writes go to the clock of the current engine, or to a fallback clock when there is
// none. Within a fixed step, DeltaTime and Now switch to the fixed values.
TimeState& Time::State() {
  static TimeState idle;  // for code running with no engine (pure unit tests)
  Engine* engine = Engine::Current();
  return engine ? engine->time : idle;
}

float Time::DeltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::Now() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::UnscaledNow() { return static_cast<float>(State().unscaledTime); }
// Stays on the frame's time even within a fixed step, unlike Now.
double Time::NowPrecise() { return State().time; }
double Time::UnscaledNowPrecise() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
// A step of 0 or less becomes 0.0001, so it stays positive.
void Time::SetFixedDeltaTime(float step) { State().fixedDeltaTime = std::max(1e-4f, step); }
int64_t Time::FrameCount() { return State().frameCount; }

}  // namespace vindra
