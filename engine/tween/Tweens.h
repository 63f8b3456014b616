/*
 * Gives game code static calls that make, find and stop tweens, and keeps no state itself:
 * everything goes to the manager of the current Application. The interface-based calls build a
 * getter and setter over the target's interface and hand them to To, then Bind marks the tween
 * with its target. Kill, Complete and IsTweening turn their argument into an address the same way
 * Bind does, which is why they find tweens made through a different base class of the same object.
 */
#pragma once

// Making tweens (of the current Application's TweenManager).
//
// Generic: To(getter, setter, end, seconds) for float, int (rounded), Vector2, Vector3 and Color.
// Targets: alpha (IAlphaTweenTarget), colour (IColorTweenTarget), anchored position and its axes, pivot,
// size delta (IRectTweenTarget), world and local position and single axes, local scale (uniform, vector,
// single axis) and rotation (RotateMode::FastBeyond360 turns through the full angle, e.g. 720 degrees).
// A tween made for a target is linked to the target's object and dies with it, and can be found again by
// the target: Kill(target), Complete(target), IsTweening(target).

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/IAlphaTweenTarget.h"
#include "engine/tween/IColorTweenTarget.h"
#include "engine/tween/IRectTweenTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace Engine {

// Matters when the end is a full turn or more away. From 0 to 720, Fast sees a difference of 0 and
// does not move, while FastBeyond360 makes two turns.
enum class RotateMode { Fast, FastBeyond360 };

class Tweens {
 public:
  static TweenManager& Manager();

  // The type of end picks the overload when lambdas are passed, since a lambda returning float
  // fits both the float and the int form. An end of 5.0f gives a smooth float tween; an end of 5
  // selects the int one and the setter receives rounded values.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds);
  static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float seconds);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float seconds);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float seconds);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float seconds);
  static Sequence NewSequence();

  // The lambdas hold a pointer to the interface part of the target, not a copy, so the target has
  // to outlive the tween. Bind gets the target in its full type T, from which it works out the
  // address and the link.
  template <class T>
  requires std::derived_from<T, IAlphaTweenTarget>
  static Tween Fade(T& target, float end, float seconds) {
    IAlphaTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenAlpha(); }, [t](float v) { t->SetTweenAlpha(v); }, end, seconds), target);
  }
  template <class T>
  requires std::derived_from<T, IColorTweenTarget>
  static Tween ColorTo(T& target, Color end, float seconds) {
    IColorTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenColor(); }, [t](Color v) { t->SetTweenColor(v); }, end, seconds), target);
  }
  template <class T>
  requires std::derived_from<T, IRectTweenTarget>
  static Tween AnchorPos(T& target, Vector2 end, float seconds) {
    IRectTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenAnchoredPosition(); }, [t](Vector2 v) { t->SetTweenAnchoredPosition(v); }, end,
                   seconds),
                target);
  }
  template <class T>
  requires std::derived_from<T, IRectTweenTarget>
  static Tween AnchorPosX(T& target, float end, float seconds) {
    IRectTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenAnchoredPosition().x; },
                   [t](float v) {
                     // Takes y afresh from the target on each step, so an AnchorPosY tween or a
                     // layout change running at the same time is not overwritten with an old
                     // value.
                     t->SetTweenAnchoredPosition({v, t->TweenAnchoredPosition().y});
                   },
                   end, seconds),
                target);
  }
  template <class T>
  requires std::derived_from<T, IRectTweenTarget>
  static Tween AnchorPosY(T& target, float end, float seconds) {
    IRectTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenAnchoredPosition().y; },
                   [t](float v) {
                     // The mirror case of AnchorPosX: x is read at the moment of writing and
                     // passed back unchanged.
                     t->SetTweenAnchoredPosition({t->TweenAnchoredPosition().x, v});
                   },
                   end, seconds),
                target);
  }
  template <class T>
  requires std::derived_from<T, IRectTweenTarget>
  static Tween PivotTo(T& target, Vector2 end, float seconds) {
    IRectTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenPivot(); }, [t](Vector2 v) { t->SetTweenPivot(v); }, end, seconds), target);
  }
  template <class T>
  requires std::derived_from<T, IRectTweenTarget>
  static Tween SizeDeltaTo(T& target, Vector2 end, float seconds) {
    IRectTweenTarget* t = &target;
    return Bind(To([t] { return t->TweenSizeDelta(); }, [t](Vector2 v) { t->SetTweenSizeDelta(v); }, end, seconds),
                target);
  }

  static Tween Move(Transform& target, Vector3 end, float seconds);
  static Tween MoveX(Transform& target, float end, float seconds);
  static Tween MoveY(Transform& target, float end, float seconds);
  static Tween MoveZ(Transform& target, float end, float seconds);
  static Tween LocalMove(Transform& target, Vector3 end, float seconds);
  static Tween LocalMoveX(Transform& target, float end, float seconds);
  static Tween LocalMoveY(Transform& target, float end, float seconds);
  static Tween LocalMoveZ(Transform& target, float end, float seconds);
  static Tween Scale(Transform& target, float end, float seconds);
  static Tween Scale(Transform& target, Vector3 end, float seconds);
  static Tween ScaleX(Transform& target, float end, float seconds);
  static Tween ScaleY(Transform& target, float end, float seconds);
  static Tween ScaleZ(Transform& target, float end, float seconds);
  static Tween LocalRotate(Transform& target, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform& target, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);

  // Pass the object itself, not a pointer to it. With a pointer, T is the pointer type and Address
  // returns where the pointer variable lives, which matches no tween made for the object.
  template <class T>
  static int Kill(const T& target, bool complete = false) {
    return Manager().KillTarget(Address(target), complete);
  }
  // Has the same effect as Kill(target, true), because CompleteTarget forwards to KillTarget with
  // complete set.
  template <class T>
  static int Complete(const T& target) {
    return Manager().CompleteTarget(Address(target));
  }
  template <class T>
  static bool IsTweening(const T& target) {
    return Manager().IsTweening(Address(target));
  }
  static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
  static int ActiveCount() { return Manager().ActiveCount(); }
  // Room reserved up front (the game asks for 300 tweens and 250 sequences).
  static void SetCapacity(int tweens, int sequences);

  // The identity a target is known by: the address of the whole object.
  template <class T>
  static const void* Address(const T& target) {
    if constexpr (std::is_polymorphic_v<T>) {
      // dynamic_cast to void yields the start of the most derived object. If an object at 0x1000
      // has its IAlphaTweenTarget part at 0x1010, a reference to either part gives 0x1000. The
      // cast needs a polymorphic type, hence the plain address in the other branch.
      return dynamic_cast<const void*>(&target);
    } else {
      return &target;
    }
  }

 private:
  // Marks a fresh tween with its target and, where possible, its link. The tween is taken by value
  // and the same handle is returned for chaining.
  template <class T>
  static Tween Bind(Tween tween, T& target) {
    tween.SetTarget(Address(target));
    if constexpr (std::is_polymorphic_v<T>) {
      // Finds the Component at run time, even when T is an interface unrelated to Component. A
      // target that is no Component gets no link, so its owner must kill the tween before the
      // target goes away.
      if (auto* c = dynamic_cast<Component*>(&target)) { tween.SetLink(static_cast<const Component*>(c)); }
    }
    return tween;
  }
};

}  // namespace Engine
