// Choosing the providers and fanning events out to them.
#include "services/AnalyticsMgr.h"

#include "engine/core/Log.h"
#include "platform/AnalyticsSystem.h"
#include "services/CustomEventAnalyticsMgr.h"
#include "services/StandardEventAnalyticsMgr.h"

namespace vindra {

// Picks the analytics providers by the configured type and passes each event on to them. Initilize
// fills `dicAnalytics` first and then starts the providers in the order they were added; an
// unknown type adds none. The sending methods loop over that list through ForEachProvider, which
// calls the lambda before it returns, so the lambdas may capture their arguments by reference.
// With an empty list a send does nothing.
void AnalyticsMgr::Initilize() {
  switch (_currentType) {
    case AnalyticsType::StandardEvents:
      CheckStandardServiceDependencies();
      Add(0, std::make_unique<StandardEventAnalyticsMgr>());
      break;
    case AnalyticsType::CustomEvents:
      Add(0, std::make_unique<CustomEventAnalyticsMgr>());
      break;
    case AnalyticsType::All:
      Add(0, std::make_unique<CustomEventAnalyticsMgr>());
      Add(1, std::make_unique<StandardEventAnalyticsMgr>());
      break;
    default:
      return;
  }
  ForEachProvider([](IAnalytics& p) { p.Initilize(); });
}

// Appends without looking for an equal key, and sending ignores the key, so running Initilize
// twice would add the providers again and send each event twice.
void AnalyticsMgr::Add(int key, std::unique_ptr<IAnalytics> provider) { dicAnalytics.emplace_back(key, std::move(provider)); }

void AnalyticsMgr::CheckStandardServiceDependencies() {
  StandardEventService& service = AnalyticsSystem::Get().Standard();
  // The answer may come after this manager is gone, so the callback carries a handle and tests it
  // before writing `app`. The service is captured by reference and must outlive the check.
  Ref<AnalyticsMgr> self(this);
  service.CheckAndFixDependenciesAsync([self, &service](StandardEventService::DependencyStatus status) {
    if (!self) return;
    if (status == StandardEventService::DependencyStatus::Available)
      self->app = &service;
    else
      Debug::LogError(std::string("Could not resolve all analytics dependencies: ") + DependencyStatusName(status));
  });
}

void AnalyticsMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name, int value) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_EarnVirtualCurrency(virtual_Currency_Name, value); });
}

bool AnalyticsMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
  bool sent = true;
  // The provider call stands to the left of `&& sent`, so a false from one provider does not keep
  // the next from getting the event. The result is false if at least one returned false, and true
  // for an empty list.
  ForEachProvider([&](IAnalytics& p) { sent = p.Analytics_SendEvent_JoinGroup(group_id) && sent; });
  return sent;
}

void AnalyticsMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_LevelEnd(levelName, success); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_LevelStart(levelName); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_LevelUp(character, level); });
}

// Level and score are both int, so swapping them still compiles; the order here is level,
// character, score.
void AnalyticsMgr::Analytics_SendEvent_PostScore(int level, const std::string& character, int score) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_PostScore(level, character, score); });
}

void AnalyticsMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type, const std::string& item_id) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_SelectContent(content_Type, item_id); });
}

void AnalyticsMgr::Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                            const std::string& virtual_currency_name, int value) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_SpendVirtualCurrency(item_name, virtual_currency_name, value); });
}

void AnalyticsMgr::Analytics_SendEvent_TutorialBegin() {
  ForEachProvider([](IAnalytics& p) { p.Analytics_SendEvent_TutorialBegin(); });
}

void AnalyticsMgr::Analytics_SendEvent_TutorialComplete() {
  ForEachProvider([](IAnalytics& p) { p.Analytics_SendEvent_TutorialComplete(); });
}

void AnalyticsMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_UnlockAchievement(achievement_id); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
  ForEachProvider([&](IAnalytics& p) { p.Analytics_SendEvent_LevelTimePlay(levelName, time); });
}

void AnalyticsMgr::DescribeFields(FieldWriter& w) const {
  static constexpr const char* kTypeNames[] = {"StandardEvents", "CustomEvents", "All"};
  int type = static_cast<int>(_currentType);
  // The range test guards the name table: a value of 3, for instance, writes an empty text instead
  // of reading past the end.
  w.Show("_currentType", type >= 0 && type < 3 ? kTypeNames[type] : "");
  w.Show("dicAnalytics", static_cast<int>(dicAnalytics.size()));
  w.Show("app", app != nullptr);
}

}  // namespace vindra
