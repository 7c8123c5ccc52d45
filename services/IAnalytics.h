// The contract of an analytics provider; AnalyticsMgr offers the same operations and forwards
// each to every provider it holds.
#pragma once

#include <string>

namespace vindra {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Initilize() = 0;
  virtual void Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name, int value) = 0;
  // False when a service refused the event (the provider has logged why).
  virtual bool Analytics_SendEvent_JoinGroup(const std::string& group_id) = 0;
  virtual void Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) = 0;
  virtual void Analytics_SendEvent_LevelStart(const std::string& levelName) = 0;
  virtual void Analytics_SendEvent_LevelUp(const std::string& character, int level) = 0;
  virtual void Analytics_SendEvent_PostScore(int level, const std::string& character, int score) = 0;
  virtual void Analytics_SendEvent_SelectContent(const std::string& content_Type, const std::string& item_id) = 0;
  virtual void Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                        const std::string& virtual_currency_name, int value) = 0;
  virtual void Analytics_SendEvent_TutorialBegin() = 0;
  virtual void Analytics_SendEvent_TutorialComplete() = 0;
  virtual void Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) = 0;
  // `time`: minutes spent in the toy.
  virtual void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) = 0;
};

}  // namespace vindra
