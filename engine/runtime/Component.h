#pragma once

// The base of everything attached to a GameObject.
//
// Lifecycle, as the host calls it (all on the main thread; nothing a callback throws leaves the host, it is
// reported to Debug as an exception and the frame goes on):
//   Awake        once, when the component first lives in an active object of a live scene. Components built
//                into a scene are awoken when the scene is activated, all of them in the order they were added,
//                before any Start.
//   OnEnable     after Awake, and whenever it becomes enabled and active in the hierarchy again.
//   OnApplicationPause(false)
//                once for the components of each scene activation, after all its Awake/OnEnable calls and
//                before the Start steps ("not paused" at launch). Later, on every pause (true) and resume (false).
//   Start        once, at the beginning of the first frame in which the component is enabled and active.
//   Update       every frame, in the order the components were enabled.
//   LateUpdate   every frame, after all Updates, routines, repeating calls and tweens of the frame.
//   OnDisable    when disabled or its object leaves the active hierarchy (also before OnDestroy).
//   OnDestroy    once, when destroyed (at the end of the frame for Destroy, at once for DestroyImmediate),
//                only for components that were awoken.
//   OnApplicationFocus(bool), OnApplicationQuit
//                to the awoken components of active objects.
//
// Routines started here stop when stopped, when the object leaves the active hierarchy or when the component
// is destroyed; disabling the component alone does not stop them. Repeating calls (Invoke...) run until
// cancelled or until the component is destroyed.
//
// References: a component declares every reference it holds once, in DescribeReferences (References.h),
// each as required (the scene must set it) or optional. The declaration serves the copy below and the scene
// audit (ReferenceAudit.h) that names every required reference left unset.
//
// Copying: Instantiate copies a component with its copy constructor; the base part copies only `enabled`.
// Then RemapReferences points references into the template's hierarchy at the copy: by default it walks
// DescribeReferences. Override it only for a reference the declaration cannot reach, calling the base first.
//
// Harness dump and taps: a component that has an on-screen area, a text or an interactable state overrides
// ScreenRect / DumpText / DumpInteractable; the object's first component that answers is used.

#include "engine/math/Rect.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class Runtime;
class References;

class Component {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* GetGameObject() const { return _gameObject; }
  Transform* GetTransform() const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, awoken and in the active hierarchy.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines. Starting one on an object outside the active hierarchy reports an error and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Repeating calls by name. `name` identifies the call for CancelInvoke/IsInvoking.
  void Invoke(std::string name, float delaySeconds, std::function<void()> action);
  // `wakesWindow`, asked after every frame: whether a window that waits between frames wakes for the next
  // call (as for WaitForSeconds); a call that would find nothing to do says no, and runs with the next frame.
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> action,
                       std::function<bool()> wakesWindow = {});
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  const std::shared_ptr<LifeToken>& Life() const { return _life; }
  bool IsDestroyed() const { return !_life->alive; }
  bool IsAwake() const { return _awoken; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A type without its own Update or LateUpdate reaches these once; the frame loop then leaves the
  // object out of that stage (most objects have neither, and an idle frame is mostly these calls).
  // An override therefore never calls them.
  virtual void Update() { _noUpdate = true; }
  virtual void LateUpdate() { _noLateUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void DescribeReferences(References& /*refs*/) {}
  virtual void RemapReferences(const ObjectRemap& map);

  // Screen pixels, bottom-left origin.
  virtual std::optional<Rect> ScreenRect() const { return std::nullopt; }
  virtual std::optional<std::string> DumpText() const { return std::nullopt; }
  virtual std::optional<bool> DumpInteractable() const { return std::nullopt; }

 private:
  friend class GameObject;
  friend class Runtime;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
  bool _destroyPending = false;
  bool _noUpdate = false;
  bool _noLateUpdate = false;
  int _updateSlot = -1;
  Cloner _cloner = nullptr;
  std::shared_ptr<LifeToken> _life;
};

}  // namespace Engine

// The templates above are defined at the end of GameObject.h, where GameObject is complete.
#include "engine/runtime/GameObject.h"
