#pragma once

// Keeps queued jobs in text files, one file per batch, written on a worker thread of the store's
// own so the main thread never touches the disk.
//
// Layout: <path>/<jobPath>/<fileName><batchId>.txt, one serialized job per line, UTF-8, each line
// ended by a line feed and flushed at once (a crash loses at most the line being written). The
// folders are made 0700 and the files 0600, like everything else the game writes. Batch
// ids cycle 0..maxConcurrentBatches. The file of a batch exists from the moment the batch becomes
// current until EndBatch for it, or until it is read back at the next start.
//
// Reading back (Init): every file of the folder whose name begins with fileName is read, at most
// its newest maxQueuedJobs lines are kept, each is handed to OnJobLoaded on the main thread (one
// posted action per job, file then line order), and the file is deleted. A damaged line (no
// comma, or refused by the serializer) is skipped and counted; the lines after it still load. A
// last line without its line feed was either cut short by a crash or written by a tool that does
// not end files with one: it is kept when the serializer accepts it as a whole line. A file that cannot be read or
// deleted is left for the next start. Only then is a fresh batch file 0 opened.
//
// File errors never reach the caller: a batch file that cannot be opened, or a failed write,
// stops writes to that batch until the next switch (jobs are still sent, only not kept).
// Store turns the job into its line on the caller's thread and hands the worker only the text:
// the caller may change the job right after (a batch uuid, a tag), so the worker never reads it.
//
// One folder has at most one live store per process: a second store for the same folder disposes
// the first.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/PrivateFiles.h"
#include "sdk/services/common/ThreadSafety.h"
#include "sdk/services/track/FileJobWorker.h"
#include "sdk/services/track/IBatchedJobStorage.h"
#include "sdk/services/track/IJobSerializer.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

// Names the store's category for the SDK logger.
struct FileJobStorageLog {};

// Hands an action to the main thread (the main-thread dispatcher's Invoke).
using MainThreadPost = std::function<void(std::function<void()>)>;

template <typename TJob>
class FileJobStorage : public IBatchedJobStorage<TJob> {
 public:
  static constexpr std::size_t WorkerCapacity = 1000;

  FileJobStorage(MainThreadPost mainThreadDispatcher, std::string jobPath, const std::string& path,
                 std::string fileName, int maxConcurrentBatches, int maxQueuedJobs,
                 std::shared_ptr<const IJobSerializer<TJob>> serializer)
      : _jobPath(std::move(jobPath)),
        _fileName(std::move(fileName)),
        _maxConcurrentBatches(maxConcurrentBatches),
        _maxQueuedJobs(maxQueuedJobs),
        _serializer(std::move(serializer)) {
    bool ok = TrackPreconditions::Check(static_cast<bool>(mainThreadDispatcher), "mainThreadDispatcher");
    ok = TrackPreconditions::Check(!path.empty(), "!string.IsNullOrEmpty(path)") && ok;
    ok = TrackPreconditions::Check(!_fileName.empty(), "!string.IsNullOrEmpty(fileName)") && ok;
    ok = TrackPreconditions::Check(_serializer != nullptr, "serializer") && ok;
    if (!ok) {
      _disposed = true;
      return;
    }
    _mainThread = std::move(mainThreadDispatcher);
    _worker = std::make_unique<FileJobWorker>(WorkerCapacity);
    _path = (std::filesystem::path(path) / _jobPath).string();
    _shared = std::make_shared<Shared>();
    Register();
  }

  ~FileJobStorage() override { Dispose(); }

  bool IsDisposed() const override { return _disposed; }
  int QueuedCount() const { return _shared ? _shared->queued.load() : 0; }
  // Lines skipped as damaged while reading back.
  int SkippedLineCount() const { return _shared ? _shared->skipped.load() : 0; }
  const std::string& Path() const { return _path; }
  int CurrentBatchId() const { return _currentBatchId; }

