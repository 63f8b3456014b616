#include "engine/platform/UrlOpener.h"

#include "engine/platform/Debug.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <thread>

extern char** environ;

namespace Engine {

namespace {

struct OpenerState {
  std::mutex lock;
  bool recording = true;
  std::vector<std::string> opened;
};

OpenerState& State() {
  static OpenerState s;
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) { return false; }
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) { return false; }
  }
  return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  bool scheme = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  if (!scheme) { return false; }
  for (char c : url) {
    // Control characters have no place in an address and could confuse the opener.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) { return false; }
  }
  return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
  if (!IsAllowed(url)) {
    Debug::LogWarning("refused to open an address that is not http or https");
    return false;
  }
  auto& s = State();
  {
    std::lock_guard guard(s.lock);
    s.opened.emplace_back(url);
    if (s.recording) { return true; }
  }
  std::string arg(url);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Debug::LogWarning("could not start xdg-open");
    return false;
  }
  // Reap this child, and only this one, so it leaves no zombie; a process-wide SIGCHLD setting
  // would break every other waitpid in the process. xdg-open returns quickly after handing the
  // address over.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return true;
}

void UrlOpener::SetRecording(bool recording) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.recording = recording;
}

bool UrlOpener::Recording() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  return s.recording;
}

std::vector<std::string> UrlOpener::Opened() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  return s.opened;
}

void UrlOpener::ClearOpened() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.opened.clear();
}

}  // namespace Engine
