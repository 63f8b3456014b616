/*
 * Builds tweens in steps: ask the current Application's manager for a core, give the core a
 * duration and a driver, and return a handle that pairs manager and core. The driver holds the
 * values: Startup reads the start, and Apply writes the mix for a given progress, so Startup has
 * to run first or the mix begins from a default value. The Transform calls wrap a getter and
 * setter around a bare pointer and then record the transform as target and link. Rotations have a
 * driver of their own because angles wrap round.
 */
#include "engine/tween/Tweens.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Application.h"

#include <cmath>

namespace Engine {

namespace {

// Declared without a body, so a value type that has no specialisation below fails to build instead
// of being mixed wrongly.
template <class V>
V Mix(const V& a, const V& b, float t);

template <>
float Mix(const float& a, const float& b, float t) {
  // t is not clamped, so an ease that overshoots carries the value past its end: from 0 to 10 at t
  // = 1.1 gives 11.
  return a + (b - a) * t;
}
template <>
int Mix(const int& a, const int& b, float t) {
  // Works in double so that b - a cannot overflow int and large ints keep their exact value.
  // lround rounds halves away from zero: 0 to 5 at t = 0.5 is 2.5 and gives 3.
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
template <>
Vector2 Mix(const Vector2& a, const Vector2& b, float t) {
  return Vector2::LerpUnclamped(a, b, t);
}
template <>
Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
  return Vector3::LerpUnclamped(a, b, t);
}
template <>
Color Mix(const Color& a, const Color& b, float t) {
  return Color::LerpUnclamped(a, b, t);
}

// Drives any value that has a Mix through a getter and setter pair. The end is fixed at
// construction, but the start is read in Startup, so a change made to the value between creation
// and startup is respected.
template <class V>
class ValueDriver : public ITweenDriver {
 public:
  ValueDriver(std::function<V()> get, std::function<void(V)> set, V end)
      : _get(std::move(get)), _set(std::move(set)), _end(end) {}
  // Without a getter the tween starts from V{}, for example 0 for a float; calling an empty
  // std::function would throw.
  void Startup() override { _start = _get ? _get() : V{}; }
  void Apply(float e) override {
    if (_set) { _set(Mix(_start, _end, e)); }
  }

 protected:
  std::function<V()> _get;
  std::function<void(V)> _set;
  V _start{};
  V _end{};
};

// Rotation by angles: Fast takes the short way round on each axis, FastBeyond360 turns the full difference.
class EulerDriver : public ITweenDriver {
 public:
  // Keeps the bare pointer and does not own the transform, so the tween must not be applied after
  // the transform is gone; the link set by ForTransform ties the two together.
  EulerDriver(Transform* t, Vector3 end, bool local, bool beyond360)
      : _t(t), _end(end), _local(local), _beyond(beyond360) {}
  void Startup() override {
    _start = _local ? _t->LocalEulerAngles() : _t->EulerAngles();
    // _end stays as the caller gave it and _to is worked out afresh from it, so a repeated Startup
    // from another start angle still finds the right way round.
    _to = _end;
    if (!_beyond) {
      // From 350 to 10 the delta is +20, so _to becomes 370 and the turn passes through 360. With
      // _beyond set, _to stays 10 and the angle runs back through 340 degrees.
      _to = {_start.x + Mathf::DeltaAngle(_start.x, _end.x), _start.y + Mathf::DeltaAngle(_start.y, _end.y),
             _start.z + Mathf::DeltaAngle(_start.z, _end.z)};
    }
  }
  void Apply(float e) override {
    // Mixes the three angles separately rather than the quaternions; a quaternion cannot tell 720
    // degrees from 0, so full turns would be lost.
    Vector3 v = Vector3::LerpUnclamped(_start, _to, e);
    if (_local) {
      _t->SetLocalEulerAngles(v);
    } else {
      _t->SetRotation(Quaternion::Euler(v));
    }
  }

 private:
  Transform* _t;
  Vector3 _end;
  Vector3 _start{};
  Vector3 _to{};
  bool _local;
  bool _beyond;
};

// Shared by the To overloads. It sets no target and no link, so a tween from a plain To cannot be
// found by object until the caller sets a target on it.
template <class V>
Tween Make(std::function<V()> get, std::function<void(V)> set, V end, float seconds) {
  TweenManager& m = Tweens::Manager();
  TweenCore* c = m.Create(false);
  // A negative time becomes 0, so the core never gets a negative duration from here.
  c->duration = seconds < 0.0f ? 0.0 : seconds;
  c->driver = std::make_unique<ValueDriver<V>>(std::move(get), std::move(set), end);
  return Tween(&m, c);
}

// The target goes through Tweens::Address, the same function that Kill and IsTweening use, so the
// stored and the searched address agree. The link is what ends the tween along with the transform
// its lambdas point to.
Tween ForTransform(Tween tween, Transform& t) {
  tween.SetTarget(Tweens::Address(t));
  tween.SetLink(static_cast<const Component*>(&t));
  return tween;
}

}  // namespace

TweenManager& Tweens::Manager() {
  return Application::Current().Tweens();
}

void Tweens::SetCapacity(int tweens, int sequences) {
  // Clamped before the cast, because a negative int turned into size_t wraps to a huge number and
  // would ask for that much room.
  Manager().SetCapacity(static_cast<size_t>(tweens < 0 ? 0 : tweens),
                        static_cast<size_t>(sequences < 0 ? 0 : sequences));
}

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float seconds) {
  return Make<float>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<int()> g, std::function<void(int)> s, int end, float seconds) {
  return Make<int>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float seconds) {
  return Make<Vector2>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float seconds) {
  return Make<Vector3>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float seconds) {
  return Make<Color>(std::move(g), std::move(s), end, seconds);
}

