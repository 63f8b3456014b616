#pragma once

// Asynchronous name look-up on the network pool: every address of a host, of either family, in the
// order the system resolver returns them. The callback runs once, on a pool thread.

#include <asio/ip/address.hpp>

#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace Engine::Net {

class NetworkIo;

class NameResolver {
 public:
  using Done = std::function<void(std::error_code, std::vector<asio::ip::address>)>;

  // `io` null means NetworkIo::Shared(). An IP literal resolves to itself without a look-up.
  static void ResolveAsync(const std::string& host, Done done, NetworkIo* io = nullptr);
};

}  // namespace Engine::Net
