#pragma once

// Owners of libcurl's handles: every easy handle, header list and multi handle the host makes is
// released by its owner's destructor, never by hand.

#include "engine/net/CurlLibrary.h"

#include <memory>

namespace Engine::Net {

struct CurlEasyDeleter {
  void operator()(CURL* handle) const { Curl().easy_cleanup(handle); }
};
struct CurlListDeleter {
  void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};
struct CurlMultiDeleter {
  void operator()(CURLM* handle) const { Curl().multi_cleanup(handle); }
};
struct CurlUrlDeleter {
  void operator()(CURLU* handle) const { Curl().url_cleanup(handle); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;
using CurlMulti = std::unique_ptr<CURLM, CurlMultiDeleter>;
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

}  // namespace Engine::Net
