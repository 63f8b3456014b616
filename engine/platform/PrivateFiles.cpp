/*
 * Makes folders and writes files through POSIX calls, so the mode is given at creation. Append and
 * Replace share WriteFile, which opens through Open, writes the whole text and closes.
 */
#include "engine/platform/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace Engine {

namespace {

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  // write may take only part of the text: if it takes 4 of 10 bytes, p moves on by 4 and 6 are
  // left. A call interrupted by a signal is repeated.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) { continue; }
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteFile(const std::filesystem::path& file, std::string_view text, bool append) {
  const int fd = PrivateFiles::Open(file, append);
  if (fd < 0) { return false; }
  const bool ok = WriteAll(fd, text);
  // close comes first in the expression so that the descriptor is released even after a failed
  // write.
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool PrivateFiles::CreateFolders(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  std::filesystem::path path;
  for (const auto& part : folder) {
    path /= part;
    // The root is not made, and a trailing slash yields an empty last part.
    if (part == path.root_path() || part.empty()) { continue; }
    if (::mkdir(path.c_str(), FolderMode) == 0) { continue; }
    const int failure = errno;
    struct stat info;
    // stat follows links, so a link to a folder is accepted; an existing file is reported as
    // ENOTDIR.
    if (failure == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) { continue; }
    error = std::error_code(failure == EEXIST ? ENOTDIR : failure, std::generic_category());
    return false;
  }
  return true;
}

int PrivateFiles::Open(const std::filesystem::path& file, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(file.c_str(), flags, static_cast<mode_t>(FileMode));
  // open applies its mode only to a new file and reduces it by the umask; fchmod covers both
  // cases.
  if (fd >= 0) { (void)::fchmod(fd, static_cast<mode_t>(FileMode)); }
  return fd;
}

bool PrivateFiles::Append(const std::filesystem::path& file, std::string_view text) {
  return WriteFile(file, text, true);
}

bool PrivateFiles::Replace(const std::filesystem::path& file, std::string_view text) {
  return WriteFile(file, text, false);
}

}  // namespace Engine
