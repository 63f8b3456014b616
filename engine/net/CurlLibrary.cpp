#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace Engine::Net {

namespace {

// The ABI the headers describe; stable since 2006.
constexpr const char* kLibraryName = "libcurl.so.4";

struct Loaded {
  CurlLibrary table;
  bool ok = false;
  std::string error;
};

template <class F>
bool Resolve(void* library, const char* name, F& slot, std::string& error) {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    error = std::string("the network library ") + kLibraryName + " has no " + name;
    return false;
  }
  slot = reinterpret_cast<F>(symbol);
  return true;
}

Loaded& State() {
  static Loaded loaded;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      loaded.error = std::string("the network library ") + kLibraryName + " cannot be loaded" +
                     (why != nullptr ? std::string(": ") + why : std::string());
      return;
    }
    CurlLibrary& t = loaded.table;
    std::string& e = loaded.error;
    decltype(&::curl_global_init) globalInit = nullptr;
    // The library stays loaded for the life of the process: handles may outlive any owner here.
    bool all =
        Resolve(library, "curl_global_init", globalInit, e) && Resolve(library, "curl_easy_init", t.easy_init, e) &&
        Resolve(library, "curl_easy_cleanup", t.easy_cleanup, e) &&
        Resolve(library, "curl_easy_reset", t.easy_reset, e) &&
        Resolve(library, "curl_easy_setopt", t.easy_setopt, e) &&
        Resolve(library, "curl_easy_getinfo", t.easy_getinfo, e) &&
        Resolve(library, "curl_easy_strerror", t.easy_strerror, e) && Resolve(library, "curl_free", t.free, e) &&
        Resolve(library, "curl_slist_append", t.slist_append, e) &&
        Resolve(library, "curl_slist_free_all", t.slist_free_all, e) &&
        Resolve(library, "curl_multi_init", t.multi_init, e) &&
        Resolve(library, "curl_multi_cleanup", t.multi_cleanup, e) &&
        Resolve(library, "curl_multi_add_handle", t.multi_add_handle, e) &&
        Resolve(library, "curl_multi_remove_handle", t.multi_remove_handle, e) &&
        Resolve(library, "curl_multi_perform", t.multi_perform, e) &&
        Resolve(library, "curl_multi_info_read", t.multi_info_read, e) &&
        Resolve(library, "curl_multi_poll", t.multi_poll, e) &&
        Resolve(library, "curl_multi_wakeup", t.multi_wakeup, e) && Resolve(library, "curl_url", t.url, e) &&
        Resolve(library, "curl_url_cleanup", t.url_cleanup, e) && Resolve(library, "curl_url_set", t.url_set, e) &&
        Resolve(library, "curl_url_get", t.url_get, e) && Resolve(library, "curl_url_strerror", t.url_strerror, e);
    if (!all) { return; }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      e = std::string("the network library ") + kLibraryName + " failed to start";
      return;
    }
    loaded.ok = true;
  });
  return loaded;
}

}  // namespace

bool CurlLibrary::Load(std::string* error) {
  const Loaded& loaded = State();
  if (!loaded.ok && error != nullptr) { *error = loaded.error; }
  return loaded.ok;
}

const CurlLibrary& Curl() {
  return State().table;
}

}  // namespace Engine::Net
