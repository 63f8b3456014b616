#include "engine/net/HttpService.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <ctime>
#include <limits>

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpTransfer.h"

namespace Engine::Net {

HttpService::HttpService() : _wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void HttpService::Wake() {
  // An eventfd costs the caller one short system call; libcurl's own wake-up sends a byte over a socket.
  if (_wakeFd < 0) {
    if (_multi) Curl().multi_wakeup(_multi.get());
    return;
  }
  const std::uint64_t one = 1;
  (void)!write(_wakeFd, &one, sizeof one);
}

HttpService::~HttpService() {
  {
    Tasks::MutexLock lock(_mutex);
    _stopping = true;
    _poster = nullptr;
  }
  Wake();
  if (_thread.joinable()) _thread.join();
  if (_wakeFd >= 0) close(_wakeFd);
}

HttpService& HttpService::Shared() {
  static HttpService service;
  return service;
}

void HttpService::SetCompletionPoster(CompletionPoster poster) {
  Tasks::MutexLock lock(_mutex);
  _poster = std::move(poster);
}

void HttpService::Post(Action action) {
  CompletionPoster poster;
  {
    Tasks::MutexLock lock(_mutex);
    poster = _poster;
  }
  if (poster) {
    poster(std::move(action));
  } else {
    action();
  }
}

void HttpService::SetMaxResponseBodyBytes(std::uint64_t bytes) {
  Tasks::MutexLock lock(_mutex);
  _maxBodyBytes = bytes;
}

void HttpService::SetCertificateAuthorities(std::string pem) {
  Tasks::MutexLock lock(_mutex);
  _certificateAuthorities = std::move(pem);
}

std::uint64_t HttpService::MaxResponseBodyBytes() const {
  Tasks::MutexLock lock(_mutex);
  return _maxBodyBytes;
}

std::chrono::nanoseconds HttpService::NetworkThreadCpuTime() const {
  pthread_t thread{};
  {
    Tasks::MutexLock lock(_mutex);
    if (!_thread.joinable()) return std::chrono::nanoseconds::zero();
    thread = const_cast<std::thread&>(_thread).native_handle();
  }
  clockid_t clock{};
  timespec used{};
  if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &used) != 0) return {};
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

std::size_t HttpService::ActiveTransfers() const {
  Tasks::MutexLock lock(_mutex);
  return _activeCount;
}

void HttpService::EnsureThread() {
  if (_thread.joinable()) return;
  _multi.reset(Curl().multi_init());
  _thread = std::thread([this] { Run(); });
}

void HttpService::Start(const std::shared_ptr<HttpTransfer>& transfer) {
  std::string error;
  if (!CurlLibrary::Load(&error)) {
    // Reported like any transfer that could not begin.
    transfer->receiving.error = error;
    transfer->unsettled = true;
    ++*_unsettled;
    PostCompletion(transfer, std::make_shared<HttpOutcome>(transfer->Conclude(CURLE_FAILED_INIT)));
    return;
  }
  {
    Tasks::MutexLock lock(_mutex);
    if (_stopping) return;
    transfer->unsettled = true;
    ++*_unsettled;
    EnsureThread();
    transfer->maxBodyBytes = _maxBodyBytes;
    transfer->certificateAuthorities = _certificateAuthorities;
    _toStart.push_back(transfer);
  }
  Wake();
}

void HttpService::Abort(const std::shared_ptr<HttpTransfer>& transfer) {
  transfer->MarkAborted();
  // An aborted transfer never completes, so it has nothing more to tell its owner.
  Settle(*transfer);
  // The common case, a request destroyed after it was done, costs the network thread no wake-up.
  if (transfer->leftNetworkThread) return;
  {
    Tasks::MutexLock lock(_mutex);
    if (!_thread.joinable() || _stopping) return;
    _toAbort.push_back(transfer);
  }
  Wake();
}

void HttpService::Settle(Counter& counter, HttpTransfer& transfer) {
  if (transfer.unsettled.exchange(false)) --counter;
}

