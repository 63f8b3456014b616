#pragma once

// The network status monitor the network package makes: learns from the web client's request
// outcomes and can probe actively.
//
// Passive: a request's start opens the lag slot; its success, or a failure that proves a server was
// reached (an HTTP status, a bad request, a cancellation, an unclassified error), sets the monitor
// online; a failure of connectivity (no DNS, no internet, time-out, no progress, TLS) sets it
// offline.
//
// Active check: a name look-up of ActiveCheckUrl, then a TCP connect to it on ActiveCheckPort, each
// limited to ActiveCheckTimeout. Every probe ends with an assignment of IsOnline; it completes with
// false on every failure (a refusal answers at once, not at the time-out), accepts an address of
// either family and closes its TCP client on every path.

#include <memory>
#include <optional>
#include <string>

#include <asio/ip/address.hpp>

#include "engine/tasks/Task.h"
#include "sdk/foundation/net/IWebClient.h"
#include "sdk/foundation/net/NetStatusCommon.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/threading/ThreadDispatcherAdapter.h"

namespace Engine::Net {
class TcpClient;
}

namespace Qavix::Core::Net {

class NetStatus : public NetStatusCommon {
 public:
  NetStatus(std::shared_ptr<IWebClient> webClient, Threading::IThreadDispatcher* threadDispatcher,
            std::shared_ptr<NetSettings> settings);
  ~NetStatus() override;

  // When true every active check reports offline.
  bool ForceFailPeriodicCheck = false;

  using NetStatusCommon::Dispose;
  Engine::Tasks::Task<bool> ActiveCheck() override;
  // While recovering: a real request to the server that the last failed request was for (its
  // scheme, host and port, path "/"); any HTTP answer proves the server is reachable again. With no
  // such request known, the active check.
  Engine::Tasks::Task<bool> RecoveryCheck() override;
  // "scheme://host[:port]/" of a URL; empty when it has no scheme.
  static std::string OriginOf(const std::string& url);
  // The first IPv4 address of the host, else its first address of another family; none when the
  // look-up found nothing or failed.
  Engine::Tasks::Task<std::optional<asio::ip::address>> GetIpAddress(const std::string& host);
  // True once connected; false on a refusal or any other failure.
  Engine::Tasks::Task<bool> TestConnect(const std::string& host, int port);

 protected:
  void Dispose(bool disposing) override;

 private:
  void Unsubscribe();

  void CloseProbe();

  std::unique_ptr<Threading::ThreadDispatcherAdapter> _adapter;
  // The client of the connect test in flight, closed when its race is lost or the monitor goes.
  std::shared_ptr<Engine::Net::TcpClient> _probeClient;
  std::shared_ptr<IWebClient> _webClient;
  std::string _lastFailedUrl;
  WebRequestEvent::Token _errorToken = 0;
  WebRequestEvent::Token _successToken = 0;
  WebRequestEvent::Token _startedToken = 0;
};

}  // namespace Qavix::Core::Net
