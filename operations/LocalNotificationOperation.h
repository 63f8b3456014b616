#pragma once

// The game's one local notification: the reminder that new easy-to-win deals are ready. At start
// the notification channel is registered and a launch from a notification is reported; the
// easy-to-win feature schedules the reminder when its timer starts and cancels it when a rewarded
// video refills the deals early. The id of the reminder is kept under
// "EasyToWinAndroidNotificationIdentifier"; scheduling cancels the stored one first, so there is
// never a reminder the game can no longer reach.

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <cstdint>

class LocalNotificationOperation : public Engine::Component {
 public:
  static constexpr const char* ChannelId = "channel_id";
  static constexpr const char* ChannelTitle = "Default Channel";
  static constexpr const char* ChannelDescription = "Generic notifications";
  static constexpr int ImportanceHigh = 4;
  static constexpr const char* TitleTerm = "WH_Notif_Title";
  static constexpr const char* TextTerm = "WH_Notif_Content";
  static constexpr const char* SmallIcon = "icon_0";
  static constexpr const char* IdentifierKey = "EasyToWinAndroidNotificationIdentifier";

  static LocalNotificationOperation* MainOperation();

  void Start() override;
  void Update() override;

  void ScheduleEasyToWinLocalNotification(int hour, int minute, int second);
  void CancelEasyToWinLocalNotification();

  // The fire time for a wait of hours, minutes and seconds from `now`, rounded up to the minute so
  // the reminder never comes before the deals are ready.
  static std::int64_t FireTime(std::int64_t now, int hour, int minute, int second);

 private:
  static Engine::Handle<LocalNotificationOperation>& Cached();
};
