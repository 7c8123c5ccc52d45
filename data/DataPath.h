// The preference key of the player's document and the paths of its records.
#pragma once

namespace vindra {

struct DataPath {
  static constexpr const char* DataKey = "DataPlayer";
  static constexpr const char* INFO = "info";
  static constexpr const char* AppInfor = "appinfor";
  static constexpr const char* INFOMusic = "info/musicnumber";
  static constexpr const char* INFOVibration = "info/vibrate";
  static constexpr const char* INFOIsFirstPlay = "info/isfirstplay";
};

}  // namespace vindra
