/*
 * Runs one web request from validation to a classified result. Send checks the request and applies
 * the rewrite hook once, then SendRequest starts an attempt in a new wrapper, and
 * ProcessRequestResult turns its end into a failure, a retry or a parsed response. A retry returns
 * to SendRequest through the thread dispatcher and keeps the clock started in Send, so the timeout
 * spans all attempts together. Platform error texts are mapped to WebError by numeric code where
 * they carry one, otherwise by known wording.
 */
#include "sdk/foundation/net/EngineWebRequest.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/net/AbsoluteUrl.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/foundation/net/EngineWebRequestHost.h"
#include "sdk/foundation/net/NetRedaction.h"
#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/util/TextOf.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the text is
  // not scanned.
  return text.rfind(prefix, 0) == 0;
}

// A signed decimal 32-bit number with white space around it allowed; none otherwise.
std::optional<std::int64_t> ParseInt32(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin == end) return std::nullopt;
  bool negative = false;
  if (text[begin] == '+' || text[begin] == '-') {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps long input from overflowing the 64-bit value. The limit is
    // one above the 32-bit maximum so that "-2147483648" gets through; the range check after the
    // sign is applied rejects the positive 2147483648.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return value;
}

std::int32_t ParseStatus(const std::string& text) {
  auto value = ParseInt32(text);
  // Text that is not a number gives 0, which GetResult treats as having no status.
  return value ? static_cast<std::int32_t>(*value) : 0;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Every started group of three bytes becomes four characters: 4 bytes reserve (4 + 2) / 3 * 4 =
  // 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Adding to i, rather than subtracting from the unsigned size, keeps the test right for fewer
  // than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    out += alphabet[n & 63];
  }
  // One leftover byte fills two characters and two pads: 0x4D splits into 19 and 16, giving
  // "TQ==".
  if (i + 1 == bytes.size()) {
    const std::uint32_t n = bytes[i] << 16;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

const std::regex& StatusRegex() {
  // The greedy ".*" leaves the group the last number that follows a space, so "HTTP/1.1 404 Not
  // Found" yields 404 and not the protocol version.
  static const std::regex pattern("HTTP.* ([0-9]+)");
  return pattern;
}

}  // namespace

EngineWebRequest::EngineWebRequest(RewriteHookAction rewriteHook, const NetSettings& settings,
                                   Threading::ThreadDispatcherBase* threadDispatcher,
                                   EngineWebRequestProxyFactory createEngineWebRequestProxy)
    : _timeout(settings.DefaultTimeoutTimeSpan()),
      _progressTimeout(settings.DefaultProgressTimeoutTimeSpan()),
      _rewriteHook(std::move(rewriteHook)),
      _threadDispatcher(threadDispatcher),
      _maxRetries(settings.MaxInternalErrorRetries()),
      _createEngineWebRequestProxy(std::move(createEngineWebRequestProxy)) {}

EngineWebRequest::~EngineWebRequest() {
  Dispose(true);
}

std::shared_ptr<EngineWebRequest> EngineWebRequest::Self() {
  // Works only while a shared_ptr owns the request, so it must not be called from the constructor
  // or destructor.
  return std::static_pointer_cast<EngineWebRequest>(shared_from_this());
}

float EngineWebRequest::Age() const {
  return static_cast<float>(std::chrono::duration<double>(AgeTimeSpan()).count());
}

IWebRequest::TimeSpan EngineWebRequest::AgeTimeSpan() const {
  const double seconds = EngineWebRequestHost::RealtimeNow() - _sentTime;
  // Rounds to the nearest millisecond, so 1.2346 seconds becomes 1235.
  return TimeSpan(static_cast<TimeSpan::rep>(std::llround(seconds * 1000.0)));
}

std::optional<std::string> EngineWebRequest::Text() const {
  if (_disposed || !_bytes) return std::nullopt;
  return std::string(_bytes->begin(), _bytes->end());
}

