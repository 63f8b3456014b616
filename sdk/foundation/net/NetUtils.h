#pragma once

// Which address family a socket to a host should use on networks that may be IPv6-only.

#include <cstdint>
#include <string>

namespace Qavix::Core::Net {

enum class AddressFamily : std::int32_t { InterNetwork = 2, InterNetworkV6 = 23 };

class NetUtils {
 public:
  // True when the text is an IP address literal of either family.
  static bool IsIPv4Address(const std::string& addrString);
  // Over the interfaces that are up, skipping loopback, tunnels and "utun" names: some interface has
  // an IPv4 address and no Ethernet interface is IPv6-only.
  static bool IsIPv4Available();
  // The same question asked the way the Android build asks it: interfaces that are up and neither
  // loopback, point-to-point nor virtual; link-local addresses ignored. True when the interfaces
  // cannot be listed.
  static bool IsIPv4AvailableForAndroid();
  static AddressFamily GetAddressFamilyFromHost(const std::string& host);
};

}  // namespace Qavix::Core::Net
