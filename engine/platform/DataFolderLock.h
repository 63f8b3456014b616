#pragma once

// One process at a time per data folder. Two games writing one prefs.json and one saved game would undo each
// other's saves, so the second start on a folder is refused. The lock is advisory (flock on DATA/instance.lock):
// the kernel drops it when the holder ends, however it ends, so a crash never leaves the folder locked. The
// lock file itself stays and holds nothing.

#include <filesystem>
#include <string>

namespace Engine {

class DataFolderLock {
 public:
  static constexpr const char* FileName = "instance.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;

  // False with `error` set when another process holds the folder or the lock file cannot be opened.
  bool Acquire(const std::filesystem::path& folder, std::string& error);
  void Release();
  bool IsHeld() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace Engine
