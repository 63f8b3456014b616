#include "engine/platform/AsideFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Engine {

namespace {

// Past this many asides of one file in one second something is looping; giving up keeps the folder sane.
constexpr int MaxAsidesPerStamp = 1000;

std::filesystem::path Candidate(const std::filesystem::path& file, std::string_view stamp, int n) {
  std::filesystem::path p = file;
  p += ".corrupt-" + std::string(stamp);
  if (n > 1) { p += "-" + std::to_string(n); }
  return p;
}

// A rename that fails instead of replacing an existing target; filesystems without that flag get a hard
// link and an unlink, which refuse to replace just the same.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) { return 0; }
  if (errno != EINVAL && errno != ENOSYS) { return -1; }
  if (::link(from.c_str(), to.c_str()) != 0) { return -1; }
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::string AsideFile::UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::filesystem::path AsideFile::MoveAside(const std::filesystem::path& file, std::string& error) {
  return MoveAside(file, UtcStamp(), error);
}

std::filesystem::path AsideFile::MoveAside(const std::filesystem::path& file, std::string_view stamp,
                                           std::string& error) {
  for (int n = 1; n <= MaxAsidesPerStamp; ++n) {
    std::filesystem::path aside = Candidate(file, stamp, n);
    if (RenameNoReplace(file, aside) == 0) { return aside; }
    if (errno != EEXIST) {
      error = "cannot move " + file.string() + " aside: " + std::strerror(errno);
      return {};
    }
  }
  error = "cannot move " + file.string() + " aside: too many asides";
  return {};
}

std::filesystem::path AsideFile::KeepAside(const std::filesystem::path& file, std::string_view contents,
                                           std::string& error) {
  return KeepAside(file, contents, UtcStamp(), error);
}

std::filesystem::path AsideFile::KeepAside(const std::filesystem::path& file, std::string_view contents,
                                           std::string_view stamp, std::string& error) {
  for (int n = 1; n <= MaxAsidesPerStamp; ++n) {
    std::filesystem::path aside = Candidate(file, stamp, n);
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) { continue; }
      error = "cannot write " + aside.string() + ": " + std::strerror(errno);
      return {};
    }
    const char* p = contents.data();
    size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
      ssize_t w = ::write(fd, p, left);
      if (w < 0) {
        if (errno == EINTR) { continue; }
        ok = false;
        break;
      }
      p += w;
      left -= static_cast<size_t>(w);
    }
    if (ok) { ok = ::fsync(fd) == 0; }
    if (!ok) { error = "cannot write " + aside.string() + ": " + std::strerror(errno); }
    ::close(fd);
    // A copy cut short (a full disk) is not the text: it is not left to pass for one.
    if (!ok) { ::unlink(aside.c_str()); }
    return ok ? aside : std::filesystem::path{};
  }
  error = "cannot keep " + file.string() + " aside: too many asides";
  return {};
}

}  // namespace Engine
