/*
 * Schedules, replaces and cancels a single reminder through the engine's notification service and
 * reports these steps to analytics. Start registers the channel that scheduling later names, and
 * Update has reminders delivered once they are due. The id kept in the preferences links one call
 * to the next, even across launches.
 */
#include "operations/LocalNotificationOperation.h"

#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "operations/AnalyticsPersistentStore.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"

Engine::Handle<LocalNotificationOperation>& LocalNotificationOperation::Cached() {
  static Engine::Handle<LocalNotificationOperation> cached;
  return cached;
}

LocalNotificationOperation* LocalNotificationOperation::MainOperation() {
  return OperationServices::FindOnOperationsObject(Cached());
}

void LocalNotificationOperation::Start() {
  Engine::NotificationChannel channel;
  channel.id = ChannelId;
  channel.title = ChannelTitle;
  channel.description = ChannelDescription;
  channel.importance = ImportanceHigh;
  Engine::LocalNotifications::RegisterChannel(channel);
  if (Engine::LocalNotifications::OpenedFromNotification()) { QTrackEvents::SendEasyToWinNotificationEvent("clicked"); }
}

// Uses the same clock as the scheduling below, so fire times and the current time are comparable.
void LocalNotificationOperation::Update() {
  Engine::LocalNotifications::DeliverDue(AnalyticsPersistentStore::UnixNow()());
}

// A negative wait counts as zero. Only the wait is rounded, not the clock time: 1 minute 1 second
// is 61, and (61 + 59) / 60 * 60 gives 120, while 60 stays 60.
std::int64_t LocalNotificationOperation::FireTime(std::int64_t now, int hour, int minute, int second) {
  std::int64_t wait = static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
  if (wait < 0) { wait = 0; }
  return now + (wait + 59) / 60 * 60;
}

void LocalNotificationOperation::ScheduleEasyToWinLocalNotification(int hour, int minute, int second) {
  QTrackEvents::SendEasyToWinNotificationEvent("scheduled");
  // The old id must be used before the new one overwrites it below.
  Engine::LocalNotifications::CancelNotification(Engine::Preferences::GetInt(IdentifierKey, 0));
  Engine::LocalNotification notification;
  notification.title = Engine::Localization::Translate(TitleTerm);
  notification.text = Engine::Localization::Translate(TextTerm);
  notification.smallIcon = SmallIcon;
  notification.number = 1;
  notification.fireTime = FireTime(AnalyticsPersistentStore::UnixNow()(), hour, minute, second);
  Engine::Preferences::SetInt(IdentifierKey, Engine::LocalNotifications::SendNotification(notification, ChannelId));
}

void LocalNotificationOperation::CancelEasyToWinLocalNotification() {
  QTrackEvents::SendEasyToWinNotificationEvent("canceled");
  Engine::LocalNotifications::CancelNotification(Engine::Preferences::GetInt(IdentifierKey, 0));
}
