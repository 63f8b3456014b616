#pragma once

// libcurl, loaded with the first request rather than with the program. The library and what it
// brings along (two TLS stacks, Kerberos, LDAP, SSH and their set-up at load time) are several
// megabytes of a game that may run a whole session offline; the window comes up without them.
// Load() opens the library once, runs its global set-up and fills the table below; every call into
// libcurl in the host layer goes through Curl(), which only code that has a handle, or has loaded
// the library, may reach.

#include <curl/curl.h>

#include <string>

namespace Engine::Net {

struct CurlLibrary {
  // Whether libcurl is loaded and set up; otherwise `error` (when given) says why not.
  static bool Load(std::string* error = nullptr);

  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_reset) easy_reset = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_free) free = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_cleanup) url_cleanup = nullptr;
  decltype(&::curl_url_set) url_set = nullptr;
  decltype(&::curl_url_get) url_get = nullptr;
  decltype(&::curl_url_strerror) url_strerror = nullptr;
};

// The loaded table; valid after Load() returned true.
const CurlLibrary& Curl();

}  // namespace Engine::Net
