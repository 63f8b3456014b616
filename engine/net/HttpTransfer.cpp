#include "engine/net/HttpTransfer.h"

#include "engine/net/HttpService.h"
#include "engine/text/TextTrim.h"

#include <strings.h>
#include "engine/net/CurlLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

namespace Engine::Net {

namespace {

const char* StandardReason(long status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 402:
      return "Payment Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 422:
      return "Unprocessable Entity";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Unknown";
  }
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<HttpTransfer*>(user);
  const std::size_t length = size * count;
  auto& body = transfer->receiving.body;
  if (body.size() + length > transfer->maxBodyBytes) {
    // Returning less than given makes libcurl stop the transfer.
    transfer->bodyTooLarge = true;
    return 0;
  }
  body.insert(body.end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + length);
  return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<HttpTransfer*>(user);
  const std::size_t length = size * count;
  std::string_view line(data, length);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") {
    // A new status line: a redirect or an interim reply; only the last response's headers count.
    transfer->receiving.headers.clear();
    transfer->receiving.body.clear();
    transfer->reason.clear();
    auto first = line.find(' ');
    auto second = first == std::string_view::npos ? std::string_view::npos : line.find(' ', first + 1);
    if (second != std::string_view::npos) transfer->reason = Engine::Text::TrimWhite(line.substr(second + 1));
    return length;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return length;
  transfer->receiving.headers.emplace_back(Engine::Text::TrimWhite(line.substr(0, colon)),
                                           Engine::Text::TrimWhite(line.substr(colon + 1)));
  return length;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
               curl_off_t uploadNow) {
  auto* transfer = static_cast<HttpTransfer*>(user);
  transfer->downloadTotal.store(static_cast<std::uint64_t>(std::max<curl_off_t>(downloadTotal, 0)));
  transfer->downloadNow.store(static_cast<std::uint64_t>(std::max<curl_off_t>(downloadNow, 0)));
  transfer->uploadTotal.store(static_cast<std::uint64_t>(std::max<curl_off_t>(uploadTotal, 0)));
  transfer->uploadNow.store(static_cast<std::uint64_t>(std::max<curl_off_t>(uploadNow, 0)));
  return 0;
}

// The category text of a libcurl failure, or null for one that keeps libcurl's own text.
const char* FailureText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:  // refused or unreachable
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:  // reset by the peer
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
      return HttpTransfer::ConnectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpTransfer::SecureConnectionFailed;
    default:
      return nullptr;
  }
}

bool HasHeader(const HttpHeaders& headers, const char* name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return strcasecmp(header.first.c_str(), name) == 0; });
}

bool StartsSecure(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  return url.size() >= scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

bool IsIdempotent(const std::string& method) {
  return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" || method == "OPTIONS";
}

// Called by libcurl on the network thread each time the request is about to go out on a connection.
int OnPrerequest(void* user, char*, char*, int, int) {
  auto* transfer = static_cast<HttpTransfer*>(user);
  if (!transfer->mustNotRepeat) return CURL_PREREQFUNC_OK;
  long hops = 0;
  Curl().easy_getinfo(transfer->easy.get(), CURLINFO_REDIRECT_COUNT, &hops);
  if (transfer->sentAtHop == hops) {
    transfer->resendRefused = true;
    return CURL_PREREQFUNC_ABORT;
  }
  transfer->sentAtHop = hops;
  return CURL_PREREQFUNC_OK;
}

// Whether libcurl can tell us before a request goes out (7.80 and later); without it a request that
// must not repeat takes a fresh connection, which libcurl never sends a request again on.
std::atomic<bool> prerequestUnsupported{false};

// The options every transfer shares, set once when a handle is made. Whatever one transfer sets
// beyond these, every transfer sets again (see Prepare), so nothing of one reaches the next.
void SetSharedOptions(CURL* handle) {
  Curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(handle, CURLOPT_MAXREDIRS, HttpService::MaxRedirects);
  Curl().easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  Curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  Curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
  Curl().easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  Curl().easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  Curl().easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  if (Curl().easy_setopt(handle, CURLOPT_PREREQFUNCTION, &OnPrerequest) != CURLE_OK) prerequestUnsupported = true;
}

}  // namespace

HttpTransfer::~HttpTransfer() {
  ReleaseHandle();
}

