// Reports usage events: each event goes to every analytics provider, in the order they were added.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/SceneSingleton.h"
#include "platform/AnalyticsServices.h"
#include "services/IAnalytics.h"

namespace vindra {

class AnalyticsMgr : public SceneSingleton<AnalyticsMgr>, public IAnalytics {
 public:
  enum class AnalyticsType { StandardEvents = 0, CustomEvents = 1, All = 2 };

  AnalyticsType _currentType = AnalyticsType::CustomEvents;  // configured; the boot scene uses All

  // Adds the providers of `_currentType` (called once). Events sent before are dropped.
  void Initilize() override;

  void Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name, int value) override;
  bool Analytics_SendEvent_JoinGroup(const std::string& group_id) override;
  void Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) override;
  void Analytics_SendEvent_LevelStart(const std::string& levelName) override;
  void Analytics_SendEvent_LevelUp(const std::string& character, int level) override;
  void Analytics_SendEvent_PostScore(int level, const std::string& character, int score) override;
  void Analytics_SendEvent_SelectContent(const std::string& content_Type, const std::string& item_id) override;
  void Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name, const std::string& virtual_currency_name,
                                                int value) override;
  void Analytics_SendEvent_TutorialBegin() override;
  void Analytics_SendEvent_TutorialComplete() override;
  void Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) override;
  void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) override;

  // The standard-event service, once its dependency check has reported it available.
  StandardEventService* App() const { return app; }
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Add(int key, std::unique_ptr<IAnalytics> provider);
  void CheckStandardServiceDependencies();
  template <class F>
  void ForEachProvider(F&& send) {
    for (auto& [key, provider] : dicAnalytics) send(*provider);
  }

  std::vector<std::pair<int, std::unique_ptr<IAnalytics>>> dicAnalytics;  // in insertion order
  StandardEventService* app = nullptr;
};

}  // namespace vindra
