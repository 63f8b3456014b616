/*
 * Records the SDK calls in order and reports one subscription change after EndInit. EndInit sets
 * the frame from which the change is due, and Update delivers it to the observers registered by
 * then. The push id is read from its file, or made, only at that delivery.
 */
#include "engine/platform/PushNotifications.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolders.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <fstream>
#include <random>
#include <sstream>

namespace Engine {

namespace {

// Accepts lower-case hex digits with dashes at 8, 13, 18 and 23. Upper-case digits fail, and
// LoadOrCreatePushId then makes a new id.
bool IsPushId(const std::string& text) {
  if (text.size() != 36) { return false; }
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    char c = text[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) { return false; }
  }
  return true;
}

// Must keep to the shape IsPushId checks, or the stored id would be replaced on the next load.
std::string NewPushId() {
  std::random_device device;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id;
  for (int i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      id += '-';
    } else {
      id += "0123456789abcdef"[hex(device)];
    }
  }
  return id;
}

}  // namespace

PushNotifications& PushNotifications::Instance() {
  static PushNotifications instance;
  return instance;
}

// Assigns over the object in place, so references from Instance() stay valid. The folder is set
// last because the assignment empties it.
void PushNotifications::Reset(std::filesystem::path folder) {
  *this = PushNotifications();
  _folder = std::move(folder);
}

// The second id goes into the call record only: ids "a" and "b" give "StartInit a b", and without
// the second the record is "StartInit a".
void PushNotifications::StartInit(std::string_view appId, std::string_view secondId) {
  _appId = appId;
  std::string call = "StartInit ";
  call.append(appId);
  if (!secondId.empty()) {
    call += ' ';
    call.append(secondId);
  }
  _calls.push_back(std::move(call));
}

void PushNotifications::HandleNotificationOpened(NotificationOpenedHandler handler) {
  _opened = std::move(handler);
  _calls.emplace_back("HandleNotificationOpened");
}

void PushNotifications::Settings(std::map<std::string, bool> settings) {
  _settings = std::move(settings);
  std::string call = "Settings";
  // The map iterates in key order, so b=false and a=true are recorded as "Settings a=true b=false"
  // however the caller listed them.
  for (const auto& [key, value] : _settings) { call += " " + key + "=" + (value ? "true" : "false"); }
  _calls.push_back(call);
}

void PushNotifications::EndInit() {
  _calls.emplace_back("EndInit");
  // A repeated EndInit is recorded but plans no second change until Reset.
  if (_started) { return; }
  _started = true;
  _changePending = true;
  // After EndInit on frame 10 the change is due from frame 11; an Update still on frame 10
  // requests another frame and returns.
  _changeFrame = Time::FrameCount() + 1;
  Application::RequestFrame();
}

void PushNotifications::AddSubscriptionObserver(SubscriptionObserver observer) {
  _observers.push_back(std::move(observer));
  _calls.emplace_back("AddSubscriptionObserver");
}

void PushNotifications::SetInFocusDisplaying(PushInFocusDisplay display) {
  _display = display;
  _calls.emplace_back("SetInFocusDisplaying");
}

void PushNotifications::SendTag(std::string_view key, std::string_view value) {
  _tags[std::string(key)] = value;
  _calls.push_back("SendTag " + std::string(key) + "=" + std::string(value));
}

void PushNotifications::DeleteTag(std::string_view key) {
  _tags.erase(std::string(key));
  _calls.push_back("DeleteTag " + std::string(key));
}

std::string PushNotifications::LoadOrCreatePushId() {
  std::filesystem::path folder = _folder.empty() ? DataFolders::Current().data : _folder;
  std::filesystem::path file = folder / PushIdFileName;
  std::ifstream in(file, std::ios::binary);
  std::string stored;
  // A missing file, an empty first line or a malformed id all lead to a new id.
  if (in && std::getline(in, stored) && IsPushId(stored)) { return stored; }
  std::string id = NewPushId();
  std::string error;
  AtomicFile::Write(file, id + "\n", 0600, error);
  return id;
}

void PushNotifications::Update() {
  if (!_changePending) { return; }
  if (Time::FrameCount() < _changeFrame) {
    Application::RequestFrame();  // the change is told on a later frame, which a waiting window runs at once
    return;
  }
  // Cleared before the observers run, so an observer that calls Update does not deliver the change
  // again.
  _changePending = false;
  PushSubscriptionStateChanges change;
  change.to.userId = LoadOrCreatePushId();
  change.to.subscribed = true;
  // Observers may add observers; those hear the next change only.
  std::vector<SubscriptionObserver> observers = _observers;
  for (const SubscriptionObserver& observer : observers) { observer(change); }
}

}  // namespace Engine
