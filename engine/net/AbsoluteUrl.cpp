#include "engine/net/AbsoluteUrl.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/net/CurlLibrary.h"
#include "engine/tasks/ThreadSafety.h"

namespace Engine::Net {

namespace {

// The last few texts that parsed, with their absolute forms: a game sends to a handful of service
// addresses over and over, and the parse costs more than the rest of building a request. Failures are
// not kept; they are rare and their text must name the cause each time.
class RecentUrls {
 public:
  std::optional<std::string> Find(const std::string& text) {
    Tasks::MutexLock lock(_mutex);
    for (const auto& [given, absolute] : _entries) {
      if (!given.empty() && given == text) return absolute;
    }
    return std::nullopt;
  }
  void Keep(const std::string& text, const std::string& absolute) {
    Tasks::MutexLock lock(_mutex);
    _entries[_next] = {text, absolute};
    _next = (_next + 1) % _entries.size();
  }

 private:
  Tasks::Mutex _mutex;
  std::array<std::pair<std::string, std::string>, 8> _entries GUARDED_BY(_mutex);
  std::size_t _next GUARDED_BY(_mutex) = 0;
};

RecentUrls& Recent() {
  // Never destroyed: a request may be built while other statics go away at exit.
  static RecentUrls* recent = new RecentUrls();
  return *recent;
}

}  // namespace

std::optional<std::string> AbsoluteUrl::Parse(const std::string& text, std::string* error) {
  if (!text.empty()) {
    if (auto known = Recent().Find(text)) return known;
  }
  std::string loadError;
  if (!CurlLibrary::Load(&loadError)) {
    if (error) *error = loadError;
    return std::nullopt;
  }
  CURLU* handle = Curl().url();
  if (!handle) {
    if (error) *error = "Out of memory";
    return std::nullopt;
  }
  std::optional<std::string> parsed;
  CURLUcode code = Curl().url_set(handle, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
  char* absolute = nullptr;
  if (code == CURLUE_OK) code = Curl().url_get(handle, CURLUPART_URL, &absolute, 0);
  if (code == CURLUE_OK && absolute) {
    parsed = absolute;
  } else if (error) {
    *error = Curl().url_strerror(code);
  }
  Curl().free(absolute);
  Curl().url_cleanup(handle);
  if (parsed && !text.empty()) Recent().Keep(text, *parsed);
  return parsed;
}

}  // namespace Engine::Net
