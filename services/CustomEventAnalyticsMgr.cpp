// The custom provider's event and parameter names.
#include "services/CustomEventAnalyticsMgr.h"

#include "platform/AnalyticsSystem.h"

namespace vindra {

// Turns analytics calls into custom events under the names spelled out here. Each event method
// builds a list of name and value pairs and gives it to Send, which passes it to the custom-event
// service fetched once, at construction. The spellings, with their mix of underscores and joined
// words, are what the service receives, so changing one changes the reported data.
CustomEventAnalyticsMgr::CustomEventAnalyticsMgr() : _service(AnalyticsSystem::Get().Custom()) {}

void CustomEventAnalyticsMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name, int value) {
  // The braces widen the int to 64 bits and would reject a narrowing conversion at compile time.
  Send("EarnVirtualCurrency", {{"VirtualCurrencyName", virtual_Currency_Name}, {"Currency", int64_t{value}}});
}

bool CustomEventAnalyticsMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
  Send("JoinGroup", {{"GroupId", group_id}});
  // Send returns no result, so this is true for each call and cannot turn the combined answer in
  // AnalyticsMgr to false.
  return true;
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) {
  Send("LevelEnd", {{"LevelName", levelName}, {"Success", success}});
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
  Send("LevelStart", {{"LevelName", levelName}});
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
  Send("LevelUp", {{"Character", character}, {"Level", int64_t{level}}});
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_PostScore(int level, const std::string& character, int score) {
  Send("PostScore", {{"Level", int64_t{level}}, {"Character", character}, {"Score", int64_t{score}}});
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type, const std::string& item_id) {
  Send("SelectContent", {{"Content_Type", content_Type}, {"Items_Id", item_id}});
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                                       const std::string& virtual_currency_name, int value) {
  Send("SpendVirtualCurrency",
       {{"Item_Name", item_name}, {"VirtualCurrencyName", virtual_currency_name}, {"Currency", int64_t{value}}});
}

// The empty list means the event's name is all that is reported.
void CustomEventAnalyticsMgr::Analytics_SendEvent_TutorialBegin() { Send("TutorialBegin", {}); }

void CustomEventAnalyticsMgr::Analytics_SendEvent_TutorialComplete() { Send("TutorialComplete", {}); }

void CustomEventAnalyticsMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
  Send("UnlockAchievement", {{"Achievement_Id", achievement_id}});
}

void CustomEventAnalyticsMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
  // Widening float to double keeps the value exactly: 12.5 stays 12.5.
  Send("Level_End", {{"Level_Name", levelName}, {"TimePlay", double{time}}});
}

}  // namespace vindra
