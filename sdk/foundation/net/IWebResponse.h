#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/net/WebHeaders.h"

namespace Qavix::Core::Net {

// What came back from a server.
class IWebResponse {
 public:
  virtual ~IWebResponse() = default;
  // The body as text; empty when none was taken (HasText tells the two apart).
  virtual std::string Text() const = 0;
  virtual bool HasText() const = 0;
  // The body as bytes; none when neither bytes nor text were taken.
  virtual std::optional<std::vector<std::uint8_t>> Bytes() const = 0;
  // The HTTP status, 0 when none.
  virtual std::int32_t Status() const = 0;
  // The headers as received.
  virtual const WebHeaders& Headers() const = 0;
  // Case-insensitive; none when absent.
  virtual std::optional<std::string> GetHeader(const std::string& headerName) const = 0;
  virtual std::string ToString() const = 0;
};

}  // namespace Qavix::Core::Net
