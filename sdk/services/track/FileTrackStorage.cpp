#include "sdk/services/track/FileTrackStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "engine/platform/PrivateFiles.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

namespace fs = std::filesystem;

namespace {

constexpr mode_t FileMode = 0600;
constexpr fs::perms FolderPerms = fs::perms::owner_all;

void MakePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  Engine::PrivateFiles::CreateFolders(folder, ec);
  fs::permissions(folder, FolderPerms, fs::perm_options::replace, ec);
  // The priority folder above the job folder holds nothing else and is just as private.
  fs::permissions(folder.parent_path(), FolderPerms, fs::perm_options::replace, ec);
}

std::FILE* OpenPrivate(const std::string& file, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(file.c_str(), flags, FileMode);
  if (fd < 0) return nullptr;
  (void)::fchmod(fd, FileMode);  // a file left by an older version may be wider open
  std::FILE* out = ::fdopen(fd, append ? "ab" : "wb");
  if (out == nullptr) ::close(fd);
  return out;
}

// The id of "TrackCalls<id>.txt", or -1 for any other name.
int FileId(const std::string& name) {
  const std::string prefix = FileTrackStorage::FileName;
  constexpr std::string_view suffix = ".txt";
  if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return -1;
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return -1;
  return std::stoi(digits);
}

}  // namespace

// What the worker owns: its copy of the kept lines per file and the open current file.
struct FileTrackStorage::Disk {
  std::string folder;
  std::map<int, std::map<std::uint64_t, std::string>> files;
  std::set<int> dirty;
  std::FILE* current = nullptr;
  int currentId = -1;
  std::atomic<std::uint64_t> nextSeq{1};
  std::atomic<int> pendingRemovals{0};
  std::atomic<int> skipped{0};

  ~Disk() { Close(); }

  void Close() {
    if (current != nullptr) std::fclose(current);
    current = nullptr;
    currentId = -1;
  }

  void Append(int id, std::uint64_t seq, const std::string& line) {
    files[id][seq] = line;
    if (currentId != id) {
      Close();
      MakePrivateFolder(folder);
      current = OpenPrivate(BatchFile(folder, id), true);
      currentId = current ? id : -1;
    }
    if (current == nullptr) return;  // the call is still sent; it is only not kept
    std::string text = line;
    text.push_back('\n');
    if (std::fwrite(text.data(), 1, text.size(), current) != text.size() || std::fflush(current) != 0) Close();
  }

  // The whole file through a temporary one and a rename, so a kill leaves the old or the new one.
  bool WriteWhole(int id) {
    const auto& lines = files[id];
    const std::string target = BatchFile(folder, id);
    std::string tempName = ".";
    tempName += FileName;
    tempName += std::to_string(id);
    tempName += ".tmp";
    const std::string temp = (fs::path(folder) / tempName).string();
    MakePrivateFolder(folder);
    std::FILE* out = OpenPrivate(temp, false);
    if (out == nullptr) return false;
    bool ok = true;
    for (const auto& [seq, line] : lines) {
      ok = ok && std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fputc('\n', out) != EOF;
    }
    ok = ok && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    std::fclose(out);
    std::error_code ec;
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
      fs::remove(temp, ec);
      return false;
    }
    return true;
  }

  void Rewrite(int id) {
    const bool wasCurrent = currentId == id;
    if (wasCurrent) Close();
    auto it = files.find(id);
    if (it == files.end() || it->second.empty()) {
      std::error_code ec;
      fs::remove(BatchFile(folder, id), ec);
      if (it != files.end()) files.erase(it);
      return;
    }
    WriteWhole(id);
  }

  void FlushDirty() {
    // Later removals are queued behind this action; the last flush after them does the work once.
    if (pendingRemovals.load() > 0) return;
    for (int id : dirty) Rewrite(id);
    dirty.clear();
  }
};

