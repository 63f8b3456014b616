#pragma once

#include <string_view>
#include <vector>

// The list of winnable seeds behind easy-to-win games: one decimal seed per line (white space around it
// and a carriage return before the line feed allowed). It is checked once, when loaded: only lines that
// hold a seed of the ordinary deal range (0 to 399 998) count, in their order; other lines are dropped.
// Easy-to-win games walk the counted seeds in order and start again at the first after the last.
class EasyToWinSeedList {
 public:
  EasyToWinSeedList() = default;
  explicit EasyToWinSeedList(std::string_view text);

  bool IsUsable() const { return !_seeds.empty(); }
  int Count() const { return static_cast<int>(_seeds.size()); }
  int DroppedLines() const { return _droppedLines; }
  // -1 for a line beyond the list.
  int GetSeedFromLine(int lineNumber) const;

 private:
  std::vector<int> _seeds;
  int _droppedLines = 0;
};
