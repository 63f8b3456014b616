#pragma once

// The loopback web client with its completions moved to the test's main thread, as the engine web
// client completes there: each finished send is posted to the given dispatcher, which the test
// drains in its frame loop. The batched track service relies on this (it has no locks).
//
// Like the engine web client it raises its request events (started, success, error) on the main
// thread, which is what a network status monitor learns from, and it gives up on a request that
// has not finished within its budget on the SDK clock with a Timeout error (the engine client's
// total budget; the connection itself stays with the server until released).

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"
#include "sdk/services/LoopbackWebClient.h"

namespace Qavix::Qdk::Services::Track {

namespace Net = Qavix::Core::Net;

// The client's events, shared with its requests.
struct MainThreadWebEvents {
  // Sends whose inner request has not come back to the main thread yet.
  std::atomic<int> inFlight{0};
  Net::WebRequestEvent started;
  Net::WebRequestEvent error;
  Net::WebRequestEvent success;
};

class MainThreadWebRequest final : public Net::WebRequestBase {
 public:
  MainThreadWebRequest(std::shared_ptr<Net::WebRequestBase> inner,
                       std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> mainThread,
                       std::shared_ptr<MainThreadWebEvents> events,
                       Qavix::Core::Threading::ThreadDispatcherBase* timers, std::chrono::nanoseconds budget)
      : _inner(std::move(inner)),
        _mainThread(std::move(mainThread)),
        _events(std::move(events)),
        _timers(timers),
        _budget(budget) {}

  Net::WebRequestEvent& OnRequestStarted() override { return _inner->OnRequestStarted(); }
  Net::WebRequestEvent& OnError() override { return _inner->OnError(); }
  Net::WebRequestEvent& OnSuccess() override { return _inner->OnSuccess(); }
  std::string Url() const override { return _inner->Url(); }
  void SetUrl(std::string url) override { _inner->SetUrl(std::move(url)); }
  Net::WebMethod Method() const override { return _inner->Method(); }
  void SetMethod(Net::WebMethod method) override { _inner->SetMethod(method); }
  Net::WebHeaders& Headers() override { return _inner->Headers(); }
  float Age() const override { return _inner->Age(); }
  TimeSpan AgeTimeSpan() const override { return _inner->AgeTimeSpan(); }
  float Timeout() const override { return _inner->Timeout(); }
  void SetTimeout(float s) override { _inner->SetTimeout(s); }
  TimeSpan TimeoutTimeSpan() const override { return _inner->TimeoutTimeSpan(); }
  void SetTimeoutTimeSpan(TimeSpan t) override { _inner->SetTimeoutTimeSpan(t); }
  float ProgressTimeout() const override { return _inner->ProgressTimeout(); }
  void SetProgressTimeout(float s) override { _inner->SetProgressTimeout(s); }
  TimeSpan ProgressTimeoutTimeSpan() const override { return _inner->ProgressTimeoutTimeSpan(); }
  void SetProgressTimeoutTimeSpan(TimeSpan t) override { _inner->SetProgressTimeoutTimeSpan(t); }
  std::optional<std::vector<std::uint8_t>> Bytes() const override { return _inner->Bytes(); }
  void SetBytes(std::optional<std::vector<std::uint8_t>> bytes) override { _inner->SetBytes(std::move(bytes)); }
  std::optional<std::string> Text() const override { return _inner->Text(); }
  void SetText(const std::string& text) override { _inner->SetText(text); }
  bool HoldCompletion() const override { return _inner->HoldCompletion(); }
  void SetHoldCompletion(bool hold) override { _inner->SetHoldCompletion(hold); }
  bool HasSent() const override { return _inner->HasSent(); }
  float Progress() const override { return _inner->Progress(); }
  float UploadProgress() const override { return _inner->UploadProgress(); }
  std::string ToString() const override { return _inner->ToString(); }
  void Dispose() override { _inner->Dispose(); }

