/*
 * Steps tweens from pooled cores and plays sequences by placing their children at times on a
 * timeline. Step walks the active list and Advance moves each root tween; ApplyAt turns time into
 * eased progress for a driver, or into timeline positions that GotoSequence and PlaceChild pass to
 * nested items. Callbacks can create, nest or kill tweens in the middle of this, so a step only
 * marks kills and Compact recycles the cores afterwards. A generation number on each core tells
 * old handles that their tween is gone.
 */
#include "engine/tween/TweenManager.h"

#include "engine/platform/Debug.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Slack in seconds, so that summed frame times just short of a boundary count as having reached
// it.
constexpr double Tol = 1e-6;

// Loop index and time inside the loop for time t past the delay. Exactly at a loop's end inside the run,
// the next loop begins.
void Locate(const TweenCore& c, double t, int& loop, double& local) {
  // With a span of 0.5 and three loops, time 0.5 gives loop 1 at 0, while 1.5 gives loop 2 at 0.5,
  // not a fourth loop.
  double span = c.duration;
  if (span <= 0.0) {
    loop = c.loops > 0 ? c.loops - 1 : 0;
    local = 0.0;
    return;
  }
  if (c.loops > 0 && t + Tol >= span * c.loops) {
    loop = c.loops - 1;
    local = span;
    return;
  }
  double q = (t + Tol) / span;
  loop = static_cast<int>(std::floor(q));
  local = t - loop * span;
  // The tolerance can select the next loop slightly early, which would leave a tiny negative time.
  if (local < 0.0) { local = 0.0; }
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The sum is a total to reach, not an addition. Cores are allocated one by one, so the raw
// pointers in the lists and handles survive growth of the slot vector.
void TweenManager::SetCapacity(size_t tweens, size_t sequences) {
  size_t want = tweens + sequences;
  _active.reserve(want);
  _free.reserve(want);
  _slots.reserve(want);
  while (_slots.size() < want) {
    auto slot = std::make_unique<TweenCore>();
    _free.push_back(slot.get());
    _slots.push_back(std::move(slot));
  }
}

TweenCore* TweenManager::Create(bool sequence) {
  TweenCore* c = nullptr;
  if (!_free.empty()) {
    c = _free.back();
    _free.pop_back();
  } else {
    _slots.push_back(std::make_unique<TweenCore>());
    c = _slots.back().get();
  }
  // The generation outlives the reset; without it, a handle to the slot's previous tween would
  // match the new one.
  uint32_t generation = c->generation + 1;
  *c = TweenCore{};
  c->generation = generation;
  c->inUse = true;
  c->isSequence = sequence;
  _active.push_back(c);
  return c;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (const TweenCore* c : _active) { n += (c->killed || c->parent != nullptr) ? 0 : 1; }
  return n;
}

// Exceptions are logged and stop here, so a throwing callback can't cut a step short and leave the
// step depth raised.
void TweenManager::Fire(std::function<void()>& f, const char* what) {
  if (!f) { return; }
  // A callback may replace itself (or kill its tween, which clears it); run a copy.
  auto copy = f;
  try {
    copy();
  } catch (...) { Debug::LogException(std::current_exception(), what); }
}

void TweenManager::StartupIfNeeded(TweenCore& c) {
  if (c.startupDone) { return; }
  // Set before the call, so a driver that throws is not started again.
  c.startupDone = true;
  if (c.driver) {
    try {
      c.driver->Startup();
    } catch (...) { Debug::LogException(std::current_exception(), "tween start value"); }
  }
}

void TweenManager::Step(double scaledDelta, double unscaledDelta) {
  ++_stepDepth;
  // The count is taken once, so tweens created by callbacks wait for the next step. Indexing is
  // needed because creating one can reallocate the list.
  size_t n = _active.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* c = _active[i];
    if (c->killed || c->paused || c->complete || c->parent != nullptr) { continue; }
    if (!c->LinkAlive()) {
      // Its object is gone: the tween ends without callbacks, as nothing is left to animate.
      c->killed = true;
      _needsCompact = true;
      continue;
    }
    Advance(*c, c->ignoreTimeScale ? unscaledDelta : scaledDelta);
  }
  --_stepDepth;
  if (_stepDepth == 0 && _needsCompact) { Compact(); }
}

