#pragma once

// Owns, steps and recycles all tweens of an Application. Stepped once per frame after the updates.
// Tween state lives in recycled slots, so playing tweens allocate nothing per frame.

#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();

  TweenCore* Create(bool sequence);
  void Step(double scaledDelta, double unscaledDelta);
  void Kill(TweenCore* core, bool complete);
  // By the target given at creation (the component or transform a tween was made for).
  int KillTarget(const void* target, bool complete);
  int CompleteTarget(const void* target) { return KillTarget(target, true); }
  bool IsTweening(const void* target) const;
  int KillAll(bool complete = false);
  // Drops every tween without any callback (teardown: the objects the callbacks know are gone).
  void Clear();
  int ActiveCount() const;
  void SetCapacity(size_t tweens, size_t sequences);

  // Sequence building.
  void Nest(TweenCore* sequence, TweenCore* child, double at);
  void AddCallback(TweenCore* sequence, std::function<void()> callback, double at);

 private:
  void Advance(TweenCore& c, double delta);
  void GotoSequence(TweenCore& s, double from, double to);
  void PlaceChild(TweenCore& child, double localTime, bool forward);
  void ApplyAt(TweenCore& c, double t);  // position inside the span past the delay
  void Finish(TweenCore& c);
  void Release(TweenCore& c);
  void Compact();
  void Fire(std::function<void()>& f, const char* what);
  void StartupIfNeeded(TweenCore& c);

  std::vector<std::unique_ptr<TweenCore>> _slots;
  std::vector<TweenCore*> _free;
  std::vector<TweenCore*> _active;  // top-level, in creation order
  int _stepDepth = 0;
  bool _needsCompact = false;
};

}  // namespace Engine
