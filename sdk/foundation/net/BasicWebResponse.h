#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/net/IWebResponse.h"
#include "sdk/foundation/net/WebHeaders.h"

namespace Qavix::Core::Net {

// A response held in memory. Header look-up ignores case; the text form redacts secret headers and
// bodies that carry a secret or token, since it may reach the log file.
class BasicWebResponse : public IWebResponse {
 public:
  BasicWebResponse(std::int32_t status, std::optional<std::string> text, std::optional<std::vector<std::uint8_t>> bytes,
                   std::optional<WebHeaders> headers);

  std::string Text() const override { return _text.value_or(std::string()); }
  bool HasText() const override { return _text.has_value(); }
  // The bytes given, else the UTF-8 bytes of the text (computed once), else none.
  std::optional<std::vector<std::uint8_t>> Bytes() const override;
  std::int32_t Status() const override { return _status; }
  const WebHeaders& Headers() const override { return _headers; }
  std::optional<std::string> GetHeader(const std::string& headerName) const override;
  std::string ToString() const override;

 private:
  mutable std::mutex _bytesMutex;
  mutable std::optional<std::vector<std::uint8_t>> _bytes;
  std::optional<std::string> _text;
  std::int32_t _status;
  WebHeaders _headers;
};

}  // namespace Qavix::Core::Net
