#pragma once

// One flood window of the batched track service: admits at most `max` units in any span of the
// flood time. Units refused are not recorded; the window refills as recorded items age out.

#include <chrono>
#include <deque>

namespace Qavix::Qdk::Services::Track {

class FloodWindow {
 public:
  using Clock = std::chrono::system_clock;

  struct Item {
    int Count = 0;
    Clock::time_point Timestamp;
  };

  // The number of the `count` units that do not fit; 0 when all were admitted (and recorded).
  // A flood time that is not positive records nothing and admits everything; a max of 0 or less
  // records but never refuses.
  int Check(int count, int max, Clock::duration floodTime, Clock::time_point now);

  int Total() const { return _total; }
  std::size_t ItemCount() const { return _items.size(); }

 private:
  void RemoveOldItems(Clock::duration floodTime, Clock::time_point now);

  std::deque<Item> _items;
  int _total = 0;
};

}  // namespace Qavix::Qdk::Services::Track