CurlEasy HttpTransfer::ReleaseHandle() {
  CurlEasy handle = std::move(easy);
  if (handle) {
    // A handle kept for the next transfer keeps its connection and the shared options; what pointed at
    // this transfer (its buffers, its header list, its body) is cleared, as the next transfer sets its own.
    CURL* h = handle.get();
    Curl().easy_setopt(h, CURLOPT_PRIVATE, nullptr);
    Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    Curl().easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    Curl().easy_setopt(h, CURLOPT_HEADERDATA, nullptr);
    Curl().easy_setopt(h, CURLOPT_XFERINFODATA, nullptr);
    Curl().easy_setopt(h, CURLOPT_PREREQDATA, nullptr);
    Curl().easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    Curl().easy_setopt(h, CURLOPT_POSTFIELDS, nullptr);
  }
  headerList.reset();
  return handle;
}

std::string HttpTransfer::BodyTooLarge(std::uint64_t limit) {
  return "Response body larger than " + std::to_string(limit) + " bytes";
}

bool HttpTransfer::Prepare(CurlEasy reuse) {
  if (reuse) {
    easy = std::move(reuse);
  } else {
    easy.reset(Curl().easy_init());
    if (easy) SetSharedOptions(easy.get());
  }
  CURL* handle = easy.get();
  if (!handle) {
    receiving.error = "Failed to create the HTTP handle";
    return false;
  }
  // Every option below is set for every transfer, to this transfer's value or to libcurl's default, since
  // a reused handle still holds the last transfer's.
  Curl().easy_setopt(handle, CURLOPT_PRIVATE, this);
  Curl().easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
  Curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
  // A request that began on https follows only https redirects: a plain connection would show its
  // headers and body to anyone on the way.
  Curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, StartsSecure(url) ? "https" : "http,https");
  if (certificateAuthorities.empty()) {
    Curl().easy_setopt(handle, CURLOPT_CAINFO_BLOB, nullptr);
  } else {
    curl_blob authorities{certificateAuthorities.data(), certificateAuthorities.size(), CURL_BLOB_COPY};
    Curl().easy_setopt(handle, CURLOPT_CAINFO_BLOB, &authorities);
  }
  Curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);
  Curl().easy_setopt(handle, CURLOPT_HEADERDATA, this);
  Curl().easy_setopt(handle, CURLOPT_XFERINFODATA, this);
  Curl().easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds) * 1000L : 0L);
  // A declared length over the limit is refused before any of the body arrives.
  Curl().easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));

  // libcurl sends a request again by itself, on a new connection, when a kept-alive connection dies
  // before any answer came: a server that took the request and then dropped the line would get it twice.
  // A connection that died while idle is found before anything is sent (libcurl checks a connection
  // before it reuses it), so the re-send only follows a loss that may have come after the server read the
  // request. A request that must not repeat (POST, PATCH: a form, an account creation, a batch) is
  // therefore stopped when libcurl is about to send it a second time, and ends as a lost connection,
  // which its caller sees; idempotent ones are re-sent. A redirect is a new request, not a re-send.
  mustNotRepeat = !IsIdempotent(method);
  sentAtHop = -1;
  Curl().easy_setopt(handle, CURLOPT_PREREQDATA, this);
  if (prerequestUnsupported) Curl().easy_setopt(handle, CURLOPT_FRESH_CONNECT, mustNotRepeat ? 1L : 0L);

  // Setting a body makes the handle a POST, so the body goes first and the method after it.
  const bool hasBody = !upload.empty();
  if (method == "POST" || hasBody) {
    Curl().easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
    Curl().easy_setopt(handle, CURLOPT_POSTFIELDS, upload.empty() ? "" : reinterpret_cast<const char*>(upload.data()));
    Curl().easy_setopt(handle, CURLOPT_POST, 1L);
  } else {
    Curl().easy_setopt(handle, CURLOPT_POSTFIELDS, nullptr);
    Curl().easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1));
    Curl().easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  }
  // Any other method names itself; a body with a method other than POST goes out under that method.
  const bool plainMethod = method == "POST" || (method == "GET" && !hasBody);
  Curl().easy_setopt(handle, CURLOPT_CUSTOMREQUEST, plainMethod ? nullptr : method.c_str());

  curl_slist* list = nullptr;
  std::string line;
  for (const auto& [name, value] : requestHeaders) {
    // libcurl sends "Name;" as a header with an empty value; "Name:" would remove it.
    line.assign(name);
    if (value.empty()) {
      line += ';';
    } else {
      line += ": ";
      line += value;
    }
    list = Curl().slist_append(list, line.c_str());
  }
  // libcurl would label a raw body as a form; a body is opaque bytes unless the caller says more.
  if (hasBody && !HasHeader(requestHeaders, "Content-Type"))
    list = Curl().slist_append(list, "Content-Type: application/octet-stream");
  // No second round trip before large bodies.
  if (!HasHeader(requestHeaders, "Expect")) list = Curl().slist_append(list, "Expect:");
  headerList.reset(list);
  Curl().easy_setopt(handle, CURLOPT_HTTPHEADER, list);
  uploadTotal.store(upload.size());
  receiving.headers.reserve(8);
  return true;
}

