// Durations of the shell's animations, in seconds. They are fixed in the app; a benchmark sets
// them to zero to measure the work alone.
#pragma once

namespace vindra {

struct ShellTimings {
  static inline float viewFade = 0.5f;       // a view's fade out or in
  static inline float dialogScale = 0.25f;   // a dialog's scale in or out
  static inline float firstLoadFill = 1.5f;  // the loading bar, first load of the run
  static inline float loadFill = 0.5f;       // the loading bar, every later load
};

}  // namespace vindra
