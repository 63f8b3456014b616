#pragma once

// The pool on which name look-ups and TCP sockets complete: one Asio I/O context run by a few
// threads of its own. Completion handlers run on those threads; callers that need another thread
// post from there.

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <thread>
#include <vector>

namespace Engine::Net {

class NetworkIo {
 public:
  explicit NetworkIo(int threads = 2);
  // Stops the context: pending operations are abandoned and their handlers never run.
  ~NetworkIo();
  NetworkIo(const NetworkIo&) = delete;
  NetworkIo& operator=(const NetworkIo&) = delete;

  // The pool every look-up and socket uses unless given another; lives until the process exits.
  static NetworkIo& Shared();

  asio::io_context& Context() { return _context; }

 private:
  asio::io_context _context;
  asio::executor_work_guard<asio::io_context::executor_type> _work;
  std::vector<std::thread> _threads;
};

}  // namespace Engine::Net
