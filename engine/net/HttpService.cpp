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
  auto shared = poster ? std::make_shared<const CompletionPoster>(std::move(poster)) : nullptr;
  Tasks::MutexLock lock(_mutex);
  _poster = std::move(shared);
}

std::shared_ptr<const HttpService::CompletionPoster> HttpService::CurrentPoster() const {
  Tasks::MutexLock lock(_mutex);
  return _poster;
}

void HttpService::Post(Action action) {
  const auto poster = CurrentPoster();
  if (poster) {
    (*poster)(std::move(action));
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
    PostCompletion(CurrentPoster(), transfer, transfer->Conclude(CURLE_FAILED_INIT));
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

void HttpService::PostCompletion(const std::shared_ptr<const CompletionPoster>& poster,
                                 const std::shared_ptr<HttpTransfer>& transfer, HttpOutcome outcome) {
  // Settles when the last copy of the action goes: after it ran, or when a queue that never runs
  // drops it. Made in place and never copied: a copy's end would settle the transfer before its
  // completion ran.
  struct Completion {
    Completion(std::shared_ptr<Counter> c, std::shared_ptr<HttpTransfer> t, HttpOutcome o)
        : counter(std::move(c)), transfer(std::move(t)), outcome(std::move(o)) {}
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion() {
      if (counter && transfer) Settle(*counter, *transfer);
    }
    std::shared_ptr<Counter> counter;
    std::shared_ptr<HttpTransfer> transfer;
    HttpOutcome outcome;
  };
  // The action holds the only reference: the owner's thread may run and drop it before this returns.
  Action action = [completion = std::make_shared<Completion>(_unsettled, transfer, std::move(outcome))] {
    completion->transfer->Apply(std::move(completion->outcome));
  };
  if (poster) {
    (*poster)(std::move(action));
  } else {
    action();
  }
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
  std::shared_ptr<HttpTransfer> transfer = std::move(found->second);
  _active.erase(found);
  Curl().multi_remove_handle(_multi.get(), easy);
  HttpOutcome outcome = transfer->Conclude(code);
  Recycle(transfer->ReleaseHandle());
  transfer->leftNetworkThread = true;
  if (transfer->IsAborted()) return;
  _ended.emplace_back(std::move(transfer), std::move(outcome));
}

void HttpService::FailToStart(const std::shared_ptr<HttpTransfer>& transfer) {
  HttpOutcome outcome = transfer->Conclude(CURLE_FAILED_INIT);
  Recycle(transfer->ReleaseHandle());
  transfer->leftNetworkThread = true;
  _ended.emplace_back(transfer, std::move(outcome));
}

void HttpService::Run() {
  CURLM* multi = _multi.get();
  for (;;) {
    bool stopping = false;
    {
      Tasks::MutexLock lock(_mutex);
      // Swapped with the thread's own vectors, which keep their capacity from turn to turn.
      _starting.swap(_toStart);
      _aborting.swap(_toAbort);
      stopping = _stopping;
    }
    for (const auto& transfer : _aborting) {
      CURL* easy = transfer->easy.get();
      if (easy && _active.erase(easy) > 0) {
        Curl().multi_remove_handle(multi, easy);
        Recycle(transfer->ReleaseHandle());
      }
    }
    _aborting.clear();
    if (stopping) break;
    for (const auto& transfer : _starting) {
      if (transfer->IsAborted()) continue;
      if (!transfer->Prepare(TakeIdle()) || Curl().multi_add_handle(multi, transfer->easy.get()) != CURLM_OK) {
        FailToStart(transfer);
        continue;
      }
      _active[transfer->easy.get()] = transfer;
    }
    _starting.clear();

    int running = 0;
    Curl().multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = Curl().multi_info_read(multi, &left)) {
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
    std::shared_ptr<const CompletionPoster> poster;
    {
      Tasks::MutexLock lock(_mutex);
      _activeCount = _active.size();
      if (!_ended.empty()) poster = _poster;
    }
    for (auto& [transfer, outcome] : _ended) PostCompletion(poster, transfer, std::move(outcome));
    _ended.clear();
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
  for (const auto& transfer : _starting) Settle(*transfer);
  _toStart.clear();
  _starting.clear();
  _activeCount = 0;
}

}  // namespace Engine::Net
