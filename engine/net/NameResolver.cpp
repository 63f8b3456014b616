/*
 * Looks up a host on the I/O pool and hands the callback its distinct addresses, without blocking
 * the caller. A failed look-up gives the error with an empty list.
 */
#include "engine/net/NameResolver.h"

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <memory>

#include "engine/net/NetworkIo.h"

namespace Engine::Net {

void NameResolver::ResolveAsync(const std::string& host, Done done, NetworkIo* io) {
  NetworkIo& pool = io ? *io : NetworkIo::Shared();
  auto resolver = std::make_shared<asio::ip::tcp::resolver>(pool.Context());
  // The handler holds the resolver's shared pointer: destroying a resolver cancels its look-up,
  // and nothing else owns this one.
  resolver->async_resolve(host, "", asio::ip::resolver_base::flags(),
                          [resolver, done = std::move(done)](const std::error_code& error,
                                                             const asio::ip::tcp::resolver::results_type& results) {
                            std::vector<asio::ip::address> addresses;
                            if (!error) {
                              for (const auto& entry : results) {
                                const auto address = entry.endpoint().address();
                                // First occurrences win and the order stays: results a, b, a
                                // become a, b.
                                bool seen = false;
                                for (const auto& known : addresses) seen = seen || known == address;
                                if (!seen) addresses.push_back(address);
                              }
                            }
                            done(error, std::move(addresses));
                          });
}

}  // namespace Engine::Net
