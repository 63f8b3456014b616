/*
 * Records the game's events in memory and in a JSON-lines file and answers them through callbacks,
 * with no network behind it. Start stores the config and settles the adid, TrackEvent records an
 * event and queues its answer, and Pump runs the answers queued on earlier frames. They share one
 * process-wide State that has no lock, so calls must stay on one thread.
 */
#include "engine/platform/AttributionSdk.h"

#include "engine/platform/PrivateFiles.h"
#include "engine/platform/StandInFiles.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <system_error>

namespace Engine {

namespace {

struct Pending {
  std::int64_t frame = 0;
  std::function<void()> call;
};

struct State {
  bool started = false;
  AttributionConfig config;
  std::vector<AttributionEvent> events;
  std::vector<Pending> pending;
  std::string adid;
  std::optional<std::filesystem::path> folder;
};

State& S() {
  static State state;
  return state;
}

std::optional<std::filesystem::path> Folder() {
  return StandInFolder(S().folder);
}

std::string NewAdid() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) { id += "0123456789abcdef"[digit(device)]; }
  return id;
}

// A stored id is kept only if it is exactly 32 lowercase hex digits; a file with 31 digits or an
// uppercase letter is replaced by a new id. Without a folder, or when the write fails, the new id
// is still returned but lasts for this run only.
std::string LoadOrCreateAdid() {
  const auto folder = Folder();
  std::string id;
  if (!folder) { return NewAdid(); }
  const auto path = *folder / AttributionSdk::AdidFile;
  if (std::ifstream in(path); in) { std::getline(in, id); }
  if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) { return id; }
  id = NewAdid();
  std::error_code ignored;
  PrivateFiles::CreateFolders(*folder, ignored);
  (void)PrivateFiles::Replace(path, id + '\n');
  return id;
}

// Parsing runs with exceptions off, so broken JSON yields a value that is not an object, and no
// record. Missing or non-text fields become empty strings. The adid is taken from the State, so
// Start must set it first.
std::optional<AttributionRecord> ReadAttributionFile() {
  const auto folder = Folder();
  if (!folder) { return std::nullopt; }
  std::ifstream in(*folder / AttributionSdk::AttributionFile);
  if (!in) { return std::nullopt; }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) { return std::nullopt; }
  auto text = [&](const char* key) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  return AttributionRecord{text("trackerName"), text("trackerToken"), text("network"),
                           text("campaign"),    text("adGroup"),      S().adid};
}

void Later(std::function<void()> call) {
  S().pending.push_back({Time::FrameCount(), std::move(call)});
  // Answered on a later frame, which a window that waits between frames then runs at once.
  Application::RequestFrame();
}

}  // namespace

void AttributionSdk::Start(AttributionConfig config) {
  State& s = S();
  if (s.started) { return; }
  s.started = true;
  s.config = std::move(config);
  s.adid = LoadOrCreateAdid();
  if (auto record = ReadAttributionFile()) {
    Later([record = *record] {
      if (S().config.attributionChanged) { S().config.attributionChanged(record); }
    });
  }
}

bool AttributionSdk::IsStarted() {
  return S().started;
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
  State& s = S();
  if (!s.started) { return; }
  s.events.push_back(event);
  nlohmann::json line{{"token", event.token}, {"callbackParameters", nlohmann::json::object()}};
  // A repeated key keeps its last value in the file, while the event in memory keeps both pairs.
  for (const auto& [key, value] : event.callbackParameters) { line["callbackParameters"][key] = value; }
  if (const auto folder = Folder()) {
    (void)PrivateFiles::Append(*folder / EventsFile,
                               line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  }
  Later([success = AttributionEventSuccess{event.token, s.adid}] {
    if (S().config.eventSuccess) { S().config.eventSuccess(success); }
  });
}

std::string AttributionSdk::Adid() {
  return S().adid;
}

// An answer queued on frame 10 stays queued in a Pump on frame 10 and runs in one on frame 11. The
// queue is split into locals before the calls, because a callback may track another event and grow
// the pending list.
void AttributionSdk::Pump() {
  State& s = S();
  const std::int64_t now = Time::FrameCount();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& p : s.pending) { (p.frame < now ? due : later).push_back(std::move(p)); }
  s.pending = std::move(later);
  for (auto& p : due) { p.call(); }
  if (!S().pending.empty()) { Application::RequestFrame(); }
}

const AttributionConfig& AttributionSdk::Config() {
  return S().config;
}

const std::vector<AttributionEvent>& AttributionSdk::TrackedEvents() {
  return S().events;
}

void AttributionSdk::SetFolder(std::filesystem::path folder) {
  // An empty path clears the override; kept as a folder it would put the files in the working directory.
  if (folder.empty()) {
    S().folder.reset();
  } else {
    S().folder = std::move(folder);
  }
}

// Undelivered answers are dropped with the rest. The adid file stays on disk, so the next Start in
// the same folder reads the same id again.
void AttributionSdk::Reset() {
  std::optional<std::filesystem::path> folder = S().folder;
  S() = State{};
  S().folder = std::move(folder);
}

}  // namespace Engine
