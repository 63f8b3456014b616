#pragma once

// The local notification service as the desktop has it. Channels are registered, notifications are
// scheduled on a channel with a fire time and get increasing ids, and a scheduled notification can
// be cancelled by id. The scheduled ones are kept in "local-notifications.json" in the data folder
// ({"nextId":N,"scheduled":[...]}), so ids keep increasing and a cancel after a restart still
// reaches its notification. There is no tray to post into: a notification whose time has come is
// written to the log and dropped.
//
// A launch "from a notification" is the setting "notifications.openedFromNotification" (the
// command line's --from-notification sets it).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
  std::string id;
  std::string title;
  std::string description;
  int importance = 3;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  int number = 0;
  // Unix seconds.
  std::int64_t fireTime = 0;
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

class LocalNotifications {
 public:
  static constexpr const char* StateFile = "local-notifications.json";
  static constexpr const char* OpenedFromNotificationKey = "notifications.openedFromNotification";

  static void RegisterChannel(const NotificationChannel& channel);
  // Schedules the notification and returns its id (from 1 on, never reused).
  static int SendNotification(const LocalNotification& notification, const std::string& channelId);
  // Ids that are not scheduled are ignored.
  static void CancelNotification(int id);
  static bool OpenedFromNotification();
  // Logs and drops the notifications whose fire time is at or before `unixNow`.
  static void DeliverDue(std::int64_t unixNow);

  static const std::vector<NotificationChannel>& Channels();
  static std::vector<ScheduledNotification> Scheduled();

  // The folder the state lives in; none is the app's data folder.
  static void SetFolder(std::optional<std::filesystem::path> folder);
  // Forgets what is held in memory (a new run); the file stays.
  static void Reset();
};

}  // namespace Engine
