/*
 * Runs one Asio context on several threads; the work guard keeps run() from returning while there
 * is nothing to do.
 */
#include "engine/net/NetworkIo.h"

namespace Engine::Net {

NetworkIo::NetworkIo(int threads) : _work(asio::make_work_guard(_context)) {
  if (threads < 1) threads = 1;
  for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { _context.run(); });
}

NetworkIo::~NetworkIo() {
  _work.reset();
  _context.stop();
  for (auto& thread : _threads) thread.join();
}

NetworkIo& NetworkIo::Shared() {
  static NetworkIo io(2);
  return io;
}

}  // namespace Engine::Net
