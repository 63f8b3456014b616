/*
 * Connects attached code with its GameObject and the frame scheduler. Routines and timed calls are
 * handed over with `this` as owner, the key by which the scheduler finds them again to stop or
 * cancel them. The shared LifeToken can outlive the component, so its holders can still ask
 * whether the component is alive. Without a GameObject the accessors give null, an empty string or
 * false.
 */
#include "engine/runtime/Component.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Component::Component() : _life(std::make_shared<LifeToken>()) {}

// A copy needs its own token; with a shared one, destroying either would mark both as destroyed.
// It starts unattached and not awoken.
Component::Component(const Component& other) : _enabled(other._enabled), _life(std::make_shared<LifeToken>()) {}

Component::~Component() {
  _life->alive = false;
}

Transform* Component::GetTransform() const {
  return _gameObject ? _gameObject->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const std::string none;
  return _gameObject ? _gameObject->Name() : none;
}

const std::string& Component::Tag() const {
  static const std::string none;
  return _gameObject ? _gameObject->Tag() : none;
}

bool Component::CompareTag(std::string_view tag) const {
  return _gameObject && _gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) { return; }
  _enabled = enabled;
  if (_gameObject != nullptr && !IsDestroyed()) { Runtime::Current().ComponentEnabledChanged(this); }
}

void Component::RemapReferences(const ObjectRemap& map) {
  References refs(map);
  DescribeReferences(refs);
}

bool Component::IsActiveAndEnabled() const {
  return _enabledCalled;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_gameObject == nullptr || IsDestroyed() || !_gameObject->ActiveInHierarchy()) {
    Debug::LogError("routine not started: object \"" + Name() + "\" is not active");
    return {};
  }
  return Runtime::Current().Scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  Runtime::Current().Scheduler().Stop(this, handle);
}

void Component::StopAllRoutines() {
  Runtime::Current().Scheduler().StopAll(this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
  if (IsDestroyed()) { return; }
  // The -1 makes it a single call: the scheduler repeats only entries whose repeat is above 0.
  Runtime::Current().Scheduler().Invoke(this, std::move(name), delaySeconds, -1.0, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> action,
                                std::function<bool()> wakesWindow) {
  if (IsDestroyed()) { return; }
  if (repeatSeconds <= 0.0f) {
    Debug::LogError("InvokeRepeating \"" + name + "\": the repeat time must be above 0");
    return;
  }
  Runtime::Current().Scheduler().Invoke(this, std::move(name), delaySeconds, repeatSeconds, std::move(action),
                                        std::move(wakesWindow));
}

void Component::CancelInvoke(std::string_view name) {
  // To the scheduler an empty name means every call of this owner, so it is stopped here; the
  // overload without a name passes it on purpose.
  if (!name.empty()) { Runtime::Current().Scheduler().CancelInvoke(this, name); }
}

void Component::CancelInvoke() {
  Runtime::Current().Scheduler().CancelInvoke(this, {});
}

bool Component::IsInvoking(std::string_view name) const {
  return !name.empty() && Runtime::Current().Scheduler().IsInvoking(this, name);
}

bool Component::IsInvoking() const {
  return Runtime::Current().Scheduler().IsInvoking(this, {});
}

}  // namespace Engine
