// The notification schedule and its file.
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/JsonText.h"

namespace vindra {

using Json = nlohmann::ordered_json;

namespace {

// The channels and scheduled entries live in memory, read from notifications.json by the
// constructor. Each change to them ends in Save, which rewrites the whole file, so the file
// follows the lists. DescribeFile reads the file by itself and needs no running engine. Fire times
// are stored as local time text without a zone.
std::string FormatLocalTime(const std::tm& t) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &t);
  return text;
}

Json ToJson(const NotificationChannel& c) {
  // A list of pairs that each start with a string becomes a JSON object, and ordered_json keeps
  // the members in this order.
  return {{"id", c.id}, {"importance", c.importance}, {"name", c.name}, {"description", c.description}};
}

Json ToJson(const ScheduledNotification& n) {
  return {{"channel", n.channel},     {"title", n.title},
          {"text", n.text},           {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon}, {"fireTime", FormatLocalTime(n.fireTime)},
          {"repeatIntervalSeconds", n.repeatIntervalSeconds}};
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path dataDir) : _file(std::move(dataDir) / "notifications.json") {
  std::ifstream in(_file, std::ios::binary);
  // With no file, or one that holds no JSON object, both lists start empty.
  if (!in) return;
  Json doc = ParseJsonText<Json>(std::string(std::istreambuf_iterator<char>(in), {}));
  if (!doc.is_object()) return;
  for (const Json& c : doc.value("channels", Json::array()))
    if (c.is_object())
      _channels.push_back({c.value("id", ""), c.value("importance", 3), c.value("name", ""), c.value("description", "")});
  for (const Json& n : doc.value("scheduled", Json::array())) {
    if (!n.is_object()) continue;
    ScheduledNotification s{n.value("channel", ""),   n.value("title", ""),     n.value("text", ""),
                            n.value("smallIcon", ""), n.value("largeIcon", ""), {},
                            n.value("repeatIntervalSeconds", 0L)};
    std::istringstream when(n.value("fireTime", ""));
    // Reverses FormatLocalTime: "2030-01-02T09:00:00" gives tm_year 130, tm_mon 0, tm_mday 2 and
    // tm_hour 9.
    when >> std::get_time(&s.fireTime, "%Y-%m-%dT%H:%M:%S");
    _scheduled.push_back(s);
  }
}

LocalNotifications* LocalNotifications::Find() { return Engine::FindSystem<LocalNotifications>(); }

void LocalNotifications::DeleteChannel(const std::string& id) {
  std::erase_if(_channels, [&](const NotificationChannel& c) { return c.id == id; });
  // Schedule accepts only registered channels, so entries left behind here would name a channel
  // that is gone.
  std::erase_if(_scheduled, [&](const ScheduledNotification& n) { return n.channel == id; });
  Save();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces its channel and moves it to the end; what is scheduled on it
  // stays.
  std::erase_if(_channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
  _channels.push_back(channel);
  Save();
}

bool LocalNotifications::Schedule(const ScheduledNotification& notification) {
  bool known = std::any_of(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& c) { return c.id == notification.channel; });
  if (!known) {
    Debug::LogError("Notification channel " + notification.channel + " is not registered");
    return false;
  }
  // Entries are not compared, so scheduling the same notification twice keeps two.
  _scheduled.push_back(notification);
  Save();
  return true;
}

void LocalNotifications::Save() const {
  Json doc;
  // Set before the loop so that an empty list is saved as [] rather than left out.
  doc["channels"] = Json::array();
  for (const auto& c : _channels) doc["channels"].push_back(ToJson(c));
  doc["scheduled"] = Json::array();
  for (const auto& n : _scheduled) doc["scheduled"].push_back(ToJson(n));
  // A failed write goes to the save log only; the change stays in memory, and the next Save writes
  // it along with everything else.
  _saveLog.Report(WriteFileAtomically(_file, doc.dump(2) + "\n"), _file.string());
}

void LocalNotifications::DescribeDump(nlohmann::ordered_json& dump) const {
  // The first push_back creates the array, so a dump with nothing scheduled gains no
  // "notifications" member from here.
  for (const auto& n : _scheduled) dump["notifications"].push_back(ToJson(n));
}

std::string LocalNotifications::DescribeFile(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "notifications.json");
  if (!in) return "No notifications are scheduled (" + (dataDir / "notifications.json").string() + " does not exist).\n";
  Json doc = ParseJsonText<Json>(std::string(std::istreambuf_iterator<char>(in), {}));
  if (!doc.is_object()) return "The notification schedule is not readable.\n";
  std::ostringstream out;
  for (const Json& n : doc.value("scheduled", Json::array())) {
    if (!n.is_object()) continue;
    long every = n.value("repeatIntervalSeconds", 0L);
    out << n.value("fireTime", "?") << "  [" << n.value("channel", "") << "]  " << n.value("title", "") << ": "
        << n.value("text", "");
    // Whole hours: 86400 seconds prints as "every 24 h". One-time entries, with interval 0, get no
    // suffix.
    if (every > 0) out << "  (every " << every / 3600 << " h)";
    out << "\n";
  }
  std::string text = out.str();
  // Covers both an empty "scheduled" array and a file without one.
  return text.empty() ? "No notifications are scheduled.\n" : text;
}

}  // namespace vindra
