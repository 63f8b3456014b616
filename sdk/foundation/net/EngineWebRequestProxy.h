#pragma once

#include <memory>

#include "engine/net/HttpRequest.h"
#include "sdk/foundation/net/IEngineWebRequestProxy.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

// The default proxy, over the host's HTTP request. Its time-out is measured on the wall clock from
// the moment of Send().
class EngineWebRequestProxy final : public IEngineWebRequestProxy {
 public:
  static std::unique_ptr<IEngineWebRequestProxy> CreateProxy();

  void InitializeEngineWebRequestProxy(const std::string& url, const std::string& method) override;
  bool HasDownloadHandler() const override { return _downloadHandler; }
  void SetBufferingDownloadHandler() override { _downloadHandler = true; }
  bool HasUploadHandler() const override { return _uploadHandler; }
  void SetUploadHandler(std::vector<std::uint8_t> bytes) override;
  float UploadProgress() const override;
  float DownloadProgress() const override;
  std::int64_t ResponseCode() const override;
  std::optional<std::string> Error() const override;
  bool IsDone() const override;
  void Dispose() override;
  std::optional<WebHeaders> GetResponseHeaders() const override;
  std::optional<std::string> DownloadedText() const override;
  std::optional<std::vector<std::uint8_t>> DownloadedData() const override;
  void Send() override;
  void SetRequestHeader(const std::string& name, const std::string& value) override;
  std::int32_t Timeout() const override { return _timeout; }
  void SetTimeout(std::int32_t seconds) override;
  bool IsTimedOut() const override;

 private:
  std::unique_ptr<Engine::Net::HttpRequest> _engineWebRequest;
  bool _isSent = false;
  double _sendTime = 0;
  std::int32_t _timeout = 0;
  bool _downloadHandler = false;
  bool _uploadHandler = false;
};

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
