#include "engine/net/AbsoluteUrl.h"

#include "engine/net/CurlLibrary.h"

namespace Engine::Net {

std::optional<std::string> AbsoluteUrl::Parse(const std::string& text, std::string* error) {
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
  return parsed;
}

}  // namespace Engine::Net
