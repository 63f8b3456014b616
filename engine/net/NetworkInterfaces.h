#pragma once

// The machine's network interfaces and their unicast addresses, as the address-family helpers need
// them.

#include <asio/ip/address.hpp>

#include <string>
#include <vector>

namespace Engine::Net {

struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool pointToPoint = false;
  bool ethernet = false;  // link type Ethernet
  bool tunnel = false;    // a tunnel or virtual link without hardware
  std::vector<asio::ip::address> unicastAddresses;
};

class NetworkInterfaces {
 public:
  static std::vector<NetworkInterfaceInfo> List();
};

}  // namespace Engine::Net
