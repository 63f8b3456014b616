#pragma once

// The queue files of one priority: <path>/trackCalls/TrackCalls<batchId>.txt, one call a line in
// the TrackJobSerializer format.

#include <memory>
#include <string>

#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/services/track/FileJobStorage.h"
#include "sdk/services/track/IBatchedTrackStorage.h"
#include "sdk/services/track/TrackCallFactoryBase.h"

namespace Qavix::Qdk::Services::Track {

class FileTrackStorage : public IBatchedTrackStorage {
 public:
  static constexpr const char* JobPath = "trackCalls";
  static constexpr const char* FileName = "TrackCalls";

  FileTrackStorage(std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> mainThreadDispatcher,
                   std::shared_ptr<const TrackCallFactoryBase> trackCallFactory, const std::string& path,
                   int maxConcurrentBatches, int maxQueuedJobs);
  ~FileTrackStorage() override;

  bool IsDisposed() const override { return _store->IsDisposed(); }
  void Init() override { _store->Init(); }
  void Store(const TrackCallPtr& job) override { _store->Store(job); }
  int BeginBatch() override { return _store->BeginBatch(); }
  void EndBatch(int batchId) override { _store->EndBatch(batchId); }
  void Dispose() override { _store->Dispose(); }

  int QueuedCount() const { return _store->QueuedCount(); }
  int SkippedLineCount() const { return _store->SkippedLineCount(); }
  const std::string& Folder() const { return _store->Path(); }
  void WaitForFileWork() { _store->WaitForFileWork(); }

 private:
  std::unique_ptr<FileJobStorage<TrackCallPtr>> _store;
};

}  // namespace Qavix::Qdk::Services::Track