void EngineWebRequest::SetText(const std::string& text) {
  if (_disposed) return;
  // Empty text still counts as a payload: Text then returns an empty string rather than nothing.
  _bytes = std::vector<std::uint8_t>(text.begin(), text.end());
}

void EngineWebRequest::SetHoldCompletion(bool hold) {
  if (_disposed) return;
  _holdCompletion = hold;
  // The stored flag serves attempts that start later, and this call updates the one already under
  // way.
  if (_request) _request->SetHoldCompletion(hold);
}

float EngineWebRequest::Progress() const {
  return _disposed || !_request ? 0.0f : _request->DownloadProgress();
}

float EngineWebRequest::UploadProgress() const {
  return _disposed || !_request ? 0.0f : _request->UploadProgress();
}

WebResult EngineWebRequest::Failure(WebError error, std::optional<std::string> message) {
  // There is no response to attach here; the "true" is the retryable flag, in the same place as in
  // GetResult.
  return WebResult(Self(), nullptr, true, error, std::move(message), nullptr, nullptr);
}

std::string EngineWebRequest::TimedOutMessage() const {
  return "Request timed out after " + Util::TextOf(Timeout()) + " seconds.";
}

Engine::Tasks::Task<WebResult> EngineWebRequest::Send() {
  // A failed check comes back as a finished task with a failure result, not as an exception, and
  // no event is raised for it.
  MultiPreconditions checks;
  checks.False(_disposed, "disposed");
  checks.False(_sent, "sent");
  checks.NotNullOrEmpty(_url, "No URL specified for web request.");
  if (!checks.IsSuccessful())
    return Engine::Tasks::Task<WebResult>::FromResult(Failure(WebError::UnknownError, checks.ErrorMessage()));

  // Set before the hook runs, so a hook that calls Send again is turned away. It also stays set
  // when the URL proves invalid, so a request gets one Send.
  _sent = true;
  // The hook comes before URL parsing and before the wrapper is built, so its changes to the
  // request take effect. Its own running time does not count against the timeout, since the clock
  // starts on the next line.
  if (_rewriteHook) _rewriteHook(*this);
  _sentTime = EngineWebRequestHost::RealtimeNow();

  std::string parseError;
  auto uri = Engine::Net::AbsoluteUrl::Parse(_url, &parseError);
  if (!uri) {
    return Engine::Tasks::Task<WebResult>::FromResult(
        Failure(WebError::UnknownError, "The URL given was not valid: " + _url + ".  Exception: " + parseError));
  }

  auto self = Self();
  WebRequestEventArgs started;
  started.Request = self;
  // Retries re-enter at SendRequest, not here, so listeners hear of the start once per request.
  _onRequestStarted.Raise(this, started);
  Source source;
  SendRequest(source, std::move(*uri), _maxRetries);
  return source.Task();
}

void EngineWebRequest::SendRequest(Source source, std::string uri, int retriesLeft) {
  auto wrapper =
      std::make_shared<EngineWebRequestWrapper>(uri, _method, _headers, _bytes, _createEngineWebRequestProxy);
  wrapper->SetHoldCompletion(_holdCompletion);
  // Progress, hold and dispose calls reach the current attempt through this field, so each retry
  // replaces it.
  _request = wrapper;

  const bool unlimited = _timeout.count() == 0;
  double remaining = 0;
  if (!unlimited) {
    // Age runs from Send, so a retry gets only what is left: with a 30-second timeout and 12.4
    // seconds gone, 17.6 remain.
    remaining = std::chrono::duration<double>(_timeout - AgeTimeSpan()).count();
    if (remaining <= 0) {
      source.TrySetResult(Failure(WebError::Timeout, TimedOutMessage()));
      return;
    }
  }
  // Rounding up turns 17.6 into 18 and, above all, 0.2 into 1. Rounding down would give 0, the
  // value that an unlimited request passes.
  wrapper->SetRequestTimeout(unlimited ? 0 : static_cast<std::int32_t>(std::ceil(remaining)));
  wrapper->SetProgressTimeout(ProgressTimeout());
  auto self = Self();
  Engine::Tasks::Task<> attempt = wrapper->Run();
  // The captured pointers keep the request and this attempt's wrapper alive until the continuation
  // has run.
  attempt.ContinueWith([self, source, uri = std::move(uri), retriesLeft,
                        wrapper](const Engine::Tasks::Task<>& finished) mutable {
    // Nothing checks this cast: it holds only while Run hands back a task whose state carries a
    // bool.
    auto typed = Engine::Tasks::Task<bool>(std::static_pointer_cast<Engine::Tasks::TaskState<bool>>(finished.State()));
    self->ProcessRequestResult(typed, source, uri, retriesLeft, wrapper);
  });
}