HttpOutcome HttpTransfer::Conclude(int code) {
  HttpOutcome outcome = std::move(receiving);
  receiving = {};
  long status = 0;
  if (easy) { Curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status); }
  outcome.status = status;
  const auto curlCode = static_cast<CURLcode>(code);
  if (!outcome.error.empty()) {
    // Prepare already failed; keep its text.
  } else if (bodyTooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
    outcome.error = BodyTooLarge(maxBodyBytes);
    outcome.body.clear();
  } else if (curlCode == CURLE_COULDNT_RESOLVE_HOST) {
    char* host = nullptr;
    std::string name;
    CurlUrl parsed(Curl().url());
    if (parsed && Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        Curl().url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
      name = host;
      Curl().free(host);
    }
    outcome.error = CouldNotResolvePrefix + name;
  } else if (resendRefused) {
    // The connection broke after the request went out; whether the server acted on it is unknown.
    outcome.error = ConnectionLost;
  } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
    outcome.error = TimedOut;
  } else if (const char* text = FailureText(curlCode)) {
    outcome.error = text;
  } else if (curlCode != CURLE_OK) {
    outcome.error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : Curl().easy_strerror(curlCode);
  } else if (status >= 400) {
    outcome.error =
        "HTTP/1.1 " + std::to_string(status) + " " + (reason.empty() ? std::string(StandardReason(status)) : reason);
  }
  downloadNow.store(outcome.body.size());
  return outcome;
}

void HttpTransfer::Apply(HttpOutcome outcome) {
  std::function<void()> callback;
  {
    Tasks::MutexLock lock(_mutex);
    if (_aborted || _done) return;
    _outcome = std::move(outcome);
    _done = true;
    callback = std::move(onComplete);
    onComplete = nullptr;
  }
  if (callback) callback();
}

void HttpTransfer::MarkAborted() {
  Tasks::MutexLock lock(_mutex);
  _aborted = true;
  onComplete = nullptr;
}

bool HttpTransfer::IsDone() const {
  Tasks::MutexLock lock(_mutex);
  return _done;
}

bool HttpTransfer::IsAborted() const {
  Tasks::MutexLock lock(_mutex);
  return _aborted;
}

HttpOutcome HttpTransfer::Outcome() const {
  Tasks::MutexLock lock(_mutex);
  return _done ? _outcome : HttpOutcome{};
}

const HttpOutcome* HttpTransfer::Published() const {
  Tasks::MutexLock lock(_mutex);
  return _done ? &_outcome : nullptr;
}

float HttpTransfer::DownloadProgress() const {
  if (IsDone()) return 1.0f;
  const double now = static_cast<double>(downloadNow.load());
  const double total = static_cast<double>(downloadTotal.load());
  if (total > 0) return static_cast<float>(std::min(now / total, 1.0));
  // Length unknown: a value that grows with every byte and never reaches 1 before the end, so a
  // no-progress watchdog still sees bytes moving.
  if (now > 0) return static_cast<float>(1.0 - 1.0 / (1.0 + now / 16384.0));
  return 0.0f;
}

float HttpTransfer::UploadProgress() const {
  if (IsDone()) return 1.0f;
  const double total = static_cast<double>(uploadTotal.load());
  if (total <= 0) return 0.0f;
  return static_cast<float>(std::min(static_cast<double>(uploadNow.load()) / total, 1.0));
}

}  // namespace Engine::Net