  void Init() override {
    if (!TrackPreconditions::Check(!_initialized && !_disposed, "!initialized && !disposed")) return;
    _initialized = true;
    auto shared = _shared;
    auto job = LoadContext();
    _worker->Invoke([job] { LoadJobs(job); });
    _worker->Invoke([shared, job] { OpenBatchFile(*shared, job->path, job->fileName, 0); });
  }

  void Store(const TJob& job) override {
    bool ok = TrackPreconditions::Check(static_cast<bool>(job), "!jobCall.Equals(default(TJob))");
    ok = TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed") && ok;
    if (!ok) return;
    ++_shared->queued;
    auto shared = _shared;
    // The line is made here, on the caller's thread: the caller goes on changing the job (batch
    // uuid, tags) while the worker writes, so the worker gets a finished text, never the job.
    std::optional<std::string> line;
    try {
      line = _serializer->Serialize(job);
    } catch (...) { line.reset(); }
    _worker->Invoke([shared, line = std::move(line)] { WriteLine(*shared, line); });
  }

  int BeginBatch() override {
    if (!TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed")) return 0;
    const int old = _currentBatchId;
    _currentBatchId = old + 1 > _maxConcurrentBatches ? 0 : old + 1;
    auto shared = _shared;
    std::string path = _path, fileName = _fileName;
    const int newId = _currentBatchId;
    _worker->Invoke([shared, path, fileName, newId] {
      CloseCurrent(*shared);
      OpenBatchFile(*shared, path, fileName, newId);
    });
    return old;
  }

  void EndBatch(int batchId) override {
    if (!TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed")) return;
    auto file = BatchFile(_path, _fileName, batchId);
    _worker->Invoke([file] {
      std::error_code ec;
      std::filesystem::remove(file, ec);
    });
  }

  // Blocks until the file work posted so far is done (tests, shutdown).
  void WaitForFileWork() {
    if (_worker) _worker->WaitToFinish();
  }

  void Dispose() override {
    if (_disposeDone) return;
    _disposeDone = true;
    _disposed = true;
    if (_worker) {
      _worker->Stop();
      if (_shared) CloseCurrent(*_shared);
    }
    Unregister();
  }

  static std::string BatchFile(const std::string& path, const std::string& fileName, int id) {
    return (std::filesystem::path(path) / (fileName + std::to_string(id) + ".txt")).string();
  }

 private:
  // State the worker touches; it outlives the store while actions are queued.
  struct Shared {
    std::FILE* file = nullptr;
    bool disableCallsForBatch = false;
    std::atomic<int> queued{0};
    std::atomic<int> skipped{0};
  };

  struct LoadJob {
    std::string path, jobPath, fileName;
    int maxQueuedJobs = 0;
    std::shared_ptr<const IJobSerializer<TJob>> serializer;
    std::shared_ptr<Shared> shared;
    MainThreadPost mainThread;
    // Raises OnJobLoaded on the main thread while the store is alive.
    std::function<void(TJob)> raise;
  };

  std::shared_ptr<LoadJob> LoadContext() {
    auto job = std::make_shared<LoadJob>();
    job->path = _path;
    job->jobPath = _jobPath;
    job->fileName = _fileName;
    job->maxQueuedJobs = _maxQueuedJobs;
    job->serializer = _serializer;
    job->shared = _shared;
    job->mainThread = _mainThread;
    auto alive = _alive;
    job->raise = [this, alive](TJob loaded) {
      if (!*alive) return;
      JobEventArgs<TJob> args{std::move(loaded)};
      if (this->OnJobLoaded.HasListeners()) this->OnJobLoaded.Raise(this, args);
    };
    return job;
  }

  static void LoadJobs(const std::shared_ptr<LoadJob>& job) {
    namespace fs = std::filesystem;
    if (job->path.size() < job->jobPath.size() ||
        job->path.compare(job->path.size() - job->jobPath.size(), job->jobPath.size(), job->jobPath) != 0)
      return;
    std::error_code ec;
    if (!fs::is_directory(job->path, ec)) return;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(job->path, ec), end; !ec && it != end; it.increment(ec)) {
      const auto name = it->path().filename().string();
      if (name.rfind(job->fileName, 0) == 0 && it->is_regular_file(ec)) files.push_back(it->path());
    }
    for (const auto& file : files) {
      std::deque<std::string> lines;
      std::ifstream in(file, std::ios::binary);
      if (!in) continue;
      std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (in.bad()) continue;
      in.close();
      std::size_t start = 0;
      while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.empty()) continue;
        if (job->maxQueuedJobs > 0 && lines.size() >= static_cast<std::size_t>(job->maxQueuedJobs)) lines.pop_front();
        lines.push_back(std::move(line));
      }
      for (auto& line : lines) {
        TJob loaded{};
        const auto comma = line.rfind(',');
        if (comma != std::string::npos) {
          try {
            loaded = job->serializer->Deserialize(line.substr(0, comma), line.substr(comma + 1));
          } catch (...) { loaded = TJob{}; }
        }
        if (!loaded) {
          ++job->shared->skipped;
          continue;
        }
        auto raise = job->raise;
        job->mainThread([raise, loaded]() mutable { raise(std::move(loaded)); });
      }
      fs::remove(file, ec);
    }
  }

  static void OpenBatchFile(Shared& shared, const std::string& path, const std::string& fileName, int id) {
    std::error_code ec;
    Engine::PrivateFiles::CreateFolders(path, ec);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    const std::string file = BatchFile(path, fileName, id);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      (void)::fchmod(fd, 0600);  // a file an older version left may be wider open
      shared.file = ::fdopen(fd, "wb");
      if (shared.file == nullptr) ::close(fd);
    } else {
      shared.file = nullptr;
    }
    shared.disableCallsForBatch = shared.file == nullptr;
  }

  static void CloseCurrent(Shared& shared) {
    if (shared.file != nullptr) std::fclose(shared.file);
    shared.file = nullptr;
  }

  // A line that could not be made (none) stops writes to this batch, as a failed write does.
  static void WriteLine(Shared& shared, const std::optional<std::string>& line) {
    if (!line) {
      shared.disableCallsForBatch = true;
    } else if (!shared.disableCallsForBatch && shared.file != nullptr) {
      std::string text = *line;
      text.push_back('\n');
      if (std::fwrite(text.data(), 1, text.size(), shared.file) != text.size() || std::fflush(shared.file) != 0)
        shared.disableCallsForBatch = true;
    }
    --shared.queued;
  }

  // The class-wide registry of live stores by folder.
  struct Registry {
    Common::AnnotatedMutex mutex;
    std::map<std::string, FileJobStorage*> instances GUARDED_BY(mutex);
  };
  static Registry& Stores() {
    static Registry registry;
    return registry;
  }

  void Register() {
    Registry& registry = Stores();
    FileJobStorage* previous = nullptr;
    {
      Common::AnnotatedLock lock(registry.mutex);
      auto it = registry.instances.find(_path);
      if (it != registry.instances.end()) previous = it->second;
    }
    if (previous != nullptr) previous->Dispose();
    Common::AnnotatedLock lock(registry.mutex);
    registry.instances[_path] = this;
  }

  void Unregister() {
    *_alive = false;
    if (_path.empty()) return;
    Registry& registry = Stores();
    Common::AnnotatedLock lock(registry.mutex);
    auto it = registry.instances.find(_path);
    if (it != registry.instances.end() && it->second == this) registry.instances.erase(it);
  }

  std::string _jobPath;
  std::string _fileName;
  int _maxConcurrentBatches;
  int _maxQueuedJobs;
  std::shared_ptr<const IJobSerializer<TJob>> _serializer;
  MainThreadPost _mainThread;
  std::unique_ptr<FileJobWorker> _worker;
  std::string _path;
  std::shared_ptr<Shared> _shared;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _disposed = false;
  bool _disposeDone = false;
  bool _initialized = false;
  int _currentBatchId = 0;
};

}  // namespace Qavix::Qdk::Services::Track