FileTrackStorage::FileTrackStorage(std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> mainThreadDispatcher,
                                   std::shared_ptr<const TrackCallFactoryBase> trackCallFactory,
                                   const std::string& path, int /*maxConcurrentBatches*/, int maxQueuedJobs)
    : _serializer(std::make_shared<TrackJobSerializer>(std::move(trackCallFactory))), _maxQueuedJobs(maxQueuedJobs) {
  bool ok = TrackPreconditions::Check(mainThreadDispatcher != nullptr, "mainThreadDispatcher");
  ok = TrackPreconditions::Check(!path.empty(), "!string.IsNullOrEmpty(path)") && ok;
  if (!ok) {
    _disposed = true;
    return;
  }
  // Held weakly: what is posted to the main thread can hold this store (a batch's completion does),
  // and a dispatcher torn down unpumped would otherwise keep the two alive through each other.
  _mainThread = [dispatcher = std::weak_ptr(mainThreadDispatcher)](std::function<void()> action) {
    if (auto main = dispatcher.lock()) main->Invoke(std::move(action));
  };
  _path = (fs::path(path) / JobPath).string();
  _disk = std::make_shared<Disk>();
  _disk->folder = _path;
  _worker = std::make_unique<FileJobWorker>(WorkerCapacity);
}

FileTrackStorage::~FileTrackStorage() {
  Dispose();
}

std::string FileTrackStorage::BatchFile(const std::string& folder, int id) {
  return (fs::path(folder) / (std::string(FileName) + std::to_string(id) + ".txt")).string();
}

int FileTrackStorage::SkippedLineCount() const {
  return _disk ? _disk->skipped.load() : 0;
}

void FileTrackStorage::WaitForFileWork() {
  if (_worker) _worker->WaitToFinish();
}

void FileTrackStorage::Post(std::function<void(Disk&)> action) {
  if (!_worker) return;
  _worker->Invoke([disk = _disk, action = std::move(action)] { action(*disk); });
}

