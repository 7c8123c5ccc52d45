// Handing out and taking back touch ids.
#include "engine/input/FingerIds.h"

#include <algorithm>

namespace vindra {

// Keeps a list of pressed fingers with their ids, and a flag for the mouse, which competes with
// them for id 0: whichever takes it first blocks the other until it lets go. A second press of a
// key that is still down changes nothing.
std::optional<int> FingerIds::Press(FingerKey key) {
  if (Find(key)) return std::nullopt;
  const int id = FreeId();
  _fingers.push_back({key, id});
  return id;
}

std::optional<int> FingerIds::Find(FingerKey key) const {
  auto it = std::find_if(_fingers.begin(), _fingers.end(), [&key](const Finger& f) { return f.key == key; });
  if (it == _fingers.end()) return std::nullopt;
  return it->id;
}

void FingerIds::Release(FingerKey key) {
  std::erase_if(_fingers, [&key](const Finger& f) { return f.key == key; });
}

bool FingerIds::PressMouse() {
  if (InUse(0)) return false;
  _mouseHeld = true;
  return true;
}

bool FingerIds::ReleaseMouse() {
  if (!_mouseHeld) return false;
  _mouseHeld = false;
  return true;
}

bool FingerIds::InUse(int id) const {
  if (id == 0 && _mouseHeld) return true;
  return std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; });
}

int FingerIds::FreeId() const {
  // Id 0 needs an empty list, not just a free 0: with fingers 0 and 1 down, lifting 0 makes the
  // next press 2.
  if (_fingers.empty() && !InUse(0)) return 0;
  int id = 1;
  while (InUse(id)) ++id;
  return id;
}

}  // namespace vindra
