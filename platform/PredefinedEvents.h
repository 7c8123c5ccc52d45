// The predefined events of the standard-event service and their parameter identifiers: the one
// table that fixes these names.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vindra {

// Ties each predefined event to its identifier and parameter names through one compile-time table,
// where the row number is the enumerator's value. NamesOf turns an event into its row by a plain
// cast and index, and a static_assert proves the row order during compilation. A new event needs
// an enumerator, a row at the same position and a larger array size.
enum class PredefinedEvent {
  EarnVirtualCurrency,
  JoinGroup,
  LevelEnd,
  LevelStart,
  LevelUp,
  PostScore,
  SelectContent,
  SpendVirtualCurrency,
  TutorialBegin,
  TutorialComplete,
  UnlockAchievement,
};

struct PredefinedEventNames {
  PredefinedEvent event;
  std::string_view id;
  std::array<std::string_view, 3> parameters;  // in the order callers pass the values
  // Slots past this count hold empty names, so readers must stop here: JoinGroup fills one of its
  // three.
  size_t parameterCount;
};

inline constexpr std::array<PredefinedEventNames, 11> kPredefinedEvents = {{
    {PredefinedEvent::EarnVirtualCurrency, "currency_earned", {"currency_name", "amount"}, 2},
    {PredefinedEvent::JoinGroup, "group_joined", {"group_ref"}, 1},
    {PredefinedEvent::LevelEnd, "level_finished", {"level_title", "outcome"}, 2},
    {PredefinedEvent::LevelStart, "level_started", {"level_title"}, 1},
    {PredefinedEvent::LevelUp, "level_raised", {"hero", "level_number"}, 2},
    {PredefinedEvent::PostScore, "score_posted", {"points", "hero", "level_number"}, 3},
    {PredefinedEvent::SelectContent, "content_chosen", {"content_kind", "content_ref"}, 2},
    {PredefinedEvent::SpendVirtualCurrency, "currency_spent", {"item_title", "currency_name", "amount"}, 3},
    {PredefinedEvent::TutorialBegin, "tutorial_started", {}, 0},
    {PredefinedEvent::TutorialComplete, "tutorial_finished", {}, 0},
    {PredefinedEvent::UnlockAchievement, "achievement_unlocked", {"achievement_ref"}, 1},
}};

constexpr bool TableFollowsTheEnum() {
  // Swapping the first two rows puts event 1 at index 0 and fails. A missing last row is
  // zero-filled, so event 0 at index 10 fails too.
  for (size_t i = 0; i < kPredefinedEvents.size(); ++i)
    if (static_cast<size_t>(kPredefinedEvents[i].event) != i) return false;
  return true;
}
static_assert(TableFollowsTheEnum(), "kPredefinedEvents is indexed by PredefinedEvent");

constexpr const PredefinedEventNames& NamesOf(PredefinedEvent event) { return kPredefinedEvents[static_cast<size_t>(event)]; }

}  // namespace vindra
