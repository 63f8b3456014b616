/*
 * Keeps a list of scheduled notifications that survives restarts in a JSON state file, and logs
 * each one when it falls due. Functions that use the list call Load first, which reads the file
 * once, and write the whole list back with Store after a change. Delivery happens only when
 * DeliverDue is called with the current time. The state is process-wide and has no lock.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StandInFiles.h"
#include "engine/runtime/Application.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

struct State {
  bool loaded = false;
  int nextId = 1;
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  std::optional<std::filesystem::path> folder;
};

State& S() {
  static State state;
  return state;
}

std::optional<std::filesystem::path> StatePath() {
  auto folder = StandInFolder(S().folder);
  // Without a folder nothing is read or written, and the list lives in memory only.
  if (!folder) { return std::nullopt; }
  return *folder / LocalNotifications::StateFile;
}

// A state file that cannot be read starts empty; the ids it held are then unknown, so a later
// cancel of one does nothing.
void Load() {
  State& s = S();
  if (s.loaded) { return; }
  // Set before the attempt, so a missing or unreadable file is not tried again on each call.
  s.loaded = true;
  auto path = StatePath();
  if (!path) { return; }
  std::ifstream in(*path);
  if (!in) { return; }
  // With exceptions turned off, a syntax error yields a discarded value, which fails the is_object
  // test below.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    Debug::LogWarning("Local notifications: unreadable " + path->string() + ", starting empty");
    return;
  }
  // A stored value below 1 is raised to 1.
  if (doc.contains("nextId") && doc["nextId"].is_number_integer()) { s.nextId = std::max(1, doc["nextId"].get<int>()); }
  if (!doc.contains("scheduled") || !doc["scheduled"].is_array()) { return; }
  for (const auto& item : doc["scheduled"]) {
    // An entry without an integer id could not be cancelled, so it is skipped and the rest still
    // load.
    if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer()) { continue; }
    ScheduledNotification n;
    n.id = item["id"].get<int>();
    n.channelId = item.value("channel", std::string());
    n.notification.title = item.value("title", std::string());
    n.notification.text = item.value("text", std::string());
    n.notification.smallIcon = item.value("smallIcon", std::string());
    n.notification.number = item.value("number", 0);
    n.notification.fireTime = item.value("fireTime", std::int64_t{0});
    // Keeps new ids clear of the loaded ones even if the stored counter lags: with nextId 3 and an
    // entry 7, the next id is 8.
    s.nextId = std::max(s.nextId, n.id + 1);
    s.scheduled.push_back(std::move(n));
  }
}

void Store() {
  auto path = StatePath();
  if (!path) { return; }
  // The counter is stored beside the list so that ids of delivered or cancelled notifications are
  // not given out again after a restart.
  nlohmann::json doc{{"nextId", S().nextId}, {"scheduled", nlohmann::json::array()}};
  for (const auto& n : S().scheduled) {
    doc["scheduled"].push_back({{"id", n.id},
                                {"channel", n.channelId},
                                {"title", n.notification.title},
                                {"text", n.notification.text},
                                {"smallIcon", n.notification.smallIcon},
                                {"number", n.notification.number},
                                {"fireTime", n.notification.fireTime}});
  }
  std::string error;
  // The replace handler writes invalid UTF-8 in a title or text as a replacement character; the
  // default handler would throw. Mode 0600 keeps the file to its owner.
  if (!AtomicFile::Write(*path, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0600, error)) {
    Debug::LogWarning("Local notifications: cannot store " + path->string() + ": " + error);
  }
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Channels are not part of the state file, so no Load or Store is needed here, and the app
  // registers them anew in each process.
  auto& channels = S().channels;
  for (auto& c : channels) {
    if (c.id == channel.id) {
      c = channel;
      return;
    }
  }
  channels.push_back(channel);
}

int LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  // Has to come before the id is taken: otherwise numbering would start at 1 again and Store would
  // overwrite the saved entries.
  Load();
  State& s = S();
  int id = s.nextId++;
  s.scheduled.push_back({id, channelId, notification});
  Store();
  return id;
}

void LocalNotifications::CancelNotification(int id) {
  Load();
  auto& scheduled = S().scheduled;
  auto before = scheduled.size();
  std::erase_if(scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
  // An unknown id leaves the size unchanged and spares the write.
  if (scheduled.size() != before) { Store(); }
}

bool LocalNotifications::OpenedFromNotification() {
  return Settings::GetBool(OpenedFromNotificationKey, false);
}

void LocalNotifications::DeliverDue(std::int64_t unixNow) {
  Load();
  auto& scheduled = S().scheduled;
  auto before = scheduled.size();
  std::erase_if(scheduled, [unixNow](const ScheduledNotification& n) {
    // One due exactly now is delivered; only a later time keeps it in the list.
    if (n.notification.fireTime > unixNow) { return false; }
    Debug::Log("Local notification " + std::to_string(n.id) + " on " + n.channelId + ": " + n.notification.title +
               " - " + n.notification.text);
    return true;
  });
  if (scheduled.size() != before) { Store(); }
  // A window that waits between frames wakes when the next one is due.
  for (const ScheduledNotification& n : scheduled) {
    // What is left fires after unixNow, so the delay is positive: a fireTime of 1060 at 1000 asks
    // for a wake in 60 seconds.
    Application::WakeIn(static_cast<double>(n.notification.fireTime - unixNow));
  }
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
  return S().channels;
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
  Load();
  return S().scheduled;
}

void LocalNotifications::SetFolder(std::optional<std::filesystem::path> folder) {
  S().folder = std::move(folder);
  // Makes the next Load read from the new folder. The list and counter are cleared with it so that
  // entries of the old folder do not mix in; registered channels stay.
  S().loaded = false;
  S().scheduled.clear();
  S().nextId = 1;
}

void LocalNotifications::Reset() {
  auto folder = S().folder;
  // Clears memory, channels included, but not the state file: the next Load reads that again from
  // the folder kept here.
  S() = State{};
  S().folder = std::move(folder);
}

}  // namespace Engine
