#pragma once

// The web client the game uses: creates EngineWebRequests on its settings and forwards each
// request's started, success and error events once to its own, with itself as sender. The game
// builds it without a thread dispatcher, so its requests never retry (see EngineWebRequest).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/net/IEngineWebRequestProxy.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/WebClientBase.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Net {

class EngineWebClient : public WebClientBase {
 public:
  EngineWebClient(std::shared_ptr<NetSettings> settings, Threading::ThreadDispatcherBase* threadDispatcher);
  ~EngineWebClient() override;

  RewriteHookAction RewriteHook() const override { return _rewriteHook; }
  void SetRewriteHook(RewriteHookAction hook) override { _rewriteHook = std::move(hook); }
  WebRequestEvent& OnRequestStarted() override { return _events->onRequestStarted; }
  WebRequestEvent& OnError() override { return _events->onError; }
  WebRequestEvent& OnSuccess() override { return _events->onSuccess; }
  bool HoldCompletion() const override { return _holdCompletion; }
  void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }

  std::shared_ptr<WebRequestBase> CreateRequest(const std::optional<std::string>& url,
                                                const std::optional<WebParameters>& parameters) override;
  std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::optional<std::string>& url,
                                                std::optional<std::vector<std::uint8_t>> payload) override;

  // Replaces the engine's web request under every request made from now on (tests); null means the
  // default proxy.
  EngineWebRequestImplementation::EngineWebRequestProxyFactory CreateEngineWebRequestProxy;

  void Dispose() override;
  bool IsDisposed() const { return _disposed; }

 protected:
  virtual void Dispose(bool disposing);

 private:
  // Shared with the forwarding handlers, which may outlive the client.
  struct Events {
    WebRequestEvent onRequestStarted;
    WebRequestEvent onError;
    WebRequestEvent onSuccess;
    const void* sender = nullptr;
    bool disposed = false;
  };

  std::shared_ptr<NetSettings> _settings;
  Threading::ThreadDispatcherBase* _threadDispatcher;
  bool _disposed = false;
  std::shared_ptr<Events> _events;
  RewriteHookAction _rewriteHook;
  bool _holdCompletion = false;
};

}  // namespace Qavix::Core::Net