void FileTrackStorage::Init() {
  if (!TrackPreconditions::Check(!_initialized && !_disposed, "!initialized && !disposed")) return;
  _initialized = true;
  // Only the names are read here, so that new calls get an id above every file left behind; the
  // contents are read on the worker.
  std::vector<int> ids;
  std::error_code ec;
  for (fs::directory_iterator it(_path, ec), end; !ec && it != end; it.increment(ec)) {
    const int id = FileId(it->path().filename().string());
    if (id >= 0) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  _current = ids.empty() ? 0 : ids.back() + 1;
  _nextId = _current + 1;
  auto serializer = _serializer;
  auto mainThread = _mainThread;
  auto alive = _alive;
  const int maxQueued = _maxQueuedJobs;
  Post([this, ids, serializer, mainThread, alive, maxQueued](Disk& disk) {
    for (int id : ids) {
      std::ifstream in(BatchFile(disk.folder, id), std::ios::binary);
      if (!in) continue;
      std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (in.bad()) continue;
      std::deque<std::string> lines;
      std::size_t start = 0;
      while (start < content.size()) {
        auto end = content.find('\n', start);
        const bool cut = end == std::string::npos;
        if (cut) end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A line without its line feed may have been cut by a crash; the serializer below keeps
        // it only when it is a whole line.
        if (maxQueued > 0 && lines.size() >= static_cast<std::size_t>(maxQueued)) {
          lines.pop_front();
          ++disk.skipped;
        }
        lines.push_back(std::move(line));
        if (cut) break;
      }
      bool damaged = false;
      for (auto& line : lines) {
        TrackCallPtr call;
        const auto comma = line.rfind(',');
        if (comma != std::string::npos) {
          try {
            call = serializer->Deserialize(line.substr(0, comma), line.substr(comma + 1));
          } catch (...) { call = nullptr; }
        }
        if (!call) {
          ++disk.skipped;
          damaged = true;
          continue;
        }
        const std::uint64_t seq = disk.nextSeq++;
        disk.files[id][seq] = line;
        mainThread([this, alive, call, id, seq] {
          if (*alive) OnLoaded(call, id, seq);
        });
      }
      // Damaged lines, and lines past the limit, are written out of the file at once.
      if (damaged || disk.files[id].size() != lines.size()) disk.Rewrite(id);
      if (disk.files[id].empty()) disk.Rewrite(id);
    }
  });
}

void FileTrackStorage::OnLoaded(TrackCallPtr call, int file, std::uint64_t seq) {
  if (_disposed || !call) return;
  _entries[call.get()] = Entry{call, file, seq};
  JobEventArgs<TrackCallPtr> job{call};
  OnJobLoaded.Raise(this, job);
  TrackCallEventArgs args{call};
  OnTrackCallsLoaded.Raise(this, args);
}

void FileTrackStorage::Store(const TrackCallPtr& job) {
  bool ok = TrackPreconditions::Check(job != nullptr, "!jobCall.Equals(default(TJob))");
  ok = TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed") && ok;
  if (!ok || _entries.count(job.get()) != 0) return;
  // The line is made here: the caller goes on changing the call (batch uuid, tags).
  std::string line = _serializer->Serialize(job);
  if (line.empty()) return;
  const std::uint64_t seq = _disk->nextSeq++;
  _entries[job.get()] = Entry{job, _current, seq};
  const int id = _current;
  Post([id, seq, line = std::move(line)](Disk& disk) { disk.Append(id, seq, line); });
}

void FileTrackStorage::Remove(const std::vector<const TrackCallBase*>& calls, bool rewriteNow) {
  std::vector<std::pair<int, std::uint64_t>> lines;
  lines.reserve(calls.size());
  for (const auto* call : calls) {
    auto it = _entries.find(call);
    if (it == _entries.end()) continue;
    lines.emplace_back(it->second.file, it->second.seq);
    _entries.erase(it);
  }
  if (lines.empty()) return;
  ++_disk->pendingRemovals;
  Post([lines = std::move(lines)](Disk& disk) {
    for (const auto& [file, seq] : lines) {
      auto f = disk.files.find(file);
      if (f != disk.files.end()) f->second.erase(seq);
      disk.dirty.insert(file);
    }
    --disk.pendingRemovals;
  });
  if (rewriteNow) Post([](Disk& disk) { disk.FlushDirty(); });
}

int FileTrackStorage::BeginSend(const std::vector<TrackCallPtr>& calls, std::function<void(int)> written) {
  if (!TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed")) return -1;
  const int id = _nextId++;
  std::vector<Entry> sent;
  std::vector<std::pair<std::uint64_t, std::string>> lines;
  std::vector<const TrackCallBase*> old;
  sent.reserve(calls.size());
  lines.reserve(calls.size());
  for (const auto& call : calls) {
    if (!call) continue;
    std::string line = _serializer->Serialize(call);
    if (line.empty()) continue;
    const std::uint64_t seq = _disk->nextSeq++;
    sent.push_back(Entry{call, id, seq});
    lines.emplace_back(seq, std::move(line));
    old.push_back(call.get());
  }
  // The batch file first; the old lines go only once it is on disk.
  Post([id, lines = std::move(lines)](Disk& disk) {
    auto& file = disk.files[id];
    for (const auto& [seq, line] : lines) file[seq] = line;
    disk.WriteWhole(id);
  });
  Remove(old);
  for (auto& entry : sent) _entries[entry.call.get()] = std::move(entry);
  auto alive = _alive;
  auto mainThread = _mainThread;
  Post([alive, mainThread, id, written = std::move(written)](Disk&) {
    mainThread([alive, id, written] {
      if (*alive && written) written(id);
    });
  });
  return id;
}

void FileTrackStorage::Finished(int /*batchId*/, const std::vector<TrackCallPtr>& calls) {
  if (_disposed) return;
  std::vector<const TrackCallBase*> done;
  for (const auto& call : calls) done.push_back(call.get());
  Remove(done);
}

void FileTrackStorage::Retried(int /*batchId*/, const std::vector<TrackCallPtr>& /*calls*/) {
  // The calls stay in their batch file under the ids they were sent with.
}

void FileTrackStorage::Forget(const TrackCallPtr& call) {
  if (_disposed || !call || _entries.count(call.get()) == 0) return;
  // Drops come one call at a time, up to one per new call while the queue is full: their lines go
  // with the next rewrite a send or a delivery makes, not with a rewrite each.
  Remove({call.get()}, false);
}

int FileTrackStorage::BeginBatch() {
  if (!TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed")) return 0;
  const int old = _current;
  _current = _nextId++;
  return old;
}

void FileTrackStorage::EndBatch(int batchId) {
  if (!TrackPreconditions::Check(_initialized && !_disposed, "initialized && !disposed")) return;
  std::vector<const TrackCallBase*> inFile;
  for (const auto& [raw, entry] : _entries) {
    if (entry.file == batchId) inFile.push_back(raw);
  }
  Remove(inFile);
}

void FileTrackStorage::Dispose() {
  if (_disposed && !_worker) return;
  _disposed = true;
  *_alive = false;
  if (_worker) {
    _worker->Stop();
    _worker.reset();
  }
  if (_disk) _disk->Close();
}

}  // namespace Qavix::Qdk::Services::Track
