#include "operations/AidsOperationsFeed.h"

#include "core/aids/AidsOutlets.h"
#include "operations/AttributionHelper.h"
#include "operations/LocalNotificationOperation.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"

#include <string>
#include <string_view>

namespace AidsOperationsFeed {
namespace {

// The aids name their events by the catalogue's senders; the rewarded-ad events of the aids carry only
// their type (the game type is the current one), and a not-started video its reason.
void Track(OperationServices& root, std::string_view event, std::string_view type, int value, std::string_view reason) {
  const std::string t(type);
  if (event == "LimitSeen") {
    QTrackEvents::SendLimitSeen(t, value);
  } else if (event == "NotAvailable") {
    QTrackEvents::SendNotAvailable(t, value);
  } else if (event == "AdWatchClicked") {
    QTrackEvents::SendAdWatchClicked(t, std::nullopt, std::nullopt);
  } else if (event == "AdStarted") {
    QTrackEvents::SendAdStarted(t, std::nullopt, std::nullopt);
  } else if (event == "AdNotStarted") {
    QTrackEvents::SendAdNotStarted(t, std::string(reason), std::nullopt);
  } else if (event == "EasyToWinTimeLimit") {
    QTrackEvents::SendEasyToWinTimeLimitEvent(value != 0);
  } else if (event == "AttributionShuffle") {
    root.AttributionHelper().AttributionShuffle();
  }
}

}  // namespace

void Install(OperationServices& root) {
  // The root outlives every call: Remove runs before it goes.
  OperationServices* services = &root;
  AidsOutlets& outlets = AidsOutlets::Current();
  outlets.track = [services](std::string_view event, std::string_view type, int value, std::string_view reason) {
    Track(*services, event, type, value, reason);
  };
  outlets.scheduleEasyToWinReminder = [](int hours, int minutes, int seconds) {
    if (LocalNotificationOperation* notifications = LocalNotificationOperation::MainOperation()) {
      notifications->ScheduleEasyToWinLocalNotification(hours, minutes, seconds);
    }
  };
  outlets.cancelEasyToWinReminder = [] {
    if (LocalNotificationOperation* notifications = LocalNotificationOperation::MainOperation()) {
      notifications->CancelEasyToWinLocalNotification();
    }
  };
}

void Remove() {
  AidsOutlets& outlets = AidsOutlets::Current();
  outlets.track = nullptr;
  outlets.scheduleEasyToWinReminder = nullptr;
  outlets.cancelEasyToWinReminder = nullptr;
}

}  // namespace AidsOperationsFeed
