/*
 * Writes log lines to dated files, starts a new file when the current one is full or a day old,
 * and prunes old files by count, age and total size. Writing, reading and closing run inside the
 * task lock, which guards the shared descriptor, file name and length. A write first checks for
 * rotation, then retries a missing file, then appends. Failures do not escape to the caller: they
 * go to stderr, and the write returns false or the read an empty text.
 */
#include "core/log/LogFileIO.h"

#include "core/log/LogTime.h"
#include "engine/platform/PrivateFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

void ReportError(const char* what, const std::string& error) {
  std::string text = what;
  text += error;
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// Reads errno, so it has to be called before another system call can change it.
std::string ErrnoText(const std::string& action, const std::string& path) {
  return action + " " + path + ": " + std::strerror(errno);
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

// The time provider is taken from the config already moved into the member, so _config has to be
// declared before _timeProvider. Waiting on the lock means the first file has been tried before
// the constructor returns.
LogFileIO::LogFileIO(LoggerConfig config, std::shared_ptr<IFileSystemSyncer> syncer)
    : _config(std::move(config)), _timeProvider(_config.TimeProvider), _fileSystemSyncer(std::move(syncer)) {
  _taskLock
      .Lock([this] {
        GenerateLogFile();
        return Engine::Tasks::Task<bool>::FromResult(true);
      })
      .Wait();
}

LogFileIO::~LogFileIO() {
  CloseWriter();
}

Engine::Tasks::Task<bool> LogFileIO::WriteToFile(std::string line) {
  if (line.empty()) { return Engine::Tasks::Task<bool>::FromResult(false); }
  return _taskLock.Lock(
      [this, line = std::move(line)] { return Engine::Tasks::Task<bool>::FromResult(WriteLine(line)); });
}

Engine::Tasks::Task<std::string> LogFileIO::ReadLogs() {
  return _taskLock.Lock([this] { return Engine::Tasks::Task<std::string>::FromResult(ReadAll()); });
}

void LogFileIO::Dispose() {
  _taskLock
      .Lock([this] {
        // The flag keeps the once-a-second retry in WriteLine from opening a file again.
        _disposed = true;
        CloseWriter();
        return Engine::Tasks::Task<bool>::FromResult(true);
      })
      .Wait();
}

std::string LogFileIO::CurrentLogFile() const {
  return _logFile;
}

bool LogFileIO::WriteLine(const std::string& line) {
  try {
    // Rotation is checked before the write, so a line is not split between files and a file can
    // pass its limit by one line: with a limit of 1000 and a length of 990, a 50-byte line still
    // makes 1040, and the next write rotates.
    CheckForArchiving();
    // A file that could not be opened or was given up is tried again, at most once a second, so a disk that was
    // full does not cost the rest of the run's log.
    if (_fd < 0 && !_disposed && _timeProvider->GetTime() - _lastOpenAttempt >= std::chrono::seconds(1)) {
      OpenLogFile();
    }
    if (_fd < 0) { throw std::runtime_error(_disposed ? "the log is closed" : "no open log file"); }
    std::string text = line;
    text += '\n';
    std::size_t written = 0;
    // write may take fewer bytes than offered, so the loop goes on from where it stopped. EINTR
    // means a signal came before anything was written, and the same part is tried again.
    while (written < text.size()) {
      ssize_t n = ::write(_fd, text.data() + written, text.size() - written);
      if (n < 0) {
        if (errno == EINTR) { continue; }
        throw std::runtime_error(ErrnoText("write", _logFile));
      }
      written += static_cast<std::size_t>(n);
    }
    _currentLength += static_cast<std::int64_t>(text.size());
    _fileSystemSyncer->Sync();
    if (_failing) {
      _failing = false;
      ReportError("Writing the log works again: ", _logFile);
    }
    return true;
  } catch (const std::exception& e) {
    // A file this run made that never took a line is not left behind: each start on a full disk would add one.
    struct stat info;
    if (_fd >= 0 && ::fstat(_fd, &info) == 0 && info.st_size == 0) {
      // Closing also resets _fd to -1, which sends a later write through the retry above.
      CloseWriter();
      ::unlink(_logFile.c_str());
    }
    Failed("Cannot flush streamWriter: ", e.what());
    return false;
  }
}

void LogFileIO::Failed(const char* what, const std::string& error) {
  // Only the first failure in a row is reported; the next successful write clears the flag and
  // says so. Otherwise a full disk would print a message for each line.
  if (_failing) { return; }
  _failing = true;
  ReportError(what, error + "; log lines are dropped until writing works again");
}

void LogFileIO::CheckForArchiving() {
  // A threshold of 0 switches off rotation by size as well as by age.
  if (_config.RotationThreshold == 0) { return; }
  const bool full = _currentLength >= _config.MaxFileSize;
  const bool old = _timeProvider->GetTime() - _currentLogFileDate >= std::chrono::hours(24);
  if (full || old) {
    CloseWriter();
    GenerateLogFile();
  }
}

void LogFileIO::GenerateLogFile() {
  OpenLogFile();
  // Pruning comes after opening, so the new file is counted among those to keep.
  RemoveLogsExceedingSizeOrTimeLimit();
  _fileSystemSyncer->Sync();
}

void LogFileIO::OpenLogFile() {
  // Both times are set before the attempt, so a failed one also starts the one-second wait.
  _currentLogFileDate = _lastOpenAttempt = _timeProvider->GetTime();
  _logFile = _config.Path + _config.LogPrefix + LogTime::FormatFileNameTime(_currentLogFileDate) + ".log";
  try {
    if (std::error_code ec; !Engine::PrivateFiles::CreateFolders(_config.Path, ec)) {
      throw std::runtime_error("mkdir " + _config.Path + ": " + ec.message());
    }
    // O_APPEND puts each write at the end of a file that already exists, and mode 0600 gives
    // access to the owner alone.
    _fd = ::open(_logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (_fd < 0) { throw std::runtime_error(ErrnoText("open", _logFile)); }
    struct stat info;
    // An existing file keeps its size, so its old content counts toward the size limit.
    _currentLength = ::fstat(_fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
  } catch (const std::exception& e) { Failed("Cannot create streamWriter: ", e.what()); }
}

void LogFileIO::CloseWriter() {
  if (_fd >= 0) {
    ::close(_fd);
    _fd = -1;
  }
}

std::vector<std::string> LogFileIO::ListLogFiles(bool newestFirst) const {
  std::vector<std::string> names;
  DIR* folder = ::opendir(_config.Path.c_str());
  if (!folder) { return names; }
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.rfind(_config.LogPrefix, 0) == 0 && name != "." && name != "..") {
      struct stat info;
      if (::stat((_config.Path + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) { names.push_back(name); }
    }
  }
  ::closedir(folder);
  // Sorting the names as text stands in for sorting by time, as each name carries its start time
  // right after the prefix.
  std::sort(names.begin(), names.end());
  if (newestFirst) { std::reverse(names.begin(), names.end()); }
  return names;
}

void LogFileIO::RemoveLogsExceedingSizeOrTimeLimit() {
  std::vector<std::string> files = ListLogFiles(true);
  const std::size_t keep = static_cast<std::size_t>(std::max(_config.MaxArchiveFiles, 0));
  // The list is newest first, so the surplus lies at its end: with 7 files and 5 to keep, indexes
  // 5 and 6 go.
  for (std::size_t k = keep; k < files.size(); ++k) { DeleteLogFile(_config.Path + files[k]); }

  const auto now = _timeProvider->GetTime();
  std::int64_t total = 0;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string path = _config.Path + files[k];
    try {
      struct stat info;
      // Files removed by the first loop are still in the list and are skipped here.
      if (::stat(path.c_str(), &info) != 0) { continue; }
      std::string stripped = files[k];
      // An empty prefix has to be excluded, since it is found at every position and erasing
      // nothing would loop forever.
      for (std::size_t at = stripped.find(_config.LogPrefix); !_config.LogPrefix.empty() && at != std::string::npos;
           at = stripped.find(_config.LogPrefix, at)) {
        stripped.erase(at, _config.LogPrefix.size());
      }
      // A throw here is caught inside the loop, so a file with an odd name is reported, kept and
      // left out of the total, and the next one is still checked.
      if (stripped.size() < 21) { throw std::runtime_error("file name too short for a start time: " + files[k]); }
      const auto started = LogTime::ParseFileNameTime(std::string_view(stripped).substr(0, 21));
      if (!started) { throw std::runtime_error("file name holds no start time: " + files[k]); }
      // Whole days, cut toward zero, so a file dated in the future is never too old.
      const auto age = std::chrono::duration_cast<std::chrono::days>(now - *started).count();
      // The threshold counts whole days: at 7, a file aged 6 days and 23 hours stays, and one aged
      // 7 days goes.
      if (_config.RotationThreshold > 0 && age >= _config.RotationThreshold) {
        DeleteLogFile(path);
        continue;
      }
      total += static_cast<std::int64_t>(info.st_size);
      // The file that reaches the limit goes together with all older ones. With a limit of 100 and
      // sizes 40, 40 and 30, the totals are 40, 80 and 110, so the third is the first to go.
      if (total >= _config.MaxTotalLogSize) {
        for (std::size_t older = k; older < files.size(); ++older) { DeleteLogFile(_config.Path + files[older]); }
        return;
      }
    } catch (const std::exception& e) { ReportError("Error occured while checking a log file: ", e.what()); }
  }
}

void LogFileIO::DeleteLogFile(const std::string& path) {
  if (!Exists(path)) { return; }
  ::unlink(path.c_str());
  _fileSystemSyncer->Sync();
}

std::string LogFileIO::ReadAll() {
  try {
    std::string result;
    // Oldest first, so the joined text reads in order of time. An error other than a vanished file
    // drops what was read so far and gives an empty text.
    for (const std::string& name : ListLogFiles(false)) {
      const std::string path = _config.Path + name;
      int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        if (errno == ENOENT) {
          continue;  // vanished since the listing: it would read as empty
        }
        throw std::runtime_error(ErrnoText("open", path));
      }
      char buffer[65536];
      for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) { continue; }
        if (n < 0) {
          ::close(fd);
          throw std::runtime_error(ErrnoText("read", path));
        }
        if (n == 0) { break; }
        result.append(buffer, static_cast<std::size_t>(n));
      }
      ::close(fd);
    }
    return result;
  } catch (const std::exception& e) {
    ReportError("Cannot read stream: ", e.what());
    return std::string();
  }
}
