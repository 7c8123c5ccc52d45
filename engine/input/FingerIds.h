// Engine touch ids for the fingers and the mouse a window back-end reports: the first finger down
// is the primary pointer (id 0) unless the mouse holds it; later fingers take the lowest free id
// from 1, so a lifted primary finger is not replaced mid-gesture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vindra {

// How the platform names a finger: its touch device and its number there.
struct FingerKey {
  int64_t device = 0;
  int64_t finger = 0;
  bool operator==(const FingerKey&) const = default;
};

class FingerIds {
 public:
  // The id for a finger that has just gone down; none when that finger is down already.
  std::optional<int> Press(FingerKey key);
  // The id of a finger that is down; none for one that is not.
  std::optional<int> Find(FingerKey key) const;
  void Release(FingerKey key);
  // The left button takes id 0; false when it is held already or a finger has id 0.
  bool PressMouse();
  // False when the button was not held.
  bool ReleaseMouse();
  bool MouseHeld() const { return _mouseHeld; }

 private:
  struct Finger {
    FingerKey key;
    int id = 0;
  };
  bool InUse(int id) const;
  int FreeId() const;

  std::vector<Finger> _fingers;
  bool _mouseHeld = false;
};

}  // namespace vindra
