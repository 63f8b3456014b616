#pragma once

// One attempt of an engine web request: builds the engine's request through the proxy, sends it on
// the first frame and steps it once per frame until the exchange finishes (and is not held), the
// engine-level time-out of the attempt runs out, or nothing has moved for longer than the progress
// time-out. Run()'s task is true exactly when the exchange finished and is not held.
// Everything runs on the main thread; a new wrapper is made for every attempt.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/IEngineWebRequestProxy.h"
#include "sdk/foundation/net/WebHeaders.h"
#include "sdk/foundation/net/WebMethod.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

class EngineWebRequestWrapper : public std::enable_shared_from_this<EngineWebRequestWrapper> {
 public:
  // `factory` null means the default proxy.
  EngineWebRequestWrapper(std::string url, WebMethod method, const WebHeaders& headers,
                          const std::optional<std::vector<std::uint8_t>>& bytesToUpload,
                          const EngineWebRequestProxyFactory& factory);
  virtual ~EngineWebRequestWrapper();
  EngineWebRequestWrapper(const EngineWebRequestWrapper&) = delete;
  EngineWebRequestWrapper& operator=(const EngineWebRequestWrapper&) = delete;

  const std::string& Url() const { return _url; }
  bool HoldCompletion() const { return _holdCompletion; }
  void SetHoldCompletion(bool hold) { _holdCompletion = hold; }
  float ProgressTimeout() const { return _progressTimeout; }
  void SetProgressTimeout(float seconds) { _progressTimeout = seconds; }
  std::optional<float> FakeProgress;

  // Whole seconds; 0 means none. 0 and no effect when disposed.
  std::int32_t RequestTimeout() const;
  void SetRequestTimeout(std::int32_t seconds);

  Engine::Tasks::Task<bool> Run();
  bool IsWebRequestTimedOut() const;
  bool IsWebRequestProgressTimedOut() const;
  float GetProgress() const;
  float DownloadProgress() const;
  float UploadProgress() const;

  std::optional<std::string> Error() const;
  std::optional<WebHeaders> ResponseHeaders() const;
  std::optional<std::string> DownloadedText() const;
  std::optional<std::vector<std::uint8_t>> DownloadedBytes() const;
  std::int32_t ResponseCode() const;

  // Answers the attempt without the network (tests).
  void FakeResponse(std::optional<std::string> error, std::optional<WebHeaders> responseHeaders,
                    std::optional<std::string> text);

  void Dispose();
  bool IsDisposed() const { return _disposed; }

 protected:
  virtual void Dispose(bool disposing);

 private:
  static Engine::Routine RequestRoutine(std::shared_ptr<EngineWebRequestWrapper> self);

  std::string _url;
  bool _holdCompletion = false;
  float _progressTimeout = 0;
  std::optional<Engine::Tasks::TaskCompletionSource<bool>> _taskSource;
  std::unique_ptr<IEngineWebRequestProxy> _engineWebRequests;
  std::optional<std::string> _fakeText;
  std::optional<std::string> _fakeError;
  std::optional<WebHeaders> _fakeResponseHeaders;
  bool _faked = false;
  double _lastProgressChangeTime = 0;
  float _lastProgress = 0;
  bool _disposed = false;
};

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
