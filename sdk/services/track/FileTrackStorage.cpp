#include "sdk/services/track/FileTrackStorage.h"

#include "sdk/services/track/TrackJobSerializer.h"

namespace Qavix::Qdk::Services::Track {

FileTrackStorage::FileTrackStorage(std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> mainThreadDispatcher,
                                   std::shared_ptr<const TrackCallFactoryBase> trackCallFactory,
                                   const std::string& path, int maxConcurrentBatches, int maxQueuedJobs) {
  MainThreadPost post;
  if (mainThreadDispatcher) {
    post = [dispatcher = std::move(mainThreadDispatcher)](std::function<void()> action) {
      dispatcher->Invoke(std::move(action));
    };
  }
  _store = std::make_unique<FileJobStorage<TrackCallPtr>>(
      std::move(post), JobPath, path, FileName, maxConcurrentBatches, maxQueuedJobs,
      std::make_shared<TrackJobSerializer>(std::move(trackCallFactory)));
  _store->OnJobLoaded.Add([this](const void*, const JobEventArgs<TrackCallPtr>& e) {
    TrackCallEventArgs args{e.Job};
    OnJobLoaded.Raise(this, e);
    OnTrackCallsLoaded.Raise(this, args);
  });
}

FileTrackStorage::~FileTrackStorage() {
  _store->Dispose();
}

}  // namespace Qavix::Qdk::Services::Track
