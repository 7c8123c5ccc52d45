// Watching the monkey's run for faults.
#include "app/monkey/MonkeyWatch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/AppSession.h"
#include "app/monkey/AllowedErrorLines.h"
#include "app/monkey/ObjectCountTrend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/headless/ObjectPaths.h"

namespace vindra {

namespace {

// Judges a run from a callback on the frames the session's runner steps: poses are checked each
// time, the log and the object count on every fifteenth frame. Counts taken while the toy is open
// form a visit, which is judged when the toy closes, another is set or the run finishes. Settled
// stays on the home menu feed a second series, judged as it grows. Both kinds of finding end in
// one capped list with the scene and time. SetToy has to come before the frames it should cover,
// since the allow-list and the visits go by the name it stores.
constexpr int kSampleFrames = 15;             // the log and the object count, four times a second
constexpr int kSamplesPerSecond = 60 / kSampleFrames;
constexpr size_t kVisitWarmUp = 5 * kSamplesPerSecond;          // fills what fills at once
constexpr size_t kJudgedVisitSamples = 10 * kSamplesPerSecond;  // at least this much after the warm-up
// A pool may take minutes to fill (the slicing toy keeps its newest 10 slices, a few a minute):
// a visit shorter than ten minutes counts as growing only when objects pile up faster than any
// pool fills. A longer one has a pool that is full by its last windows.
constexpr size_t kLongVisitSamples = 600 * kSamplesPerSecond;
constexpr int kLongVisitMinRise = 10;
constexpr int kShortVisitMinRise = 100;
constexpr int kHomeSettleFrames = 60;
constexpr int kHomeMinRise = 3;
constexpr size_t kMaxFaults = 20;

bool Finite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const quat& q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

int CountObjects(const GameObject& go) {
  int n = 1;
  for (const Transform* child : go.transform().Children()) n += CountObjects(child->gameObject());
  return n;
}

// The first object (parents before children) whose world pose is not finite.
const GameObject* FirstBrokenPose(const GameObject& go) {
  const Transform& t = go.transform();
  if (!Finite(t.Position()) || !Finite(t.Rotation()) || !Finite(t.LossyScale())) return &go;
  for (const Transform* child : t.Children())
    if (const GameObject* broken = FirstBrokenPose(child->gameObject())) return broken;
  return nullptr;
}

std::string Describe(const vec3& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

}  // namespace

// The log mark starts at what is already written, so lines from before the watch are not judged.
MonkeyWatch::MonkeyWatch(AppSession& session) : _session(session), _logMark(GlobalLog().Written()) {
  _session.Runner().OnFrameStepped([this] { OnFrame(); });
}

// The runner's callback holds `this`, so it is replaced by an empty one here; the session must
// outlive the watch.
MonkeyWatch::~MonkeyWatch() { _session.Runner().OnFrameStepped({}); }

void MonkeyWatch::SetToy(std::string scene) {
  // Judged before the name changes, because EndVisit puts `_toy` in its message.
  if (_inVisit) EndVisit();
  _toy = std::move(scene);
}

void MonkeyWatch::Fault(std::string what) {
  if (_faults.size() >= kMaxFaults) return;
  Engine& engine = _session.engine();
  _faults.push_back({engine.time.unscaledTime, engine.scenes.ActiveScene().Name(), std::move(what)});
}

void MonkeyWatch::OnFrame() {
  const auto now = std::chrono::steady_clock::now();
  // The first frame has nothing to measure from and only sets the mark.
  if (_lastFrameAt) _longestFrame = std::max<std::chrono::duration<double>>(_longestFrame, now - *_lastFrameAt);
  _lastFrameAt = now;
  CheckPoses();
  if (_session.engine().time.frameCount % kSampleFrames != 0) return;
  CheckLog();
  SampleObjects();
}

void MonkeyWatch::CheckPoses() {
  SceneManager& scenes = _session.engine().scenes;
  for (Scene* scene : scenes.LoadedScenes())
    for (const GameObject* root : scene->RootObjects())
      if (const GameObject* broken = FirstBrokenPose(*root)) {
        const Transform& t = broken->transform();
        // Reported once: a broken parent breaks its children on every frame that follows.
        if (_posesBroken) return;
        _posesBroken = true;
        return Fault("pose not finite: " + PathOf(*broken, scenes) + " position " + Describe(t.Position()) +
                     " scale " + Describe(t.LossyScale()));
      }
}

void MonkeyWatch::CheckLog() {
  std::vector<LogLine> lines = GlobalLog().LinesSince(_logMark);
  _logMark = GlobalLog().Written();
  for (const LogLine& line : lines)
    if (line.level == LogLevel::Error && !IsAllowedErrorLine(_toy, line.text)) {
      Fault("error line: " + line.text);
      _faults.back().time = line.time;
    }
}

void MonkeyWatch::SampleObjects() {
  SceneManager& scenes = _session.engine().scenes;
  int count = 0;
  for (Scene* scene : scenes.LoadedScenes())
    for (const GameObject* root : scene->RootObjects()) count += CountObjects(*root);
  _peakObjects = std::max(_peakObjects, count);

  const bool toyOpen = scenes.ActiveScene().Name() == _toy && !_session.ShellIsLoading();
  if (toyOpen && !_inVisit) {
    _inVisit = true;
    ++_visits;
    // Opening A, A, B, A records A, B, A, while `_visits` counts four.
    if (_toysVisited.empty() || _toysVisited.back() != _toy) _toysVisited.push_back(_toy);
    _visitCounts.clear();
  } else if (!toyOpen && _inVisit) {
    EndVisit();
  }
  if (toyOpen) {
    _visitCounts.push_back(count);
    _lastVisitObjects = count;
    // Tested after the push, so this is the 21st sample, index 20, the same one EndVisit quotes as
    // the count after the warm-up. It is set once for the whole run, by the first visit that lasts
    // this long.
    if (!_settledObjects && _visitCounts.size() > kVisitWarmUp) _settledObjects = count;
  }

  _framesAtHome = _session.HomeMenuReady() ? _framesAtHome + kSampleFrames : 0;
  // The counter climbs by 15 and so equals 60 once a stay, at the fourth ready sample in a row. A
  // settle time that is not a multiple of kSampleFrames would never match.
  if (_framesAtHome != kHomeSettleFrames) return;
  _homeCounts.push_back(count);
  // The first stay is warm-up and four windows need a sample each, so the fifth stay is the
  // earliest that can fault: 50, 52, 53, 54, 55 has medians 52 to 55, a rise of 3.
  if (KeepsGrowing(_homeCounts, 1, kHomeMinRise))
    Fault("object count on the home menu keeps growing: " + std::to_string(_homeCounts.front()) + " at first, " +
          std::to_string(count) + " at stay " + std::to_string(_homeCounts.size()));
}

void MonkeyWatch::EndVisit() {
  _inVisit = false;
  // The inner minimum keeps the unsigned subtraction from wrapping when a visit ends during the
  // warm-up: 12 samples leave 0 and 50 leave 30, both too few to judge.
  const size_t judged = _visitCounts.size() - std::min(_visitCounts.size(), kVisitWarmUp);
  if (judged < kJudgedVisitSamples) return;
  const int minRise = judged >= kLongVisitSamples ? kLongVisitMinRise : kShortVisitMinRise;
  if (!KeepsGrowing(_visitCounts, kVisitWarmUp, minRise)) return;
  const size_t seconds = _visitCounts.size() / kSamplesPerSecond;
  Fault("object count keeps growing while " + _toy + " is played: " + std::to_string(_visitCounts[kVisitWarmUp]) +
        " after the warm-up, " + std::to_string(_visitCounts.back()) + " after " + std::to_string(seconds) + " s");
}

void MonkeyWatch::Finish() {
  // Lines logged since the last sampled frame would otherwise go unread.
  CheckLog();
  if (_inVisit) EndVisit();
}

}  // namespace vindra
