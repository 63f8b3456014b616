#include "sdk/foundation/net/BasicWebResponse.h"

#include <algorithm>
#include <cctype>

#include "sdk/foundation/net/NetRedaction.h"
#include "sdk/foundation/util/AsciiCase.h"

namespace Qavix::Core::Net {

BasicWebResponse::BasicWebResponse(std::int32_t status, std::optional<std::string> text,
                                   std::optional<std::vector<std::uint8_t>> bytes, std::optional<WebHeaders> headers)
    : _bytes(std::move(bytes)), _text(std::move(text)), _status(status) {
  if (headers) _headers = std::move(*headers);
}

std::optional<std::vector<std::uint8_t>> BasicWebResponse::Bytes() const {
  std::lock_guard lock(_bytesMutex);
  if (_bytes) return _bytes;
  if (_text) {
    _bytes = std::vector<std::uint8_t>(_text->begin(), _text->end());
    return _bytes;
  }
  return std::nullopt;
}

std::optional<std::string> BasicWebResponse::GetHeader(const std::string& headerName) const {
  // A response has a handful of headers: a scan costs less than an index built for every response.
  // Of names that differ only in case, the one added last answers.
  for (auto it = _headers.end(); it != _headers.begin();) {
    --it;
    if (Util::_detail::EqualsIgnoreCase(it->first, headerName)) return it->second;
  }
  return std::nullopt;
}

std::string BasicWebResponse::ToString() const {
  std::string text;
  for (const auto& [name, value] : _headers)
    text += "response.header: " + name + " = " + NetRedaction::HeaderValue(name, value) + "\n";
  text += "response.Status = " + std::to_string(_status) + "\n";
  text += "response.Text = " + NetRedaction::BodyText(_text.value_or(std::string())) + "\n";
  return text;
}

}  // namespace Qavix::Core::Net