void TweenManager::Advance(TweenCore& c, double dt) {
  if (!c.started) {
    c.delayElapsed += dt;
    if (c.delayElapsed + Tol < c.delay) { return; }
    // Time beyond the delay goes into the animation: with a delay of 0.1 and two steps of 0.06,
    // the second starts the tween and advances it by 0.02.
    dt = std::max(0.0, c.delayElapsed - c.delay);
    c.started = true;
    StartupIfNeeded(c);
    Fire(c.onStart, "tween start callback");
    if (c.killed) { return; }
  }
  // An infinite total means an endless tween is never done, even with zero duration.
  double total = c.loops > 0 ? c.duration * c.loops : INFINITY;
  double previous = c.elapsed;
  int loopBefore = 0;
  double localBefore = 0.0;
  Locate(c, previous, loopBefore, localBefore);
  c.elapsed += dt;
  // A zero duration makes the total 0, so the tween is done on its first step past the delay;
  // clamping keeps a long frame from running past the end.
  bool done = c.elapsed + Tol >= total;
  if (done) { c.elapsed = total; }
  if (c.isSequence) {
    // A sequence needs the time it came from to find the callbacks and children in between; the
    // new time is already in c.elapsed.
    ApplyAt(c, previous);
  } else {
    ApplyAt(c, c.elapsed);
  }
  if (c.killed) { return; }
  Fire(c.onUpdate, "tween update callback");
  if (c.killed) { return; }
  int loopAfter = 0;
  double localAfter = 0.0;
  Locate(c, c.elapsed, loopAfter, localAfter);
  // One call per loop boundary crossed: with a span of 0.5, going from 0.4 to 1.1 fires twice. The
  // last loop has no following loop to count, so its call comes from the done branch.
  for (int l = loopBefore; l < loopAfter && !c.killed; ++l) { Fire(c.onStepComplete, "tween step callback"); }
  if (done && !c.killed) {
    Fire(c.onStepComplete, "tween step callback");
    Finish(c);
  }
}

void TweenManager::Finish(TweenCore& c) {
  if (c.killed) { return; }
  // Set before the callback, so IsComplete is already true inside it. Without auto-kill the tween
  // stays in the list and Step passes over it.
  c.complete = true;
  Fire(c.onComplete, "tween complete callback");
  if (c.autoKill && !c.killed && c.parent == nullptr) { Kill(&c, false); }
}

void TweenManager::ApplyAt(TweenCore& c, double t) {
  // For tweens `t` is the new time; for sequences it is the previous time and c.elapsed the new one.
  if (!c.isSequence) {
    int loop = 0;
    double local = 0.0;
    Locate(c, t, loop, local);
    // A zero duration counts as full progress, so the end value is written.
    double p = c.duration > 0.0 ? local / c.duration : 1.0;
    // Mirrored before easing, so an odd Yoyo loop retraces the same curve: 20% into it evaluates
    // at 0.8.
    if (c.loopType == LoopType::Yoyo && (loop % 2) == 1) { p = 1.0 - p; }
    float eased = Easing::Evaluate(c.ease == Ease::Unset ? Easing::Default : c.ease, static_cast<float>(p));
    // Checked again because a callback such as onStart may have ended the linked object since Step
    // looked.
    if (c.driver && c.LinkAlive()) {
      try {
        c.driver->Apply(eased);
      } catch (...) { Debug::LogException(std::current_exception(), "tween value"); }
    }
    return;
  }
  double span = c.duration;
  auto map = [&](double local, int loop) {
    double p = span > 0.0 ? local / span : 1.0;
    // Unset means linear for a sequence, unlike the OutQuad default of a plain tween, so children
    // keep their own timing. With InQuad and a span of 2, local time 0.5 maps to 0.125, or to
    // 1.875 on an odd Yoyo loop.
    double e = c.ease == Ease::Unset ? p : Easing::Evaluate(c.ease, static_cast<float>(p));
    double at = e * span;
    return (c.loopType == LoopType::Yoyo && (loop % 2) == 1) ? span - at : at;
  };
  int loopFrom = 0;
  double localFrom = 0.0;
  Locate(c, t, loopFrom, localFrom);
  int loopTo = 0;
  double localTo = 0.0;
  Locate(c, c.elapsed, loopTo, localTo);
  if (t == 0.0 && c.elapsed == 0.0) {
    GotoSequence(c, 0.0, 0.0);
    return;
  }
  if (loopTo == loopFrom) {
    GotoSequence(c, map(localFrom, loopFrom), map(localTo, loopTo));
    return;
  }
  // The old loop is played to its end first, so items near the end are reached before the timeline
  // turns round or restarts.
  GotoSequence(c, map(localFrom, loopFrom), map(span, loopFrom));
  if (c.loopType == LoopType::Restart) {
    // Back to the start of the timeline: nested tweens return to their start values, callbacks re-arm.
    for (auto it = c.items.rbegin(); it != c.items.rend(); ++it) {
      it->fired = false;
      if (it->tween != nullptr && it->tween->started) {
        it->tween->complete = false;
        double saved = it->tween->elapsed;
        it->tween->elapsed = 0.0;
        if (it->tween->isSequence) {
          ApplyAt(*it->tween, saved);
        } else {
          ApplyAt(*it->tween, 0.0);
        }
      }
    }
    GotoSequence(c, 0.0, map(localTo, loopTo));
  } else {
    // Yoyo continues from the turning point without re-arming, so callbacks that have fired stay
    // fired.
    GotoSequence(c, map(span, loopFrom), map(localTo, loopTo));
  }
}

