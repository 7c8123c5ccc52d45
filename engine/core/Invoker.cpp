// Runs delayed calls by name.
#include "engine/core/Invoker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace vindra {

void InvokeScheduler::Add(Component& owner, std::string_view name, float delay, float repeatRate) {
  // A negative delay counts as zero, so the call is due at the current time.
  double due = Engine::Get().time.time + std::max(0.0f, delay);
  // A repeat rate of zero would call forever within one frame.
  float rate = repeatRate < 0 ? -1.0f : std::max(repeatRate, 1e-4f);
  _entries.push_back({Ref<Component>(&owner), &owner, std::string(name), due, rate, _nextSequence++, false});
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view name) {
  // Entries are only marked, not erased, because Tick may be running and holds indices into the
  // list. The owner is matched by address and never followed.
  for (Entry& e : _entries)
    if (e.key == owner && (name.empty() || e.name == name)) e.done = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner, std::string_view name) const {
  // The last test leaves out entries whose owner is gone, even if their stored address equals
  // `owner`.
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return !e.done && e.key == owner && e.name == name && e.owner; });
}

void InvokeScheduler::Tick(double now) {
  // Handlers may add entries (appended, so earlier indices stay valid) or cancel them.
  std::vector<size_t> due;
  // Collected before any call, so an entry added by a handler waits for the next Tick even with
  // zero delay.
  for (size_t i = 0; i < _entries.size(); ++i)
    if (!_entries[i].done && _entries[i].due <= now) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    const Entry &ea = _entries[a], &eb = _entries[b];
    // Calls due at the same time run in the order they were added.
    return ea.due != eb.due ? ea.due < eb.due : ea.sequence < eb.sequence;
  });
  for (size_t index : due) {
    Entry& entry = _entries[index];
    Component* owner = entry.owner.Get();
    // An earlier handler in this same pass may have cancelled this entry.
    if (entry.done) continue;
    if (!owner || owner->IsDestroyRequested()) {
      entry.done = true;
      continue;
    }
    std::string name = entry.name;
    // The entry is updated before the call, since a handler that adds entries can reallocate the
    // list and leave `entry` dangling.
    if (entry.repeatRate < 0)
      entry.done = true;
    else
      entry.due += entry.repeatRate;
    if (const MessageTable* table = owner->Messages())
      if (const MessageTable::Handler* handler = table->Find(name)) (*handler)(*owner, {});
  }
  // Erasing waits until the loop is over, as it would shift the collected indices.
  std::erase_if(_entries, [](const Entry& e) { return e.done || !e.owner; });
}

}  // namespace vindra