void EngineWebRequest::ProcessRequestResult(const Engine::Tasks::Task<bool>& task, Source& source,
                                            const std::string& uri, int retriesLeft,
                                            const std::shared_ptr<EngineWebRequestWrapper>& wrapper) {
  try {
    std::optional<WebResult> result;
    // Tested first, so a timed-out attempt reports Timeout whatever state its task ended in.
    if (wrapper->IsWebRequestTimedOut()) {
      result = Failure(WebError::Timeout, TimedOutMessage());
    } else if (task.IsFaulted()) {
      source.TrySetException(task.FirstException());
      return;
    } else if (task.IsCanceled()) {
      result = Failure(WebError::Canceled, "Request canceled.");
    } else if (task.Result()) {
      // A true result means only that the attempt ran to its end; the wrapper may still hold a
      // network error.
      if (IsRetryableLowLevelNetworkError(wrapper->Error())) {
        result = RetryStep(source, uri, retriesLeft, wrapper);
      } else {
        result = GetResult(*wrapper);
      }
    } else {
      result = Failure(WebError::ProgressTimeout,
                       "Request made no progress for " + Util::TextOf(ProgressTimeout()) + " seconds and timed out.");
    }
    // Empty means another attempt has been queued, so the source stays open for that attempt to
    // complete.
    if (!result) return;
    // The outcome goes to the source before the events, so a handler that throws does so after the
    // result has been offered.
    source.TrySetResult(*result);
    const WebRequestEventArgs args(*result, Self());
    if (result->PeekSuccessful()) {
      _onSuccess.Raise(this, args);
    } else {
      _onError.Raise(this, args);
    }
  } catch (...) { source.TrySetException(std::current_exception()); }
}

std::optional<WebResult> EngineWebRequest::RetryStep(Source& source, const std::string& uri, int retriesLeft,
                                                     const std::shared_ptr<EngineWebRequestWrapper>& wrapper) {
  // A retry needs both budget and a dispatcher to run on. Starting with 2 retries, the attempts
  // see 2, 1 and 0, which makes three at most.
  const bool canRetry = retriesLeft > 0 && _threadDispatcher != nullptr;
  const std::string error = wrapper->Error().value_or(std::string());
  if (_onInternalWebError.HasSubscribers())
    _onInternalWebError.Raise(this, InternalWebErrorEventArgs(Self(), error, canRetry));
  const WebError classification = GetWebError(wrapper->Error());
  if (!canRetry) return Failure(classification, "Gave up retrying after low-level network error: " + error);

  wrapper->Dispose();
  // The comparison makes sure that only this attempt's wrapper is dropped, not another one stored
  // since.
  if (_request == wrapper) _request.reset();
  auto self = Self();
  _threadDispatcher->Invoke(
      [self, source, uri, retriesLeft]() mutable { self->SendRequest(source, uri, retriesLeft - 1); });
  return std::nullopt;
}

