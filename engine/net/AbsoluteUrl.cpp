#include "engine/net/AbsoluteUrl.h"

#include <curl/curl.h>

namespace Engine::Net {

std::optional<std::string> AbsoluteUrl::Parse(const std::string& text, std::string* error) {
  CURLU* handle = curl_url();
  if (!handle) {
    if (error) *error = "Out of memory";
    return std::nullopt;
  }
  std::optional<std::string> parsed;
  CURLUcode code = curl_url_set(handle, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
  char* absolute = nullptr;
  if (code == CURLUE_OK) code = curl_url_get(handle, CURLUPART_URL, &absolute, 0);
  if (code == CURLUE_OK && absolute) {
    parsed = absolute;
  } else if (error) {
    *error = curl_url_strerror(code);
  }
  curl_free(absolute);
  curl_url_cleanup(handle);
  return parsed;
}

}  // namespace Engine::Net
