/*
 * Fills the table of libcurl entry points at run time and starts the library before handing the
 * table out. Load and Curl both go through State, so they see the same outcome. Callers check Load
 * first, because Curl returns the table without reporting whether it was filled.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine::Net {

namespace {

// The ABI the headers describe; stable since 2006.
constexpr const char* kLibraryName = "libcurl.so.4";

const SharedLibrary::Loaded<CurlLibrary>& State() {
  return SharedLibrary::LoadOnce<CurlLibrary>(kLibraryName, [](void* library, CurlLibrary& t, std::string& e) {
    // Kept out of the table because only this set-up calls it.
    decltype(&::curl_global_init) globalInit = nullptr;
    // The generic slot keeps each pointer's exact type as taken from the curl headers.
    auto resolve = [&](const char* symbol, auto& slot) {
      return SharedLibrary::Resolve(library, kLibraryName, symbol, slot, e);
    };
    // The chain stops at the first symbol that fails, and one failure rejects the whole library. A
    // field added to CurlLibrary needs its own entry here, or it stays null.
    bool all = resolve("curl_global_init", globalInit) && resolve("curl_easy_init", t.easy_init) &&
               resolve("curl_easy_cleanup", t.easy_cleanup) && resolve("curl_easy_reset", t.easy_reset) &&
               resolve("curl_easy_setopt", t.easy_setopt) && resolve("curl_easy_getinfo", t.easy_getinfo) &&
               resolve("curl_easy_strerror", t.easy_strerror) && resolve("curl_free", t.free) &&
               resolve("curl_slist_append", t.slist_append) && resolve("curl_slist_free_all", t.slist_free_all) &&
               resolve("curl_multi_init", t.multi_init) && resolve("curl_multi_cleanup", t.multi_cleanup) &&
               resolve("curl_multi_add_handle", t.multi_add_handle) &&
               resolve("curl_multi_remove_handle", t.multi_remove_handle) &&
               resolve("curl_multi_perform", t.multi_perform) && resolve("curl_multi_info_read", t.multi_info_read) &&
               resolve("curl_multi_poll", t.multi_poll) && resolve("curl_multi_wakeup", t.multi_wakeup) &&
               resolve("curl_url", t.url) && resolve("curl_url_cleanup", t.url_cleanup) &&
               resolve("curl_url_set", t.url_set) && resolve("curl_url_get", t.url_get) &&
               resolve("curl_url_strerror", t.url_strerror);
    if (!all) { return false; }
    // Runs only once every symbol is found, and before callers use the table, since libcurl's
    // global set-up must precede its other calls.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      e = std::string("the library ") + kLibraryName + " failed to start";
      return false;
    }
    return true;
  });
}

}  // namespace

bool CurlLibrary::Load(std::string* error) {
  return SharedLibrary::Ready(State(), error);
}

const CurlLibrary& Curl() {
  return State().table;
}

}  // namespace Engine::Net