WebResult EngineWebRequest::GetResult(const EngineWebRequestWrapper& wrapper) {
  std::int32_t status = wrapper.ResponseCode();
  const std::optional<std::string> error = wrapper.Error();
  std::optional<WebHeaders> headers = wrapper.ResponseHeaders();
  // Without a usable code the status is sought in the "STATUS" header, then in an error text such
  // as "404: Not Found", whose fourth character must be a colon.
  if (status <= 0) {
    const std::string* statusHeader = headers ? headers->Get("STATUS") : nullptr;
    if (statusHeader) {
      std::smatch match;
      if (std::regex_search(*statusHeader, match, StatusRegex()) && match[1].matched) {
        status = ParseStatus(match[1].str());
      } else {
        status = ParseStatus(*statusHeader);
      }
    } else if (error && error->size() > 4 && (*error)[3] == ':') {
      status = ParseStatus(error->substr(0, 3));
    }
  }
  std::optional<std::string> text;
  std::optional<std::vector<std::uint8_t>> bytes;
  // An error with a status below 400 means the transfer itself failed, so its body is ignored. A
  // 404 or 500 keeps its body for the caller.
  if (!(error && status < 400)) {
    text = wrapper.DownloadedText();
    // The downloaded bytes are the text's own bytes; the response makes them from the text when asked,
    // so a reply nobody reads as bytes is not copied twice.
    if (!text) bytes = wrapper.DownloadedBytes();
  }
  if (status < 0) status = 0;

  const WebError classification = GetWebError(error);
  auto response = std::make_shared<BasicWebResponse>(status, std::move(text), std::move(bytes), std::move(headers));
  WebError effective;
  // Decides whether the transport error or the HTTP status explains the outcome. A 204 without an
  // error stays None and succeeds, a 200 with a timeout stays Timeout, and a 500 becomes Status
  // even when no error text came.
  if (status == 0 || status == 200) {
    effective = classification;
  } else if (classification == WebError::UnknownError) {
    effective = WebError::Status;
  } else if (status < 400) {
    effective = classification;
  } else {
    effective = WebError::Status;
  }
  if (effective == WebError::None) return WebResult(Self(), response);
  // This only tells the caller that another try may help; nothing is sent again from here.
  const bool retryable = status == 502 || status == 503 || status == 504 || effective == WebError::NoDns ||
                         effective == WebError::NoInternet || effective == WebError::Timeout ||
                         effective == WebError::NetworkingError || effective == WebError::ProgressTimeout;
  return WebResult(Self(), response, retryable, effective, error, nullptr, nullptr);
}

namespace {

// NSURLError codes are negative, so the lower bound of the range is the code further from zero.
bool IsSecureConnectionError(NSURLError code) {
  return code >= NSURLError::NSURLErrorClientCertificateRejected &&
         code <= NSURLError::NSURLErrorSecureConnectionFailed;
}

bool IsFileError(NSURLError code) {
  return code >= NSURLError::NSURLErrorNoPermissionsToReadFile && code <= NSURLError::NSURLErrorFileDoesNotExist;
}

}  // namespace

bool EngineWebRequest::IsRetryableLowLevelNetworkError(const std::optional<std::string>& error) {
  if (!error || error->empty()) return false;
  const NSURLError code = ParseiOSErrorCodeFromErrorString(*error);
  // Without a numeric code the wording decides: two texts must match in full, the Android
  // handshake errors by their beginning.
  if (code == NSURLError::NSURLErrorUnknown) {
    return *error == ConnectionLost || *error == SslHandshakeErrorIos ||
           StartsWith(*error, SslHandshakeErrorAndroid1) || StartsWith(*error, SslHandshakeErrorAndroid2);
  }
  if (IsSecureConnectionError(code)) return true;
  switch (code) {
    case NSURLError::NSURLErrorUserAuthenticationRequired:
    case NSURLError::NSURLErrorUserCancelledAuthentication:
    case NSURLError::NSURLErrorNotConnectedToInternet:
    case NSURLError::NSURLErrorResourceUnavailable:
    case NSURLError::NSURLErrorDNSLookupFailed:
    case NSURLError::NSURLErrorNetworkConnectionLost:
    case NSURLError::NSURLErrorCannotConnectToHost:
    case NSURLError::NSURLErrorCannotFindHost:
      return true;
    default:
      return false;
  }
}

