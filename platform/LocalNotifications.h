// Local notifications as a phone keeps them: channels and scheduled entries, saved as
// notifications.json in the data directory (shown by `vindra notifications`).
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"

namespace vindra {

struct NotificationChannel {
  std::string id;
  int importance = 3;  // 0..4, 4 the highest
  std::string name;
  std::string description;
};

struct ScheduledNotification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::tm fireTime{};            // local time of the first delivery
  long repeatIntervalSeconds = 0;  // 0: once
};

class LocalNotifications : public EngineSystem {
 public:
  explicit LocalNotifications(std::filesystem::path dataDir);
  static LocalNotifications* Find();

  // Deleting a channel also drops what was scheduled on it.
  void DeleteChannel(const std::string& id);
  void RegisterChannel(const NotificationChannel& channel);
  // False (logged) when the channel is not registered.
  bool Schedule(const ScheduledNotification& notification);

  const std::vector<NotificationChannel>& Channels() const { return _channels; }
  const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
  void DescribeDump(nlohmann::ordered_json& dump) const override;

  // The schedule file's text for people (`vindra notifications`); a note when there is none.
  static std::string DescribeFile(const std::filesystem::path& dataDir);

 private:
  void Save() const;
  std::filesystem::path _file;
  mutable SaveFailureLog _saveLog;
  std::vector<NotificationChannel> _channels;
  std::vector<ScheduledNotification> _scheduled;
};

}  // namespace vindra
