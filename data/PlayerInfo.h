// The player's own flags and counters.
#pragma once

#include <memory>

#include "data/DataRecord.h"

namespace vindra {

// A new record is all false and 0, as a stored document without these members loads;
// CreateDefault gives the values of a first launch.
struct PlayerInfo : Record<PlayerInfo> {
  bool isfirstplay = false;  // until the first run that ends with a quit
  bool vibrate = false;      // haptics enabled
  bool sound = false;        // sound enabled
  bool israte = false;       // the user pressed the rate button
  double musicnumber = 0;    // kept; nothing reads it
  int seasonumber = 0;       // runs that ended with a quit

  static std::shared_ptr<PlayerInfo> CreateDefault();

  template <class S, class V>
  static void VisitFields(S& r, V&& visit) {
    visit("isfirstplay", r.isfirstplay);
    visit("vibrate", r.vibrate);
    visit("sound", r.sound);
    visit("israte", r.israte);
    visit("musicnumber", r.musicnumber);
    visit("seasonumber", r.seasonumber);
  }
};

}  // namespace vindra
