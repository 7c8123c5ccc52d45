// The daily reminder: making one schedules a notification on a fresh "daily_notify" channel,
// at a random evening hour of today, repeating every day, with one of six texts.
#pragma once

#include <array>
#include <ctime>
#include <map>
#include <string>

namespace vindra {

struct ContentNotification {
  std::string id;
  std::string title;
  std::string subtitle;  // never set
  std::string content;
  bool isRepeat = false;
  int time_hours = 0;
  int time_minutes = 0;
  int time_seconds = 0;
  std::tm timePushAndroid{};  // local date and time of the first delivery
  long intervalTime = 0;      // seconds between deliveries
};

class NotificationMgr {
 public:
  static constexpr std::array<const char*, 6> Content = {
      "Time to relax with Vindra!!!",        "Relax with attractive Vindra!", "Many Vindra is waiting for you!",
      "Time to relax & twitch your finger!", "Antistress with new fidget!",   "Balance your mood with Vindra!"};

  NotificationMgr();

  void LoadContentNotify();
  void SendNotify(const std::string& id_notify);
  void RegisterAndroidNorification(const std::string& idChannel);
  const std::map<std::string, ContentNotification>& Entries() const { return listnotifies; }

 private:
  std::map<std::string, ContentNotification> listnotifies;
};

}  // namespace vindra
