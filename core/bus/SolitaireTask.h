#pragma once

#include "core/bus/SolitaireTaskType.h"

#include <functional>

// One task source's pass for a game start. A task without an action is an empty pass: it counts
// towards the cycle but is never queued.
struct SolitaireTask {
  SolitaireTaskType Type = SolitaireTaskType::TrophyPopup;
  std::function<void()> Task;
};
