/*
 * Assembles the package from the parts handed in, makes a status monitor if none came, and on
 * disposal shuts down that monitor once.
 */
#include "sdk/foundation/net/NetPackage.h"

#include "sdk/foundation/net/NetStatus.h"
#include "sdk/foundation/net/TcpTransportFactory.h"

namespace Qavix::Core::Net {

NetPackage::NetPackage(std::shared_ptr<WebClientBase> webClient, Threading::IThreadDispatcher* threadDispatcher,
                       std::shared_ptr<NetSettings> settings, std::shared_ptr<NetStatusBase> netStatus) {
  // Must run before the moves below, which leave webClient and settings null. The Net:: prefix is
  // needed because the NetStatus() accessor hides the class name.
  if (!netStatus) netStatus = std::make_shared<Net::NetStatus>(webClient, threadDispatcher, settings);
  _webClient = std::move(webClient);
  _settings = std::move(settings);
  _netStatus = std::move(netStatus);
  _transportFactory = std::make_shared<TcpTransportFactory>();
}

NetPackage::~NetPackage() = default;

void NetPackage::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing && NetStatus()) NetStatus()->Dispose();
}

}  // namespace Qavix::Core::Net
