#pragma once

// Stand-in for the push-notification SDK. Started with an app id (StartInit ... EndInit), it keeps
// tags, and reports one subscription change carrying the device's push id on the first Update after
// the start, as the real SDK answers on a later frame. The push id is made once, a random GUID, and
// kept in the data folder ("push-id"), so every launch reports the same one. Notifications never
// arrive here; nothing touches the network (the game registers the id itself). Every call is
// recorded for assertions. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct PushSubscriptionState {
  std::string userId;  // the push id; empty while not subscribed
  bool subscribed = false;
};

struct PushSubscriptionStateChanges {
  PushSubscriptionState from;
  PushSubscriptionState to;
};

enum class PushInFocusDisplay { None, InAppAlert, Notification };

class PushNotifications {
 public:
  static constexpr const char* PushIdFileName = "push-id";

  using SubscriptionObserver = std::function<void(const PushSubscriptionStateChanges&)>;
  using NotificationOpenedHandler = std::function<void(const std::string& payload)>;

  // The SDK of the current process.
  static PushNotifications& Instance();

  void StartInit(std::string_view appId, std::string_view secondId = {});
  void HandleNotificationOpened(NotificationOpenedHandler handler);
  void Settings(std::map<std::string, bool> settings);
  void EndInit();
  void AddSubscriptionObserver(SubscriptionObserver observer);
  void SetInFocusDisplaying(PushInFocusDisplay display);
  void SendTag(std::string_view key, std::string_view value);
  void DeleteTag(std::string_view key);

  // Delivers what is due: the subscription change of a finished start-up.
  void Update();

  const std::string& AppId() const { return _appId; }
  const std::map<std::string, std::string>& Tags() const { return _tags; }
  const std::vector<std::string>& Calls() const { return _calls; }
  PushInFocusDisplay InFocusDisplaying() const { return _display; }
  bool Started() const { return _started; }

  // Scenario: where the push id is kept (the data folder unless set); back to a fresh SDK.
  void Reset(std::filesystem::path folder = {});

 private:
  std::string LoadOrCreatePushId();

  std::filesystem::path _folder;
  std::string _appId;
  std::map<std::string, bool> _settings;
  std::map<std::string, std::string> _tags;
  std::vector<SubscriptionObserver> _observers;
  NotificationOpenedHandler _opened;
  PushInFocusDisplay _display = PushInFocusDisplay::InAppAlert;
  std::vector<std::string> _calls;
  bool _started = false;
  bool _changePending = false;
  int64_t _changeFrame = 0;
};

}  // namespace Engine
