#pragma once

// A timeline of tweens and callbacks played as one tween. Append puts a tween after everything so far,
// Join starts it with the last appended one, Insert at a given time; AppendInterval adds a pause; an ease
// set on the sequence bends the whole timeline. A nested tween's delay and loops are part of its span
// (endless loops count once). Nested tweens read their start values when the sequence first reaches them.

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

class Sequence : public TweenApi<Sequence> {
 public:
  using TweenApi<Sequence>::TweenApi;

  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& Insert(float atSeconds, const Sequence& sequence);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  operator Tween() const { return Tween(_manager, _core); }

 private:
  Sequence& Add(TweenCore* child, double at, bool join);
};

}  // namespace Engine
