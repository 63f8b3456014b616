#pragma once

// The state of one tween or sequence, owned and recycled by TweenManager. Game code holds Tween and
// Sequence handles instead.

#include "engine/runtime/Handle.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class LoopType { Restart, Yoyo };

// Reads the start value when the tween starts and writes the value for an eased progress.
class ITweenDriver {
 public:
  virtual ~ITweenDriver() = default;
  virtual void Startup() = 0;
  virtual void Apply(float easedProgress) = 0;
};

struct TweenCore {
  struct Item {
    TweenCore* tween = nullptr;  // nested tween or sequence, or
    std::function<void()> callback;
    double at = 0.0;
    bool fired = false;
  };

  uint32_t generation = 0;
  bool inUse = false;
  bool killed = false;
  bool isSequence = false;
  TweenCore* parent = nullptr;

  double delay = 0.0;
  double duration = 0.0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  bool ignoreTimeScale = false;
  bool paused = false;
  bool autoKill = true;

  double delayElapsed = 0.0;
  double elapsed = 0.0;  // past the delay, all loops together
  int completedLoops = 0;
  bool started = false;
  bool startupDone = false;
  bool complete = false;

  std::unique_ptr<ITweenDriver> driver;
  std::shared_ptr<LifeToken> link;  // the tween dies with this object
  bool hasLink = false;
  const void* target = nullptr;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  std::vector<Item> items;    // sequences only
  double lastAppendAt = 0.0;  // sequences: where the last Append put its tween (for Join)

  double LoopSpan() const { return duration; }
  double FullSpan() const { return delay + (loops < 0 ? duration : duration * loops); }
  bool LinkAlive() const { return !hasLink || (link && link->alive); }
};

}  // namespace Engine