void TweenManager::GotoSequence(TweenCore& s, double from, double to) {
  bool forward = to >= from;
  // Items are visited in the order they were added, not by time. A callback may add items and move
  // the vector, hence the index and the copy of the callback.
  for (size_t i = 0; i < s.items.size() && !s.killed; ++i) {
    TweenCore::Item& item = s.items[i];
    if (item.tween == nullptr) {
      // Callbacks fire only while moving forward, once until a restart re-arms them.
      if (forward && !item.fired && to + Tol >= item.at) {
        item.fired = true;
        auto cb = item.callback;
        Fire(cb, "sequence callback");
      }
      continue;
    }
    PlaceChild(*item.tween, to - item.at, forward);
  }
}

void TweenManager::PlaceChild(TweenCore& child, double localTime, bool forward) {
  if (!child.LinkAlive() || child.killed) { return; }
  // For a child placed at 1.0 with a delay of 0.2, sequence time 1.5 becomes 0.3.
  double t = localTime - child.delay;
  if (t < -Tol) {
    // Moving back past the child's start returns it to its start value. Moving forward, a child
    // not yet reached is left alone, so its start value is read only when its turn comes.
    if (child.started && !forward && child.elapsed > 0.0) {
      double saved = child.elapsed;
      child.elapsed = 0.0;
      child.complete = false;
      child.isSequence ? ApplyAt(child, saved) : ApplyAt(child, 0.0);
    }
    return;
  }
  t = std::max(0.0, t);
  if (!child.started) {
    child.started = true;
    StartupIfNeeded(child);
    Fire(child.onStart, "tween start callback");
  }
  // An endless child counts as a single pass, as in FullSpan.
  double total = child.loops > 0 ? child.duration * child.loops : child.duration;
  if (t + Tol >= total) {
    // Later steps land here again, so the flag keeps the end value and onComplete to one time.
    if (!child.complete) {
      double saved = child.elapsed;
      child.elapsed = total;
      child.isSequence ? ApplyAt(child, saved) : ApplyAt(child, total);
      Fire(child.onUpdate, "tween update callback");
      child.complete = true;
      Fire(child.onComplete, "tween complete callback");
    }
    return;
  }
  // Playing backwards into the child reopens it, so it can complete again on the next forward
  // pass.
  child.complete = false;
  double saved = child.elapsed;
  child.elapsed = t;
  child.isSequence ? ApplyAt(child, saved) : ApplyAt(child, t);
  Fire(child.onUpdate, "tween update callback");
}

