#include "sdk/services/track/FileJobWorker.h"

namespace Qavix::Qdk::Services::Track {

FileJobWorker::FileJobWorker(std::size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {
  _thread = std::thread([this] { Run(); });
}

FileJobWorker::~FileJobWorker() {
  Stop();
}

bool FileJobWorker::Invoke(std::function<void()> action) {
  if (!action) return false;
  if (std::this_thread::get_id() == _thread.get_id()) {
    try {
      action();
    } catch (...) {}
    return true;
  }
  Common::AnnotatedLock lock(_mutex);
  if (!_stopping && _queue.size() + _running >= _capacity) {
    ++_waiters;
    while (!_stopping && _queue.size() + _running >= _capacity) _progress.wait(lock);
    --_waiters;
  }
  if (_stopping) return false;
  _queue.push_back(std::move(action));
  // Waking costs a system call; a busy worker finds the new action by itself.
  const bool wake = _workerWaiting;
  lock.unlock();
  if (wake) _wake.notify_one();
  return true;
}

void FileJobWorker::Run() {
  std::deque<std::function<void()>> batch;
  Common::AnnotatedLock lock(_mutex);
  for (;;) {
    if (_queue.empty()) {
      if (_stopping) break;
      _workerWaiting = true;
      while (!_stopping && _queue.empty()) _wake.wait(lock);
      _workerWaiting = false;
      // Woken by a post: let the posts that follow it gather for a moment, so a burst of calls
      // costs the posting thread one wake-up instead of one per call.
      if (!_stopping) (void)_wake.wait_for(lock, CoalesceWindow);
      continue;
    }
    // Everything queued is taken at once: the posting thread then meets the lock once per batch,
    // not once per action. Taken actions count as running until the batch is done.
    batch.swap(_queue);
    _running = batch.size();
    lock.unlock();
    for (auto& action : batch) {
      try {
        action();
      } catch (...) {
        // The action's own failure handling already ran; one failed action never stops the rest.
      }
    }
    batch.clear();
    lock.lock();
    _running = 0;
    if (_waiters > 0) _progress.notify_all();
  }
  _progress.notify_all();
}

void FileJobWorker::WaitToFinish() {
  if (std::this_thread::get_id() == _thread.get_id()) return;
  Common::AnnotatedLock lock(_mutex);
  ++_waiters;
  while (!_queue.empty() || _running != 0) _progress.wait(lock);
  --_waiters;
}

void FileJobWorker::Stop() {
  {
    Common::AnnotatedLock lock(_mutex);
    if (_stopping && !_thread.joinable()) return;
    _stopping = true;
  }
  _wake.notify_all();
  _progress.notify_all();
  if (_thread.joinable() && std::this_thread::get_id() != _thread.get_id()) _thread.join();
}

std::size_t FileJobWorker::Pending() const {
  Common::AnnotatedLock lock(_mutex);
  return _queue.size() + _running;
}

}  // namespace Qavix::Qdk::Services::Track
