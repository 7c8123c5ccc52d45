// What the monkey watches for while it plays, frame by frame: an error line that the toy's
// allow-list does not expect, a pose that is not finite, an object count that keeps growing
// (within a visit of the toy, or on the home menu from one return to the next).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vindra {

class AppSession;

struct MonkeyFault {
  double time = 0;  // seconds of app time
  std::string scene;
  std::string what;
};

class MonkeyWatch {
 public:
  // Watches every frame the session's runner steps from now on.
  explicit MonkeyWatch(AppSession& session);
  ~MonkeyWatch();
  MonkeyWatch(const MonkeyWatch&) = delete;
  MonkeyWatch& operator=(const MonkeyWatch&) = delete;

  // The toy being played: its allow-list applies, and its visits are judged for growth.
  void SetToy(std::string scene);
  // A fault that the player found (a way back that failed).
  void Fault(std::string what);
  // Judges what is still open (the last visit, the log's last lines).
  void Finish();
  const std::vector<MonkeyFault>& Faults() const { return _faults; }
  int Visits() const { return _visits; }
  // The toys opened, in order, each once for a run of visits to it.
  const std::vector<std::string>& ToysVisited() const { return _toysVisited; }
  int PeakObjects() const { return _peakObjects; }
  // Objects once the first visit had settled, and at the last sample of a visit: their difference
  // is the drift a long soak reports.
  int SettledObjects() const { return _settledObjects.value_or(0); }
  int LastVisitObjects() const { return _lastVisitObjects; }
  // The longest real time between two frames stepped, the app's work and the watch's.
  double LongestFrameSeconds() const { return _longestFrame.count(); }

 private:
  void OnFrame();
  void CheckPoses();
  void CheckLog();
  void SampleObjects();
  void EndVisit();

  AppSession& _session;
  std::string _toy;
  size_t _logMark = 0;
  bool _posesBroken = false;
  bool _inVisit = false;
  int _visits = 0;
  std::vector<std::string> _toysVisited;
  std::vector<int> _visitCounts;  // sampled while the toy is open
  int _framesAtHome = 0;
  std::vector<int> _homeCounts;   // one a stay on the home menu, once it has settled
  int _peakObjects = 0;
  std::optional<int> _settledObjects;
  int _lastVisitObjects = 0;
  std::optional<std::chrono::steady_clock::time_point> _lastFrameAt;
  std::chrono::duration<double> _longestFrame{0};
  std::vector<MonkeyFault> _faults;
};

}  // namespace vindra
