/*
 * Keeps a process-wide list of tracking-answer listeners behind a mutex and hands them each valid
 * answer. Adding a listener returns the id that removal needs. An answer is checked first and then
 * delivered on the reporting thread, to a copy of the list taken under the lock.
 */
#include "ads/ATTrackingHelper.h"

#include "ads/TaggedComponent.h"
#include "core/log/Logger.h"
#include "engine/runtime/GameObject.h"

#include <charconv>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Listeners {
  std::mutex lock;
  int lastId = 0;
  std::vector<std::pair<int, ATTrackingHelper::Listener>> entries;
};

Listeners& TheListeners() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

ATTrackingHelper* ATTrackingHelper::MainTrackingHelper() {
  static Engine::Handle<ATTrackingHelper> cached;
  return TaggedComponent(cached, Tag);
}

int ATTrackingHelper::AddRequestTrackingResultCallback(Listener listener) {
  Listeners& listeners = TheListeners();
  std::lock_guard<std::mutex> guard(listeners.lock);
  // Ids count up from 1 and a removed id is not given out again.
  listeners.entries.emplace_back(++listeners.lastId, std::move(listener));
  return listeners.lastId;
}

void ATTrackingHelper::RemoveRequestTrackingResultCallback(int id) {
  Listeners& listeners = TheListeners();
  std::lock_guard<std::mutex> guard(listeners.lock);
  std::erase_if(listeners.entries, [id](const auto& entry) { return entry.first == id; });
}

void ATTrackingHelper::RequestTrackingAuthorization() {}

void ATTrackingHelper::OnRequestTrackingResult(const std::string& result) {
  // Calling from a copy lets a listener add or remove listeners without locking the mutex twice;
  // one removed meanwhile may still get this answer.
  std::vector<std::pair<int, Listener>> snapshot;
  {
    Listeners& listeners = TheListeners();
    std::lock_guard<std::mutex> guard(listeners.lock);
    snapshot = listeners.entries;
  }
  if (snapshot.empty()) { return; }
  int status = -1;
  const auto [end, error] = std::from_chars(result.data(), result.data() + result.size(), status);
  // The whole text must be a number from 0 to 4: "3" passes, while "", "3x" and "7" are logged and
  // dropped.
  if (error != std::errc() || end != result.data() + result.size() || status < 0 || status > 4) {
    Logger::Error("Tracking prompt answered with no status: " + result);
    return;
  }
  for (const auto& entry : snapshot) { entry.second(static_cast<ATTrackingStatus>(status)); }
}
