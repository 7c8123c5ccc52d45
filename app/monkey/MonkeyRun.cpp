// Running the monkey.
#include "app/monkey/MonkeyRun.h"

#include <cstdio>

#include "app/AppSession.h"
#include "app/monkey/MonkeyPlayer.h"

namespace vindra {

namespace {

// Plays until `seconds` of play; false at the first fault.
bool Play(MonkeyWatch& watch, MonkeyPlayer& player, double seconds) {
  // Played seconds grow only with moves made in the open toy, so trips home lengthen the run
  // without counting towards the limit.
  while (player.PlayedSeconds() < seconds) {
    if (!player.PlayMove()) {
      watch.Fault(player.Problem());
      return false;
    }
    // A move can succeed although the watch noted a fault during it, so both are checked.
    if (!watch.Faults().empty()) return false;
  }
  return true;
}

MonkeyReport Report(AppSession& session, MonkeyWatch& watch, double playedSeconds) {
  watch.Finish();
  // The values fill MonkeyReport by position, so their order must match its fields.
  return {watch.Faults(),          playedSeconds,
          session.engine().time.frameCount, watch.Visits(),
          watch.ToysVisited(),     watch.PeakObjects(),
          watch.SettledObjects(),  watch.LastVisitObjects(),
          watch.LongestFrameSeconds()};
}

}  // namespace

MonkeyReport PlayToyAsMonkey(AppSession& session, const std::string& scene, uint64_t seed, double seconds) {
  MonkeyWatch watch(session);
  watch.SetToy(scene);
  session.Boot();
  MonkeyPlayer player(session, scene, seed);
  // The result can be dropped: when Play returns false, the fault is already in the watch.
  Play(watch, player, seconds);
  return Report(session, watch, player.PlayedSeconds());
}

MonkeyReport JourneyAsMonkey(AppSession& session, const std::vector<std::string>& scenes, uint64_t seed,
                             double secondsEach) {
  MonkeyWatch watch(session);
  session.Boot();
  double played = 0;
  for (size_t i = 0; i < scenes.size(); ++i) {
    watch.SetToy(scenes[i]);
    // Each toy starts its own random sequence: with seed 7, the third toy plays with 9, however
    // many draws the earlier ones took.
    MonkeyPlayer player(session, scenes[i], seed + i);
    const bool finished = Play(watch, player, secondsEach);
    // Added before the break, so that the time in a toy stopped by a fault still counts.
    played += player.PlayedSeconds();
    if (!finished) break;
    if (!player.GoHome()) {
      watch.Fault(player.Problem());
      break;
    }
  }
  return Report(session, watch, played);
}

std::string DescribeFaults(const MonkeyReport& report) {
  std::string text;
  for (const MonkeyFault& fault : report.faults) {
    // Holds only the time and the fixed words; scene and fault text are appended as strings, so
    // long ones are not cut.
    char at[64];
    std::snprintf(at, sizeof at, "%.2f s in ", fault.time);
    text += at + fault.scene + ": " + fault.what + "\n";
  }
  return text;
}

}  // namespace vindra