  Engine::Tasks::Task<Net::WebResult> Send() override {
    Engine::Tasks::TaskCompletionSource<Net::WebResult> source;
    auto self = std::static_pointer_cast<MainThreadWebRequest>(shared_from_this());
    auto events = _events;
    if (events) events->started.Raise(this, Net::WebRequestEventArgs(Net::WebResult(self, nullptr), self));
    auto finish = [source, self, events](const Net::WebResult& result) mutable {
      if (!source.TrySetResult(result)) return;
      if (!events) return;
      Net::WebRequestEventArgs args(result, self);
      if (result.PeekError() == Net::WebError::None) {
        events->success.Raise(self.get(), args);
      } else {
        events->error.Raise(self.get(), args);
      }
    };
    if (events) ++events->inFlight;
    auto sent = _inner->Send();
    auto mainThread = _mainThread;
    sent.OnCompleted([source, sent, mainThread, finish, events]() mutable {
      mainThread->Invoke([source, sent, finish, events]() mutable {
        if (events) --events->inFlight;
        if (sent.IsCompletedSuccessfully()) {
          finish(sent.Result());
        } else if (sent.IsFaulted()) {
          source.TrySetException(sent.Exception());
        } else {
          source.TrySetCanceled();
        }
      });
    });
    if (_timers && _budget > std::chrono::nanoseconds::zero()) {
      (void)Qavix::Core::Tasks::TaskUtil::Delay(_budget, _timers)
          .ContinueWith([finish, self](const Engine::Tasks::Task<>&) mutable {
            finish(Net::WebResult(self, nullptr, true, Net::WebError::Timeout, "Request timed out.", nullptr, nullptr));
          });
    }
    return source.Task();
  }

 private:
  std::shared_ptr<Net::WebRequestBase> _inner;
  std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> _mainThread;
  std::shared_ptr<MainThreadWebEvents> _events;
  Qavix::Core::Threading::ThreadDispatcherBase* _timers;
  std::chrono::nanoseconds _budget;
};

class MainThreadWebClient final : public Net::WebClientBase {
 public:
  explicit MainThreadWebClient(std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> mainThread)
      : _mainThread(std::move(mainThread)) {}
  // With a dispatcher for the budget's timer, requests give up after `budget` on the SDK clock.
  MainThreadWebClient(std::shared_ptr<Qavix::Core::Threading::ThreadDispatcherBase> mainThread,
                      std::chrono::nanoseconds budget)
      : _mainThread(mainThread), _timers(mainThread.get()), _budget(budget) {}

  Net::RewriteHookAction RewriteHook() const override { return _inner->RewriteHook(); }
  void SetRewriteHook(Net::RewriteHookAction hook) override { _inner->SetRewriteHook(std::move(hook)); }
  Net::WebRequestEvent& OnRequestStarted() override { return _events->started; }
  Net::WebRequestEvent& OnError() override { return _events->error; }
  Net::WebRequestEvent& OnSuccess() override { return _events->success; }
  bool HoldCompletion() const override { return false; }
  void SetHoldCompletion(bool) override {}
  std::shared_ptr<Net::WebRequestBase> CreateRequest(const std::optional<std::string>&,
                                                     const std::optional<Net::WebParameters>&) override {
    return nullptr;
  }
  std::shared_ptr<Net::WebRequestBase> CreateRequest(Net::WebMethod method, const std::optional<std::string>& url,
                                                     std::optional<std::vector<std::uint8_t>> payload) override {
    auto inner = _inner->CreateRequest(method, url, std::move(payload));
    if (!inner) return nullptr;
    return std::make_shared<MainThreadWebRequest>(inner, _mainThread, _events, _timers, _budget);
  }
  void Dispose() override { _inner->Dispose(); }
  void JoinAll() { _inner->JoinAll(); }
  int InFlight() const { return _events->inFlight.load(); }

 private:
  std::shared_ptr<ServicesTest::LoopbackWebClient> _inner = std::make_shared<ServicesTest::LoopbackWebClient>();
  std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> _mainThread;
  std::shared_ptr<MainThreadWebEvents> _events = std::make_shared<MainThreadWebEvents>();
  Qavix::Core::Threading::ThreadDispatcherBase* _timers = nullptr;
  std::chrono::nanoseconds _budget{0};
};

}  // namespace Qavix::Qdk::Services::Track