void HttpService::PostCompletion(const std::shared_ptr<HttpTransfer>& transfer, std::shared_ptr<HttpOutcome> outcome) {
  // Settles when the last copy of the action goes: after it ran, or when a queue that never runs
  // drops it.
  // Made in place and never copied: a copy's end would settle the transfer before its completion ran.
  struct Settler {
    Settler(std::shared_ptr<Counter> c, std::shared_ptr<HttpTransfer> t)
        : counter(std::move(c)), transfer(std::move(t)) {}
    Settler(const Settler&) = delete;
    Settler& operator=(const Settler&) = delete;
    ~Settler() {
      if (counter && transfer) Settle(*counter, *transfer);
    }
    std::shared_ptr<Counter> counter;
    std::shared_ptr<HttpTransfer> transfer;
  };
  auto settler = std::make_shared<Settler>(_unsettled, transfer);
  Post([settler, outcome] { settler->transfer->Apply(std::move(*outcome)); });
}

void HttpService::Recycle(CurlEasy handle) {
  constexpr std::size_t kept = 16;
  if (handle && _idleHandles.size() < kept) _idleHandles.push_back(std::move(handle));
}

CurlEasy HttpService::TakeIdle() {
  if (_idleHandles.empty()) return nullptr;
  CurlEasy handle = std::move(_idleHandles.back());
  _idleHandles.pop_back();
  return handle;
}

void HttpService::Finish(CURL* easy, int code) {
  auto found = _active.find(easy);
  if (found == _active.end()) return;
  std::shared_ptr<HttpTransfer> transfer = found->second;
  _active.erase(found);
  Curl().multi_remove_handle(_multi.get(), easy);
  auto outcome = std::make_shared<HttpOutcome>(transfer->Conclude(code));
  Recycle(transfer->ReleaseHandle());
  transfer->leftNetworkThread = true;
  if (transfer->IsAborted()) return;
  PostCompletion(transfer, std::move(outcome));
}

void HttpService::Run() {
  CURLM* multi = _multi.get();
  for (;;) {
    std::deque<std::shared_ptr<HttpTransfer>> starts;
    std::deque<std::shared_ptr<HttpTransfer>> aborts;
    bool stopping = false;
    {
      Tasks::MutexLock lock(_mutex);
      starts.swap(_toStart);
      aborts.swap(_toAbort);
      stopping = _stopping;
    }
    for (const auto& transfer : aborts) {
      CURL* easy = transfer->easy.get();
      if (easy && _active.erase(easy) > 0) {
        Curl().multi_remove_handle(multi, easy);
        Recycle(transfer->ReleaseHandle());
      }
    }
    if (stopping) break;
    for (const auto& transfer : starts) {
      if (transfer->IsAborted()) continue;
      if (!transfer->Prepare(TakeIdle())) {
        auto outcome = std::make_shared<HttpOutcome>(transfer->Conclude(CURLE_FAILED_INIT));
        Recycle(transfer->ReleaseHandle());
        transfer->leftNetworkThread = true;
        PostCompletion(transfer, std::move(outcome));
        continue;
      }
      if (Curl().multi_add_handle(multi, transfer->easy.get()) != CURLM_OK) {
        auto outcome = std::make_shared<HttpOutcome>(transfer->Conclude(CURLE_FAILED_INIT));
        Recycle(transfer->ReleaseHandle());
        transfer->leftNetworkThread = true;
        PostCompletion(transfer, std::move(outcome));
        continue;
      }
      _active[transfer->easy.get()] = transfer;
    }

    int running = 0;
    Curl().multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = Curl().multi_info_read(multi, &left)) {
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
    {
      Tasks::MutexLock lock(_mutex);
      _activeCount = _active.size();
    }
    // libcurl shortens the wait to its own next deadline while transfers run; with none running the
    // thread sleeps until Start, Abort or the destructor wakes it, instead of waking to look.
    curl_waitfd wake{_wakeFd, CURL_WAIT_POLLIN, 0};
    Curl().multi_poll(multi, _wakeFd >= 0 ? &wake : nullptr, _wakeFd >= 0 ? 1 : 0, std::numeric_limits<int>::max(),
                      nullptr);
    if (wake.revents != 0) {
      std::uint64_t count = 0;
      (void)!read(_wakeFd, &count, sizeof count);
    }
  }
  for (auto& [easy, transfer] : _active) {
    Curl().multi_remove_handle(multi, static_cast<CURL*>(easy));
    transfer->MarkAborted();
    Settle(*transfer);
    Recycle(transfer->ReleaseHandle());
  }
  _active.clear();
  Tasks::MutexLock lock(_mutex);
  for (const auto& transfer : _toStart) Settle(*transfer);
  _toStart.clear();
  _activeCount = 0;
}

}  // namespace Engine::Net
