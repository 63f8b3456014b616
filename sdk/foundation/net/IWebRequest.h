#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/net/WebHeaders.h"
#include "sdk/foundation/net/WebMethod.h"
#include "sdk/foundation/net/WebRequestEventArgs.h"
#include "sdk/foundation/net/WebResult.h"

namespace Qavix::Core::Net {

// One HTTP request: configure it, Send() once, and read the result from the task or the events.
// OnRequestStarted comes when the exchange begins; once an attempt has run, exactly one of OnSuccess
// or OnError follows with the final result. Failures found before any attempt complete the task
// without an event.
class IWebRequest {
 public:
  using TimeSpan = std::chrono::milliseconds;

  virtual ~IWebRequest() = default;

  virtual WebRequestEvent& OnRequestStarted() = 0;
  virtual WebRequestEvent& OnError() = 0;
  virtual WebRequestEvent& OnSuccess() = 0;

  virtual std::string Url() const = 0;
  virtual void SetUrl(std::string url) = 0;
  virtual WebMethod Method() const = 0;
  virtual void SetMethod(WebMethod method) = 0;
  virtual WebHeaders& Headers() = 0;
  // Seconds since the send began.
  virtual float Age() const = 0;
  virtual TimeSpan AgeTimeSpan() const = 0;
  // The total time-out in seconds; 0 means none.
  virtual float Timeout() const = 0;
  virtual void SetTimeout(float seconds) = 0;
  virtual TimeSpan TimeoutTimeSpan() const = 0;
  virtual void SetTimeoutTimeSpan(TimeSpan timeout) = 0;
  // Seconds without progress after which the attempt is given up; 0 means off.
  virtual float ProgressTimeout() const = 0;
  virtual void SetProgressTimeout(float seconds) = 0;
  virtual TimeSpan ProgressTimeoutTimeSpan() const = 0;
  virtual void SetProgressTimeoutTimeSpan(TimeSpan timeout) = 0;
  // The body; none for a request without one.
  virtual std::optional<std::vector<std::uint8_t>> Bytes() const = 0;
  virtual void SetBytes(std::optional<std::vector<std::uint8_t>> bytes) = 0;
  // The body as UTF-8 text.
  virtual std::optional<std::string> Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // While true, a finished exchange does not complete.
  virtual bool HoldCompletion() const = 0;
  virtual void SetHoldCompletion(bool hold) = 0;
  virtual Engine::Tasks::Task<WebResult> Send() = 0;
  virtual bool HasSent() const = 0;
  virtual float Progress() const = 0;
  virtual float UploadProgress() const = 0;

  // The request's text form, with secrets redacted.
  virtual std::string ToString() const = 0;
};

}  // namespace Qavix::Core::Net
