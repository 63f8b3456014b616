/*
 * Check ages out items from the front, which relies on callers passing times that never go back,
 * then admits what fits.
 */
#include "sdk/services/track/FloodWindow.h"

namespace Qavix::Qdk::Services::Track {

void FloodWindow::RemoveOldItems(Duration floodTime, TimePoint now) {
  const auto oldest = now - floodTime;
  while (!_items.empty() && _items.front().Timestamp < oldest) {
    _total -= _items.front().Count;
    _items.pop_front();
  }
}

int FloodWindow::Check(int count, int max, Duration floodTime, TimePoint now) {
  if (floodTime <= Duration::zero()) return 0;
  if (max > 0) {
    RemoveOldItems(floodTime, now);
    if (_total + count > max) {
      // With max 10, 8 held and count 5, an item of 2 is recorded and 3 returned.
      const int before = _total;
      if (before < max) _items.push_back({max - before, now});
      _total = max;
      return count - (max - before);
    }
  }
  _items.push_back({count, now});
  _total += count;
  return 0;
}

}  // namespace Qavix::Qdk::Services::Track
