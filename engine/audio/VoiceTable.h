// The voices of a back-end by handle: ids handed out in increasing order and never reused, so a
// stale handle can never reach a newer voice.
#pragma once

#include <cstdint>
#include <map>

#include "engine/audio/AudioBackend.h"

namespace vindra {

template <class Voice>
class VoiceTable {
 public:
  VoiceHandle Add(Voice voice) {
    const VoiceHandle handle{++_lastId};
    _voices.emplace(handle.id, std::move(voice));
    return handle;
  }
  Voice* Find(VoiceHandle handle) {
    const auto found = _voices.find(handle.id);
    return found != _voices.end() ? &found->second : nullptr;
  }
  const Voice* Find(VoiceHandle handle) const { return const_cast<VoiceTable*>(this)->Find(handle); }
  void Remove(VoiceHandle handle) { _voices.erase(handle.id); }
  // Visits voices oldest first; `visit(handle, voice)` returns true to remove that voice.
  template <class Visit>
  void RemoveIf(Visit&& visit) {
    for (auto it = _voices.begin(); it != _voices.end();)
      it = visit(VoiceHandle{it->first}, it->second) ? _voices.erase(it) : std::next(it);
  }
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (auto& [id, voice] : _voices) visit(VoiceHandle{id}, voice);
  }
  size_t Size() const { return _voices.size(); }

 private:
  uint32_t _lastId = 0;               // 2^32 plays before a wrap: not a concern for one run
  std::map<uint32_t, Voice> _voices;  // ordered by id, i.e. by age
};

}  // namespace vindra
