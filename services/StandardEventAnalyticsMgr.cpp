// The standard provider's events, in the parameter order of the predefined-event table.
#include "services/StandardEventAnalyticsMgr.h"

#include "engine/core/Log.h"
#include "platform/AnalyticsSystem.h"
#include "services/DecimalFormat.h"

namespace vindra {

// Turns each analytics call into one predefined event with a list of values for the standard-event
// service. The values carry no names, so their order alone tells the service what each one means,
// and it need not match the order of the method's arguments. Events go through Send, which ignores
// the service's answer, except join-group, which calls the service itself to report a refusal. The
// service is held by reference and must outlive this object.
StandardEventAnalyticsMgr::StandardEventAnalyticsMgr() : _service(AnalyticsSystem::Get().Standard()) {}

void StandardEventAnalyticsMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                                        int value) {
  // The braces widen int to int64_t explicitly; they would reject a conversion that could lose
  // digits.
  Send(PredefinedEvent::EarnVirtualCurrency, {virtual_Currency_Name, int64_t{value}});
}

bool StandardEventAnalyticsMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
  // LogEvent returns the reason for a refusal, or an empty optional when it accepts, hence the
  // negated result.
  std::optional<std::string> refused = _service.LogEvent(PredefinedEvent::JoinGroup, {group_id});
  if (refused) Debug::LogError(*refused);
  return !refused;
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) {
  Send(PredefinedEvent::LevelEnd, {levelName, success});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
  Send(PredefinedEvent::LevelStart, {levelName});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
  Send(PredefinedEvent::LevelUp, {character, int64_t{level}});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_PostScore(int level, const std::string& character, int score) {
  // The score goes first and the level last, the reverse of the arguments: level 3, "cat", score
  // 50 is sent as 50, "cat", 3.
  Send(PredefinedEvent::PostScore, {int64_t{score}, character, int64_t{level}});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                                                  const std::string& item_id) {
  Send(PredefinedEvent::SelectContent, {content_Type, item_id});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                                         const std::string& virtual_currency_name,
                                                                         int value) {
  Send(PredefinedEvent::SpendVirtualCurrency, {item_name, virtual_currency_name, int64_t{value}});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_TutorialBegin() { Send(PredefinedEvent::TutorialBegin, {}); }

void StandardEventAnalyticsMgr::Analytics_SendEvent_TutorialComplete() { Send(PredefinedEvent::TutorialComplete, {}); }

void StandardEventAnalyticsMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
  Send(PredefinedEvent::UnlockAchievement, {achievement_id});
}

void StandardEventAnalyticsMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
  // Shares LevelEnd with Analytics_SendEvent_LevelEnd; only the second value differs, a success
  // text there and minutes here, so 0.25 is sent as "0.3".
  Send(PredefinedEvent::LevelEnd, {levelName, FormatOneDecimal(time)});
}

}  // namespace vindra
