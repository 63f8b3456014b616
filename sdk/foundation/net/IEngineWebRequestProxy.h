#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/net/WebHeaders.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

// The thin seam over the engine's web request: the only code that touches it. Tests replace it
// through the client's factory.
class IEngineWebRequestProxy {
 public:
  virtual ~IEngineWebRequestProxy() = default;

  virtual void InitializeEngineWebRequestProxy(const std::string& url, const std::string& method) = 0;
  // The download handler buffers the body; the upload handler sends raw bytes.
  virtual bool HasDownloadHandler() const = 0;
  virtual void SetBufferingDownloadHandler() = 0;
  virtual bool HasUploadHandler() const = 0;
  virtual void SetUploadHandler(std::vector<std::uint8_t> bytes) = 0;
  virtual float UploadProgress() const = 0;
  virtual float DownloadProgress() const = 0;
  virtual std::int64_t ResponseCode() const = 0;
  // None when there is no error.
  virtual std::optional<std::string> Error() const = 0;
  virtual bool IsDone() const = 0;
  virtual void Dispose() = 0;
  // None before a response arrived.
  virtual std::optional<WebHeaders> GetResponseHeaders() const = 0;
  // The download handler's text and data; none without a download handler.
  virtual std::optional<std::string> DownloadedText() const = 0;
  virtual std::optional<std::vector<std::uint8_t>> DownloadedData() const = 0;
  virtual void Send() = 0;
  virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
  // Whole seconds; 0 means none.
  virtual std::int32_t Timeout() const = 0;
  virtual void SetTimeout(std::int32_t seconds) = 0;
  virtual bool IsTimedOut() const = 0;
};

using EngineWebRequestProxyFactory = std::function<std::unique_ptr<IEngineWebRequestProxy>()>;

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
