#include "sdk/foundation/results/Result.h"

#include <atomic>
#include <mutex>

namespace Qavix::Core {
namespace {

std::atomic<bool> trackAllResults{false};
std::mutex trackedResultsLock;

}  // namespace

bool Result<>::TrackAllResults() {
  return trackAllResults.load();
}

void Result<>::SetTrackAllResults(bool value) {
  trackAllResults.store(value);
}

std::vector<Result<>> Result<>::DrainTrackedResults() {
  std::lock_guard lock(trackedResultsLock);
  return {};
}

Util::Notification<const ResultEventArgs&>& Result<>::AnyError() {
  static Util::Notification<const ResultEventArgs&> notification;
  return notification;
}

Util::Notification<const UncheckedErrorEventArgs&>& Result<>::UncheckedError() {
  static Util::Notification<const UncheckedErrorEventArgs&> notification;
  return notification;
}

void Result<>::RaiseAnyError() const {
  auto& notification = AnyError();
  if (!notification.HasSubscribers()) return;
  notification.Raise(ResultEventArgs(*this));
}

}  // namespace Qavix::Core