// Passing true asks the manager for a sequence core. It gets no duration or driver here.
Sequence Tweens::NewSequence() {
  TweenManager& m = Manager();
  return Sequence(&m, m.Create(true));
}

Tween Tweens::Move(Transform& t, Vector3 end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, seconds), t);
}

Tween Tweens::MoveX(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->Position().x; },
                         [p](float v) {
                           // Reads the position again on each step and replaces one axis only.
                           // Tweens on X and Y can therefore run on one transform together, and
                           // movement from elsewhere on the other axes is kept.
                           Vector3 c = p->Position();
                           p->SetPosition({v, c.y, c.z});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::MoveY(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->Position().y; },
                         [p](float v) {
                           Vector3 c = p->Position();
                           p->SetPosition({c.x, v, c.z});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::MoveZ(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->Position().z; },
                         [p](float v) {
                           Vector3 c = p->Position();
                           p->SetPosition({c.x, c.y, v});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::LocalMove(Transform& t, Vector3 end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, seconds),
                      t);
}

Tween Tweens::LocalMoveX(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalPosition().x; },
                         [p](float v) {
                           Vector3 c = p->LocalPosition();
                           p->SetLocalPosition({v, c.y, c.z});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::LocalMoveY(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalPosition().y; },
                         [p](float v) {
                           Vector3 c = p->LocalPosition();
                           p->SetLocalPosition({c.x, v, c.z});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::LocalMoveZ(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalPosition().z; },
                         [p](float v) {
                           Vector3 c = p->LocalPosition();
                           p->SetLocalPosition({c.x, c.y, v});
                         },
                         end, seconds),
                      t);
}

// Gives the three axes the same end, but each starts from its own current scale: (1, 2, 4) to 2
// grows x, leaves y and shrinks z.
Tween Tweens::Scale(Transform& t, float end, float seconds) {
  return Scale(t, Vector3{end, end, end}, seconds);
}

Tween Tweens::Scale(Transform& t, Vector3 end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, seconds), t);
}

Tween Tweens::ScaleX(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalScale().x; },
                         [p](float v) {
                           Vector3 c = p->LocalScale();
                           p->SetLocalScale({v, c.y, c.z});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::ScaleY(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalScale().y; },
                         [p](float v) {
                           Vector3 c = p->LocalScale();
                           p->SetLocalScale({c.x, v, c.z});
                         },
                         end, seconds),
                      t);
}

Tween Tweens::ScaleZ(Transform& t, float end, float seconds) {
  Transform* p = &t;
  return ForTransform(To([p] { return p->LocalScale().z; },
                         [p](float v) {
                           Vector3 c = p->LocalScale();
                           p->SetLocalScale({c.x, c.y, v});
                         },
                         end, seconds),
                      t);
}

// Creates the core by hand instead of through To, since the way round must be chosen once the
// start angles are known, which a getter and setter pair cannot do.
Tween Tweens::LocalRotate(Transform& t, Vector3 endEuler, float seconds, RotateMode mode) {
  TweenManager& m = Manager();
  TweenCore* c = m.Create(false);
  c->duration = seconds < 0.0f ? 0.0 : seconds;
  c->driver = std::make_unique<EulerDriver>(&t, endEuler, true, mode == RotateMode::FastBeyond360);
  return ForTransform(Tween(&m, c), t);
}

Tween Tweens::Rotate(Transform& t, Vector3 endEuler, float seconds, RotateMode mode) {
  TweenManager& m = Manager();
  TweenCore* c = m.Create(false);
  c->duration = seconds < 0.0f ? 0.0 : seconds;
  // The false selects world angles: the driver reads EulerAngles and writes through SetRotation,
  // so a parent that turns meanwhile does not shift the path.
  c->driver = std::make_unique<EulerDriver>(&t, endEuler, false, mode == RotateMode::FastBeyond360);
  return ForTransform(Tween(&m, c), t);
}

}  // namespace Engine
