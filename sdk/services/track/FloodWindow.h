#pragma once

// One flood window of the batched track service: admits at most `max` units in any span of the
// flood time. Units refused are not recorded; the window refills as recorded items age out.
// Times are readings of a monotonic clock, so setting the device clock never opens or closes it.

#include <chrono>
#include <deque>

namespace Qavix::Qdk::Services::Track {

class FloodWindow {
 public:
  using TimePoint = std::chrono::nanoseconds;
  using Duration = std::chrono::nanoseconds;

  struct Item {
    int Count = 0;
    TimePoint Timestamp{};
  };

  // The number of the `count` units that do not fit; 0 when all were admitted (and recorded).
  // A flood time that is not positive records nothing and admits everything; a max of 0 or less
  // records but never refuses.
  int Check(int count, int max, Duration floodTime, TimePoint now);

  int Total() const { return _total; }
  std::size_t ItemCount() const { return _items.size(); }

 private:
  void RemoveOldItems(Duration floodTime, TimePoint now);

  std::deque<Item> _items;
  int _total = 0;
};

}  // namespace Qavix::Qdk::Services::Track
