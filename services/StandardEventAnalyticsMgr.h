// The analytics provider that maps each event onto a predefined event of the standard-event
// service.
#pragma once

#include <vector>

#include "platform/AnalyticsServices.h"
#include "services/IAnalytics.h"

namespace vindra {

class StandardEventAnalyticsMgr : public IAnalytics {
 public:
  // Uses the running engine's standard-event service.
  StandardEventAnalyticsMgr();

  void Initilize() override {}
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
  // The level-end event, with the minutes as text of one decimal digit for its outcome.
  void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) override;

 private:
  // Delivery is the service's concern: a refusal is dropped here (only the join-group event
  // reports it).
  void Send(PredefinedEvent event, std::vector<AnalyticsValue> values) { _service.LogEvent(event, std::move(values)); }

  StandardEventService& _service;
};

}  // namespace vindra
