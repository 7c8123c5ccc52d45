// Seeded random play of the app, one toy or every toy in turn, watched for faults; what the
// monkey test and `vindra --monkey` run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/monkey/MonkeyWatch.h"

namespace vindra {

class AppSession;

struct MonkeyReport {
  std::vector<MonkeyFault> faults;  // empty: no fault
  double playedSeconds = 0;         // simulated seconds of play in the toys
  int64_t frames = 0;
  int visits = 0;                   // times a toy was opened
  std::vector<std::string> toysVisited;  // in order, each once for a run of visits to it
  int peakObjects = 0;
  int settledObjects = 0;     // once the first visit had settled
  int lastVisitObjects = 0;   // at the end of the last visit
  double longestFrameSeconds = 0;  // real time
};

// Boots the session, opens `scene` from its home card and plays it for `seconds` of simulated
// time, going home and coming back now and then. Stops at the first fault.
MonkeyReport PlayToyAsMonkey(AppSession& session, const std::string& scene, uint64_t seed, double seconds);
// Boots the session and plays every toy of `scenes` in turn for `secondsEach`: opened from its
// home card, left with the overlay's home button. Stops at the first fault.
MonkeyReport JourneyAsMonkey(AppSession& session, const std::vector<std::string>& scenes, uint64_t seed,
                             double secondsEach);

// One line a fault: "12.35 s in Game_63: error line: ...".
std::string DescribeFaults(const MonkeyReport& report);

}  // namespace vindra
