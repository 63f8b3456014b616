#pragma once

// The queue files of one priority: <path>/trackCalls/TrackCalls<id>.txt, one call a line in the
// TrackJobSerializer format, each line ended by a line feed. Folders are made 0700, files 0600.
//
// Every call the store keeps lives on exactly one line of one file:
// - a new call is appended to the current file (id 0 on a fresh folder, else one above the
//   highest id found at start);
// - when a batch is about to leave (BeginSend), its calls, now carrying their batch uuid and
//   index, are written to a file of their own, the batch file; only then are their old lines
//   taken out of the files they were in (rewritten through a temporary file and a rename, or
//   deleted once empty), and only then is the sender told to go on. A kill at any point leaves
//   each call on disk at least once, and a batch in flight on disk under the ids it was sent with;
// - a delivered or given-up batch leaves the files the same way (Finished); a dropped call (Forget)
//   leaves with the next rewrite, so a burst of drops costs no rewrite each (a kill before it brings
//   the dropped call back once at the next start); a batch that will be sent again stays in its
//   batch file with its ids.
// Reading back (Init): each file is read on the worker, at most its newest maxQueuedJobs lines
// are kept, and every call is handed to OnTrackCallsLoaded on the main thread; the calls stay in
// the file they were read from, so nothing is lost to a kill right after start. A damaged line is
// skipped; a last line without its line feed is kept when it is a complete line. Files stay on
// disk until their calls have left.
//
// Threads: the bookkeeping of which call is where lives on the main thread; the worker of the
// store keeps its own copy of the lines and does all disk work, in posting order.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/services/track/FileJobWorker.h"
#include "sdk/services/track/IBatchedTrackStorage.h"
#include "sdk/services/track/TrackCallFactoryBase.h"
#include "sdk/services/track/TrackJobSerializer.h"

namespace Qavix::Qdk::Services::Track {

class FileTrackStorage : public IBatchedTrackStorage {
 public:
  static constexpr const char* JobPath = "trackCalls";
  static constexpr const char* FileName = "TrackCalls";
  static constexpr std::size_t WorkerCapacity = 1000;

  FileTrackStorage(std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> mainThreadDispatcher,
                   std::shared_ptr<const TrackCallFactoryBase> trackCallFactory, const std::string& path,
                   int maxConcurrentBatches, int maxQueuedJobs);
  ~FileTrackStorage() override;
  FileTrackStorage(const FileTrackStorage&) = delete;
  FileTrackStorage& operator=(const FileTrackStorage&) = delete;

  bool IsDisposed() const override { return _disposed; }
  void Init() override;
  // Keeps a call in the current file; a call already kept stays where it is.
  void Store(const TrackCallPtr& job) override;
  // Starts a new current file; returns the id of the one before.
  int BeginBatch() override;
  // Forgets every call kept in that file.
  void EndBatch(int batchId) override;
  int BeginSend(const std::vector<TrackCallPtr>& calls, std::function<void(int)> written) override;
  void Finished(int batchId, const std::vector<TrackCallPtr>& calls) override;
  void Retried(int batchId, const std::vector<TrackCallPtr>& calls) override;
  void Forget(const TrackCallPtr& call) override;
  void Dispose() override;

  // Calls kept (main-thread view).
  int QueuedCount() const { return static_cast<int>(_entries.size()); }
  // Lines skipped as damaged while reading back.
  int SkippedLineCount() const;
  const std::string& Folder() const { return _path; }
  int CurrentBatchId() const { return _current; }
  // Blocks until the file work posted so far is done (tests, shutdown).
  void WaitForFileWork();

  static std::string BatchFile(const std::string& folder, int id);

 private:
  struct Disk;
  struct Entry {
    TrackCallPtr call;
    int file = 0;
    std::uint64_t seq = 0;
  };

  void Post(std::function<void(Disk&)> action);
  // Takes the calls out of the files they are in; the files are rewritten now, or with the next
  // rewrite.
  void Remove(const std::vector<const TrackCallBase*>& calls, bool rewriteNow = true);
  void OnLoaded(TrackCallPtr call, int file, std::uint64_t seq);

  std::function<void(std::function<void()>)> _mainThread;
  std::shared_ptr<const TrackJobSerializer> _serializer;
  int _maxQueuedJobs = 0;
  std::string _path;
  std::unique_ptr<FileJobWorker> _worker;
  std::shared_ptr<Disk> _disk;
  std::unordered_map<const TrackCallBase*, Entry> _entries;
  int _current = 0;
  int _nextId = 1;
  bool _initialized = false;
  bool _disposed = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Qavix::Qdk::Services::Track
