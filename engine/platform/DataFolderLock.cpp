/*
 * Ties an exclusive flock to one open descriptor: Acquire opens and locks the file, and closing
 * the descriptor gives the lock up. _fd is either -1 or the descriptor of a held lock, and a move
 * leaves -1 behind so that only one object closes it.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {

DataFolderLock::~DataFolderLock() {
  Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  // The former lock goes first, so after a failed Acquire the object holds none.
  Release();
  std::filesystem::path file = folder / FileName;
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and with it the lock.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) { continue; }
    // Saved first because close may overwrite errno.
    int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) {
      error = "the data folder " + folder.string() + " is in use by another ruzaruvi process";
    } else {
      error = "cannot lock " + file.string() + ": " + std::strerror(cause);
    }
    return false;
  }
  _fd = fd;
  return true;
}

void DataFolderLock::Release() {
  if (_fd >= 0) {
    ::close(_fd);
    _fd = -1;
  }
}

}  // namespace Engine
