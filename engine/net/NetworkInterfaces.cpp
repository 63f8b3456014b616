/*
 * Folds the records of getifaddrs, which come one per interface and address, into one entry per
 * interface name. The link type read from sysfs then sorts interfaces into Ethernet, tunnel or
 * neither.
 */
#include "engine/net/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace Engine::Net {

namespace {

// Gives -1 for a refused name, a missing file or text that is not a number. No ARPHRD constant
// tested here is negative, so such an interface counts as neither Ethernet nor tunnel.
int LinkType(const std::string& name) {
  // Names come from the kernel; refuse anything that could leave the folder.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return -1;
  std::ifstream file("/sys/class/net/" + name + "/type");
  int type = -1;
  file >> type;
  return file ? type : -1;
}

bool IsTunnelType(int type) {
  return type == ARPHRD_TUNNEL || type == ARPHRD_TUNNEL6 || type == ARPHRD_SIT || type == ARPHRD_IPGRE ||
         type == ARPHRD_NONE || type == ARPHRD_PPP;
}

}  // namespace

std::vector<NetworkInterfaceInfo> NetworkInterfaces::List() {
  std::vector<NetworkInterfaceInfo> found;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name) continue;
    std::string name = entry->ifa_name;
    // An interface with an IPv4 and an IPv6 address turns up more than once; its flags and link
    // type are read the first time.
    auto it =
        std::find_if(found.begin(), found.end(), [&](const NetworkInterfaceInfo& info) { return info.name == name; });
    if (it == found.end()) {
      NetworkInterfaceInfo info;
      info.name = name;
      info.up = (entry->ifa_flags & IFF_UP) != 0;
      info.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
      info.pointToPoint = (entry->ifa_flags & IFF_POINTOPOINT) != 0;
      const int type = LinkType(name);
      info.ethernet = type == ARPHRD_ETHER;
      info.tunnel = IsTunnelType(type);
      found.push_back(std::move(info));
      it = std::prev(found.end());
    }
    // An interface without an address stays in the list, with no addresses.
    if (!entry->ifa_addr) continue;
    if (entry->ifa_addr->sa_family == AF_INET) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      asio::ip::address_v4::bytes_type bytes;
      // Both sides hold network byte order, so the bytes are copied without swapping.
      std::memcpy(bytes.data(), &address->sin_addr, bytes.size());
      it->unicastAddresses.emplace_back(asio::ip::address_v4(bytes));
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      asio::ip::address_v6::bytes_type bytes;
      std::memcpy(bytes.data(), &address->sin6_addr, bytes.size());
      // The scope id ties a link-local address to its interface.
      it->unicastAddresses.emplace_back(asio::ip::address_v6(bytes, address->sin6_scope_id));
    }
  }
  ::freeifaddrs(list);
  return found;
}

}  // namespace Engine::Net
