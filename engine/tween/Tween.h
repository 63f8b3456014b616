#pragma once

// Handles to tweens. A handle stays safe after its tween ended: a killed or recycled tween makes every call
// a no-op and IsActive() false. Settings are made right after creation, before the tween's first step
// (tweens are stepped once per frame, after the updates and routines, see Application).
//
//     Tweens::LocalMoveY(*transform, 2.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//
// Semantics:
//   - start values are read when the tween starts, i.e. on its first step past the delay;
//   - a zero-duration tween completes (with OnComplete) on its first step;
//   - loops: count, or -1 for ever; Restart jumps back, Yoyo plays back;
//   - Kill(false): stops where it is, OnKill only; Kill(true) and Complete(): jump to the end, OnComplete,
//     then OnKill; a finished tween is killed (OnKill) unless SetAutoKill(false);
//   - SetUpdate(true) ignores the time scale;
//   - a tween made for a component's value dies silently with that component's object.
// Tweens inside a sequence are driven by the sequence; control calls on them are ignored.

#include "engine/runtime/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <functional>

namespace Engine {

class TweenManager;

template <class Self>
class TweenApi {
 public:
  TweenApi() = default;
  TweenApi(TweenManager* manager, TweenCore* core)
      : _manager(manager), _core(core), _generation(core ? core->generation : 0) {}

  Self& SetDelay(float seconds) {
    return Set([&](TweenCore& c) { c.delay = seconds < 0 ? 0 : seconds; });
  }
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](TweenCore& c) {
      c.loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
      c.loopType = type;
    });
  }
  Self& SetEase(Ease ease) {
    return Set([&](TweenCore& c) { c.ease = ease; });
  }
  Self& SetUpdate(bool ignoreTimeScale) {
    return Set([&](TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; });
  }
  Self& SetAutoKill(bool autoKill) {
    return Set([&](TweenCore& c) { c.autoKill = autoKill; });
  }
  Self& SetTarget(const void* target) {
    return Set([&](TweenCore& c) { c.target = target; });
  }
  Self& SetLink(const GameObject* object) {
    return Set([&](TweenCore& c) {
      c.link = object ? object->Life() : nullptr;
      c.hasLink = object != nullptr;
    });
  }
  Self& SetLink(const Component* component) {
    return Set([&](TweenCore& c) {
      c.link = component ? component->Life() : nullptr;
      c.hasLink = component != nullptr;
    });
  }
  Self& OnStart(std::function<void()> f) {
    return Set([&](TweenCore& c) { c.onStart = std::move(f); });
  }
  Self& OnUpdate(std::function<void()> f) {
    return Set([&](TweenCore& c) { c.onUpdate = std::move(f); });
  }
  Self& OnStepComplete(std::function<void()> f) {
    return Set([&](TweenCore& c) { c.onStepComplete = std::move(f); });
  }
  Self& OnComplete(std::function<void()> f) {
    return Set([&](TweenCore& c) { c.onComplete = std::move(f); });
  }
  Self& OnKill(std::function<void()> f) {
    return Set([&](TweenCore& c) { c.onKill = std::move(f); });
  }

  Self& Pause() {
    return Control([](TweenCore& c) { c.paused = true; });
  }
  Self& Play() {
    return Control([](TweenCore& c) { c.paused = false; });
  }

  bool IsActive() const { return Core() != nullptr; }
  bool IsPlaying() const {
    TweenCore* c = Core();
    return c != nullptr && !c->paused && !c->complete;
  }
  bool IsComplete() const {
    TweenCore* c = Core();
    return c != nullptr && c->complete;
  }
  float Duration(bool includeLoops = true) const {
    TweenCore* c = Core();
    if (c == nullptr) { return 0.0f; }
    return static_cast<float>(includeLoops && c->loops > 0 ? c->duration * c->loops : c->duration);
  }
  float Elapsed() const {
    TweenCore* c = Core();
    return c ? static_cast<float>(c->elapsed) : 0.0f;
  }
  float Delay() const {
    TweenCore* c = Core();
    return c ? static_cast<float>(c->delay) : 0.0f;
  }

  void Kill(bool complete = false);
  void Complete();

  TweenCore* Core() const {
    return (_core != nullptr && _core->inUse && !_core->killed && _core->generation == _generation) ? _core : nullptr;
  }
  TweenManager* Manager() const { return _manager; }

 protected:
  template <class F>
  Self& Set(F&& f) {
    if (TweenCore* c = Core()) { f(*c); }
    return static_cast<Self&>(*this);
  }
  template <class F>
  Self& Control(F&& f) {
    if (TweenCore* c = Core(); c != nullptr && c->parent == nullptr) { f(*c); }
    return static_cast<Self&>(*this);
  }

  TweenManager* _manager = nullptr;
  TweenCore* _core = nullptr;
  uint32_t _generation = 0;
};

class Tween : public TweenApi<Tween> {
 public:
  using TweenApi<Tween>::TweenApi;
};

}  // namespace Engine

#include "engine/tween/TweenManager.h"

namespace Engine {

template <class Self>
void TweenApi<Self>::Kill(bool complete) {
  if (TweenCore* c = Core(); c != nullptr && c->parent == nullptr) { _manager->Kill(c, complete); }
}

template <class Self>
void TweenApi<Self>::Complete() {
  if (TweenCore* c = Core(); c != nullptr && c->parent == nullptr) { _manager->Kill(c, true); }
}

}  // namespace Engine
