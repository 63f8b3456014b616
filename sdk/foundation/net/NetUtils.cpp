/*
 * Inspects the machine's network interfaces to choose between IPv4 and IPv6 for a socket.
 * GetAddressFamilyFromHost combines a socket probe, a literal test and the Android interface scan;
 * IsIPv4Available is a separate scan with other filters.
 */
#include "sdk/foundation/net/NetUtils.h"

#include <sys/socket.h>
#include <unistd.h>

#include <asio/ip/address.hpp>

#include "engine/net/NetworkInterfaces.h"

namespace Qavix::Core::Net {

namespace {

bool IsLinkLocal(const asio::ip::address& address) {
  if (address.is_v6()) return address.to_v6().is_link_local();
  const auto bytes = address.to_v4().to_bytes();
  return bytes[0] == 169 && bytes[1] == 254;
}

bool PlatformSupportsIPv6() {
  // Creating the socket shows that the system supports the family, not that any IPv6 route exists.
  const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

bool NetUtils::IsIPv4Address(const std::string& addrString) {
  std::error_code error;
  // The error_code overload reports a host name as an error instead of throwing, and looks nothing
  // up.
  asio::ip::make_address(addrString, error);
  return !error;
}

bool NetUtils::IsIPv4Available() {
  bool hasIPv4 = false;
  bool ipv6Only = false;
  for (const auto& info : Engine::Net::NetworkInterfaces::List()) {
    if (info.tunnel || info.loopback || !info.up || info.name.find("utun") != std::string::npos) continue;
    bool interfaceHasIPv4 = false;
    for (const auto& address : info.unicastAddresses) interfaceHasIPv4 = interfaceHasIPv4 || address.is_v4();
    if (interfaceHasIPv4) {
      hasIPv4 = true;
    } else if (info.ethernet && !ipv6Only) {
      for (const auto& address : info.unicastAddresses) {
        if (address.is_v6() && !address.to_v6().is_link_local()) {
          ipv6Only = true;
          break;
        }
      }
    }
  }
  return hasIPv4 && !ipv6Only;
}

bool NetUtils::IsIPv4AvailableForAndroid() {
  try {
    bool hasIPv4 = false;
    bool ipv6Only = false;
    for (const auto& info : Engine::Net::NetworkInterfaces::List()) {
      if (info.loopback || info.pointToPoint || info.tunnel || !info.up) continue;
      bool interfaceHasIPv4 = false;
      bool interfaceIPv6Only = false;
      for (const auto& address : info.unicastAddresses) {
        if (IsLinkLocal(address)) continue;
        if (address.is_v4()) {
          interfaceHasIPv4 = true;
        } else if (!interfaceHasIPv4) {
          interfaceIPv6Only = true;
        }
      }
      if (interfaceHasIPv4) hasIPv4 = true;
      // The flags are weighed after the whole list because order varies: for an IPv6 address
      // followed by an IPv4 one both are set, and the interface counts as IPv4.
      if (interfaceIPv6Only && !interfaceHasIPv4) ipv6Only = true;
    }
    return hasIPv4 && !ipv6Only;
  } catch (...) { return true; }
}

AddressFamily NetUtils::GetAddressFamilyFromHost(const std::string& host) {
  // A host name gets InterNetworkV6 only if IPv6 sockets can be made and the scan finds no usable
  // IPv4.
  if (!PlatformSupportsIPv6() || IsIPv4Address(host) || IsIPv4AvailableForAndroid()) return AddressFamily::InterNetwork;
  return AddressFamily::InterNetworkV6;
}

}  // namespace Qavix::Core::Net
