// What the monkey watches for while it plays, frame by frame: an error line that the toy's
// allow-list does not expect, a pose that is not finite, an object count that keeps growing
// (within a visit of the toy, or on the home menu from one return to the next).
#pragma once

#include <cstdint>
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
  int PeakObjects() const { return _peakObjects; }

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
  std::vector<int> _visitCounts;  // sampled while the toy is open
  int _framesAtHome = 0;
  std::vector<int> _homeCounts;   // one a stay on the home menu, once it has settled
  int _peakObjects = 0;
  std::vector<MonkeyFault> _faults;
};

}  // namespace vindra
