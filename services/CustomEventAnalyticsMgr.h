// The analytics provider that sends each event as a custom event, with names of our own.
#pragma once

#include <vector>

#include "platform/AnalyticsServices.h"
#include "services/IAnalytics.h"

namespace vindra {

// Implements the analytics interface on top of a custom-event service. The event methods build
// their parameters and meet in Send, the single place that calls the service. The service is held
// by reference and not owned, so it must outlive this object.
class CustomEventAnalyticsMgr : public IAnalytics {
 public:
  // Uses the running engine's custom-event service.
  CustomEventAnalyticsMgr();

  // Nothing is left to start: the constructor has already bound the service, so events can be sent
  // as soon as the object exists.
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
  void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) override;

 private:
  void Send(const char* event, std::vector<AnalyticsParameter> parameters) {
    _service.CustomEvent(event, std::move(parameters));
  }

  // A reference cannot be rebound, so a provider keeps the service it was built with for its whole
  // life.
  CustomEventService& _service;
};

}  // namespace vindra