void TweenManager::Kill(TweenCore* c, bool complete) {
  if (c == nullptr || !c->inUse || c->killed) { return; }
  if (complete && !c->complete && c->LinkAlive()) {
    // Completing during the delay still reads the start value and fires onStart before jumping to
    // the end.
    if (!c->started) {
      c->started = true;
      StartupIfNeeded(*c);
      Fire(c->onStart, "tween start callback");
    }
    if (!c->killed) {
      // An endless tween completes at the end of one pass.
      double end = c->loops > 0 ? c->duration * c->loops : c->duration;
      double previous = c->elapsed;
      c->elapsed = end;
      c->isSequence ? ApplyAt(*c, previous) : ApplyAt(*c, end);
      c->complete = true;
      Fire(c->onComplete, "tween complete callback");
    }
  }
  if (c->killed) { return; }
  // Set before onKill, so a Kill made from that callback returns at once.
  c->killed = true;
  Fire(c->onKill, "tween kill callback");
  _needsCompact = true;
  if (_stepDepth == 0) { Compact(); }
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Tweens without a target hold null, so a null argument would otherwise match them all.
  if (target == nullptr) { return 0; }
  int n = 0;
  // Matches are collected first because Kill runs callbacks and may compact the list being
  // searched.
  std::vector<TweenCore*> matches;
  for (TweenCore* c : _active) {
    if (!c->killed && c->parent == nullptr && c->target == target) { matches.push_back(c); }
  }
  for (TweenCore* c : matches) {
    Kill(c, complete);
    ++n;
  }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(_active.begin(), _active.end(), [&](const TweenCore* c) {
    return !c->killed && !c->complete && c->parent == nullptr && c->target == target;
  });
}

int TweenManager::KillAll(bool complete) {
  std::vector<TweenCore*> all;
  for (TweenCore* c : _active) {
    if (!c->killed && c->parent == nullptr) { all.push_back(c); }
  }
  for (TweenCore* c : all) { Kill(c, complete); }
  return static_cast<int>(all.size());
}

// Drops the tweens without firing callbacks, not even onKill.
void TweenManager::Clear() {
  for (TweenCore* c : _active) {
    if (c->parent == nullptr) { Release(*c); }
  }
  _active.clear();
  _needsCompact = false;
}

void TweenManager::Release(TweenCore& c) {
  // Children go first, as the reset below clears the items that point to them.
  for (auto& item : c.items) {
    if (item.tween != nullptr) { Release(*item.tween); }
  }
  // Raised here as well as in Create, so handles stop matching as soon as the core is free.
  uint32_t generation = c.generation + 1;
  c = TweenCore{};
  c.generation = generation;
  _free.push_back(&c);
}

void TweenManager::Compact() {
  _needsCompact = false;
  size_t w = 0;
  for (size_t r = 0; r < _active.size(); ++r) {
    TweenCore* c = _active[r];
    if (c->parent != nullptr) {
      // Nested while the list was being stepped: its sequence owns it now.
      continue;
    }
    if (c->killed) {
      Release(*c);
    } else {
      // The write index never passes the read index, so survivors move down in place and keep
      // their stepping order.
      _active[w++] = c;
    }
  }
  _active.resize(w);
}

void TweenManager::Nest(TweenCore* sequence, TweenCore* child, double at) {
  if (sequence == nullptr || child == nullptr || child == sequence || child->parent != nullptr || child->killed) {
    return;
  }
  auto it = std::find(_active.begin(), _active.end(), child);
  if (it == _active.end()) { return; }
  if (_stepDepth == 0) {
    _active.erase(it);
  } else {
    // Erasing now would shift the list being stepped; Compact drops it after the step.
    _needsCompact = true;
  }
  child->parent = sequence;
  sequence->items.push_back(TweenCore::Item{child, {}, at, false});
  // The child's span is read once: at 0.3 with a delay of 0.1 and two loops of 0.5 it ends at 1.4.
  // Delay and loops set on the child afterwards don't lengthen the sequence.
  sequence->duration = std::max(sequence->duration, at + child->FullSpan());
}

void TweenManager::AddCallback(TweenCore* sequence, std::function<void()> callback, double at) {
  if (sequence == nullptr) { return; }
  sequence->items.push_back(TweenCore::Item{nullptr, std::move(callback), at, false});
  // A callback beyond the last tween extends the timeline, as time is clamped to the duration and
  // would not reach it otherwise.
  sequence->duration = std::max(sequence->duration, at);
}

}  // namespace Engine
