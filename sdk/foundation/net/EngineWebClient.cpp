/*
 * Builds web requests from the client's settings and hooks their events so that each is raised
 * again, at most once, on the client's own events. The form overload of CreateRequest goes through
 * the payload overload, which does the shared set-up. Forwarders hold the client's event block
 * weakly, so a request can outlive the client. Dispose marks that block and drops its subscribers.
 */
#include "sdk/foundation/net/EngineWebClient.h"

#include "engine/net/WwwForm.h"
#include "sdk/foundation/net/EngineWebRequest.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Net {

using EngineWebRequestImplementation::EngineWebRequest;

EngineWebClient::EngineWebClient(std::shared_ptr<NetSettings> settings,
                                 Threading::ThreadDispatcherBase* threadDispatcher)
    : _settings(std::move(settings)), _threadDispatcher(threadDispatcher), _events(std::make_shared<Events>()) {
  // Handlers use this raw pointer only after checking the disposed flag, which the destructor sets
  // through Dispose.
  _events->sender = this;
}

EngineWebClient::~EngineWebClient() {
  // Inside a destructor the virtual call stays with this class and does not reach an override in a
  // derived one.
  Dispose(true);
}

std::shared_ptr<WebRequestBase> EngineWebClient::CreateRequest(WebMethod method, const std::optional<std::string>& url,
                                                               std::optional<std::vector<std::uint8_t>> payload) {
  if (!Preconditions::False(_disposed, "disposed")) return nullptr;
  if (!Preconditions::NotNullStruct(url, "url")) return nullptr;
  static const NetSettings defaults;
  // The hook, proxy factory and hold flag are read at this moment, so later changes on the client
  // do not reach requests already made.
  auto request = std::make_shared<EngineWebRequest>(_rewriteHook, _settings ? *_settings : defaults, _threadDispatcher,
                                                    CreateEngineWebRequestProxy);
  request->SetMethod(method);
  request->SetUrl(*url);
  request->SetBytes(std::move(payload));
  request->SetHoldCompletion(_holdCompletion);

  // One-shot forwarders: each removes itself, then raises the client's event of the same name. The three
  // share one record of their subscriptions.
  struct Forwarding {
    std::weak_ptr<Events> events;
    WebRequestEvent::Token tokens[3] = {};
  };
  auto forwarding = std::make_shared<Forwarding>();
  forwarding->events = _events;
  auto forward = [&forwarding](int slot, WebRequestEvent& source, WebRequestEvent EngineWebClient::Events::*target) {
    WebRequestEvent* sourceEvent = &source;
    // The handler captures the shared record instead of its token, because the token exists only
    // once Subscribe has returned.
    forwarding->tokens[slot] =
        source.Subscribe([forwarding, slot, sourceEvent, target](const void*, const WebRequestEventArgs& args) {
          sourceEvent->Unsubscribe(forwarding->tokens[slot]);
          // The locked pointer keeps the event block alive during the raise, even if a subscriber
          // destroys the client.
          auto owner = forwarding->events.lock();
          if (!owner || owner->disposed) return;
          auto& event = (*owner).*target;
          if (event.HasSubscribers()) event.Raise(owner->sender, args);
        });
  };
  forward(0, request->OnError(), &Events::onError);
  forward(1, request->OnSuccess(), &Events::onSuccess);
  forward(2, request->OnRequestStarted(), &Events::onRequestStarted);
  return request;
}

std::shared_ptr<WebRequestBase> EngineWebClient::CreateRequest(const std::optional<std::string>& url,
                                                               const std::optional<WebParameters>& parameters) {
  if (!Preconditions::False(_disposed, "disposed")) return nullptr;
  if (!Preconditions::NotNullStruct(url, "url")) return nullptr;
  auto request = CreateRequest(WebMethod::Post, url, std::nullopt);
  // Absent parameters leave the POST without a body, while a present but empty set still goes
  // through the form.
  if (!request || !parameters) return request;
  Engine::Net::WwwForm form;
  for (const auto& [name, value] : *parameters) form.AddField(name, value);
  request->SetBytes(form.Data());
  // These headers describe the form's encoding, so they have to travel with the bytes set above.
  for (const auto& [name, value] : form.Headers()) request->Headers()[name] = value;
  return request;
}

void EngineWebClient::Dispose() {
  Dispose(true);
}

void EngineWebClient::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  _events->disposed = true;
  if (disposing) {
    _events->onRequestStarted.Clear();
    _events->onError.Clear();
    _events->onSuccess.Clear();
  }
}

}  // namespace Qavix::Core::Net
