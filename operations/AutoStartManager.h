#pragma once

// The automatic start of the next game after a win; off until its experiment is read.
class AutoStartManager {
 public:
  bool ShouldAutoStart() const { return false; }
};
