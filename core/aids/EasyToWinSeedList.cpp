/*
 * Splits the text at line feeds and keeps the valid seeds in their order, so that a later lookup
 * needs only a bounds check. Blank lines are skipped without counting as dropped.
 */
#include "core/aids/EasyToWinSeedList.h"

#include "core/aids/AidsRemoteConfig.h"
#include "core/cards/RandomDeckCreator.h"

#include <cctype>

EasyToWinSeedList::EasyToWinSeedList(std::string_view text) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and a last line lacking a line feed would
    // repeat forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    bool blank = true;
    bool digits = true;
    for (char c : line) {
      if (!std::isspace(static_cast<unsigned char>(c))) { blank = false; }
      if (!std::isspace(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c))) {
        digits = false;
      }
    }
    if (blank) { continue; }
    // Only plain digits: a sign, or text that merely reads as 0, is not a seed.
    int seed = digits ? AidsRemoteConfig::ParseInt(line) : -1;
    // Lets "000" through as seed 0, while a 0 parsed from a line with a digit from 1 to 9 is
    // refused.
    bool zero = line.find_first_of("123456789") == std::string_view::npos;
    if (!digits || (seed == 0 && !zero) || seed < 0 || seed >= RandomDeckCreator::MaxSeedNumberExclusive) {
      ++_droppedLines;
      continue;
    }
    _seeds.push_back(seed);
  }
}

int EasyToWinSeedList::GetSeedFromLine(int lineNumber) const {
  if (lineNumber < 0 || lineNumber >= Count()) { return -1; }
  return _seeds[static_cast<std::size_t>(lineNumber)];
}