NSURLError EngineWebRequest::ParseiOSErrorCodeFromErrorString(const std::string& error) {
  // Expects the code before the first comma, as in "-1009, offline". No comma, or anything but a
  // number before it, gives NSURLErrorUnknown.
  const auto comma = error.find(',');
  if (comma == std::string::npos) return NSURLError::NSURLErrorUnknown;
  auto value = ParseInt32(error.substr(0, comma));
  return value ? static_cast<NSURLError>(*value) : NSURLError::NSURLErrorUnknown;
}

WebError EngineWebRequest::GetWebError(const std::optional<std::string>& error) {
  if (!error || error->empty()) return WebError::None;
  const NSURLError code = ParseiOSErrorCodeFromErrorString(*error);
  // Only negative numbers count as platform codes; a text such as "404, x" falls through to the
  // wording tests below.
  if (code != NSURLError::NSURLErrorUnknown && static_cast<std::int32_t>(code) < 0) {
    // As the codes are negative, "<=" takes in this code and all those further from zero.
    if (code <= NSURLError::NSURLErrorCannotLoadFromNetwork) return WebError::UnknownError;
    if (IsSecureConnectionError(code)) return WebError::SslError;
    if (IsFileError(code)) return WebError::UnknownError;
    switch (code) {
      case NSURLError::NSURLErrorNotConnectedToInternet:
      case NSURLError::NSURLErrorNetworkConnectionLost:
      case NSURLError::NSURLErrorCannotConnectToHost:
        return WebError::NoInternet;
      case NSURLError::NSURLErrorDNSLookupFailed:
      case NSURLError::NSURLErrorCannotFindHost:
        return WebError::NoDns;
      case NSURLError::NSURLErrorUnsupportedURL:
      case NSURLError::NSURLErrorBadURL:
        return WebError::BadRequest;
      case NSURLError::NSURLErrorTimedOut:
        return WebError::Timeout;
      default:
        return WebError::UnknownError;
    }
  }
  const std::string& text = *error;
  // Fixed messages are compared whole and those with a varying tail by prefix. The first group
  // that matches decides, so name look-up failures win over the connection and timeout texts.
  if (text == NoDns || StartsWith(text, NoDnsPre) || StartsWith(text, DnsTimeoutPre) || StartsWith(text, DnsAndroidPre))
    return WebError::NoDns;
  if (text == NoInternet || text == NoInternet2 || text == NoInternet3 || text == NoInternet4 ||
      StartsWith(text, NoInternetAndroid))
    return WebError::NoInternet;
  if (text == ClientTimeout || StartsWith(text, ClientTimeoutAndroid)) return WebError::Timeout;
  if (text == ConnectionLost) return WebError::NetworkingError;
  return WebError::UnknownError;
}

void EngineWebRequest::Dispose() {
  Dispose(true);
}

void EngineWebRequest::Dispose(bool disposing) {
  if (_disposed) return;
  // Set before the clean-up, so a nested or repeated call returns at once.
  _disposed = true;
  if (disposing) {
    if (_request) _request->Dispose();
    _request.reset();
    // With the subscribers gone, an attempt that still finishes later notifies nobody.
    _onRequestStarted.Clear();
    _onError.Clear();
    _onSuccess.Clear();
    _onInternalWebError.Clear();
  }
}

std::string EngineWebRequest::ToString() const {
  std::string text;
  const std::string method = Net::ToString(_method);
  // A body with a Content-Encoding may be binary, so it is printed as Base64 unless it carries a
  // secret; other bodies print as redacted text.
  if (_bytes && _headers.ContainsKey("Content-Encoding")) {
    text = method + " " + _url + "  Encoded Payload: " +
           (NetRedaction::EncodedBodyCarriesSecret(*_bytes) ? std::string(NetRedaction::Redacted) : Base64(*_bytes)) +
           "\n";
  } else if (_bytes) {
    text = method + " " + _url + "  Payload: " + NetRedaction::BodyText(std::string(_bytes->begin(), _bytes->end())) +
           "\n";
  } else {
    text = method + " " + _url + "\n";
  }
  for (const auto& [name, value] : _headers)
    text += "request.header: " + name + " = " + NetRedaction::HeaderValue(name, value) + "\n";
  return text;
}

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
