/*
 * Replaces a file by writing a temporary sibling, flushing it and renaming it over the target, so
 * a reader finds either the old contents or the complete new ones. A failure up to the rename
 * removes the temporary file and leaves the target untouched.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Engine {

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view contents, unsigned mode,
                       std::string& error) {
  // A name of its own for each write: two writers of one target never share, truncate or remove each other's
  // temporary file.
  std::string pattern = target.string() + TempSuffix + "-XXXXXX";
  // Fills in the six X characters in place, so temp must be taken from pattern afterwards.
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  std::filesystem::path temp = pattern;
  if (fd < 0) {
    error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  ::fchmod(fd, static_cast<mode_t>(mode));
  const char* p = contents.data();
  size_t left = contents.size();
  // A write may accept only part of the data, so the loop goes on from where it stopped.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) { continue; }
      error = "cannot write " + temp.string() + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Must come before the rename, or a crash could leave the target's name on unwritten data.
  if (::fsync(fd) != 0) {
    error = "cannot flush " + temp.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = "cannot replace " + target.string() + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // Flushing the folder makes the rename itself durable; this is best effort and does not change
  // the result.
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) { folder = "."; }
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool AtomicFile::IsTempFileOf(const std::filesystem::path& target, const std::filesystem::path& name) {
  const std::string prefix = target.filename().string() + TempSuffix;
  const std::string n = name.filename().string();
  // The 7 is the dash plus six generated characters: a 13-character prefix needs a 20-character
  // name.
  return n == prefix || (n.size() == prefix.size() + 7 && n.compare(0, prefix.size() + 1, prefix + "-") == 0);
}

}  // namespace Engine
