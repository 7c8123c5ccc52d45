// Scheduling the daily reminder.
#include "core/NotificationMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "platform/AppSettings.h"
#include "platform/LocalNotifications.h"

namespace vindra {

namespace {
// Constructing the manager builds the reminder entry, recreates its channel and schedules it, in
// that order. The entry is stored under the same id that names the channel, and scheduling looks
// it up there, so it has to be built first. Without a notification service the last two steps do
// nothing, but the entry is still stored.
constexpr const char* kDailyId = "daily_notify";
constexpr long kOneDay = 24 * 60 * 60;
}  // namespace

NotificationMgr::NotificationMgr() {
  LoadContentNotify();
  RegisterAndroidNorification(kDailyId);
  SendNotify(kDailyId);
}

void NotificationMgr::LoadContentNotify() {
  ContentNotification n;
  n.id = kDailyId;
  n.title = AppSettings::Current().displayName;
  n.content = Content[static_cast<size_t>(Random::Range(0, static_cast<int>(Content.size())))];
  n.isRepeat = true;
  n.time_hours = Random::Range(18, 22);  // 18..21
  // Takes today's date and replaces only the time of day: with time_hours 19 the first delivery is
  // today at 19:00:00.
  n.timePushAndroid = Application::LocalNow();
  n.timePushAndroid.tm_hour = n.time_hours;
  n.timePushAndroid.tm_min = n.time_minutes;
  n.timePushAndroid.tm_sec = n.time_seconds;
  n.intervalTime = kOneDay;
  // Storing by id overwrites, so a repeated call replaces the entry with newly drawn text and
  // hour.
  listnotifies[n.id] = n;
}

void NotificationMgr::RegisterAndroidNorification(const std::string& idChannel) {
  LocalNotifications* notifications = LocalNotifications::Find();
  if (!notifications) return;
  notifications->DeleteChannel(idChannel);
  notifications->RegisterChannel({idChannel, 4, "", ""});
}

void NotificationMgr::SendNotify(const std::string& id_notify) {
  LocalNotifications* notifications = LocalNotifications::Find();
  auto it = listnotifies.find(id_notify);
  if (!notifications || it == listnotifies.end()) return;
  const ContentNotification& n = it->second;
  notifications->Schedule({id_notify, n.title, n.content, "icon_0", "icon_1", n.timePushAndroid, n.intervalTime});
}

}  // namespace vindra
