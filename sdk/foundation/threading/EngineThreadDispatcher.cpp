/*
 * Creates a hidden engine object whose component does the work, and forwards to it. Posts go
 * through the queue, which this object co-owns, so they need no live component. Timers do need one
 * and come back null without it.
 */
#include "sdk/foundation/threading/EngineThreadDispatcher.h"

#include "engine/runtime/HideFlags.h"

namespace Qavix::Core::Threading {

EngineThreadDispatcher::EngineThreadDispatcher() : _heartBeat(std::make_shared<ManualHeartBeat>()) {
  auto* object = Engine::GameObject::Create(ObjectName);
  Engine::GameObject::DontDestroyOnLoad(object);
  object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  auto* script = object->AddComponent<EngineThreadDispatcherScript>();
  script->SetHeartBeat(_heartBeat);
  _queue = script->Queue();
  _script = script;
  _engineObject = object;
  // Marks the constructing thread as the one where posts run at once instead of queuing.
  EngineThreadDispatcherScript::SetIsEngineThread(true);
}

EngineThreadDispatcher::~EngineThreadDispatcher() {
  Dispose(true);
}

void EngineThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  _queue->Invoke(std::move(action));
}

std::shared_ptr<ITimer> EngineThreadDispatcher::StartTimer(float delaySeconds, Action action) {
  return StartTimer(SecondsToDuration(delaySeconds), std::move(action));
}

std::shared_ptr<ITimer> EngineThreadDispatcher::StartTimer(std::chrono::nanoseconds delay, Action action) {
  if (!CheckNotDisposed()) return nullptr;
  auto* script = _script.Get();
  if (script == nullptr) return nullptr;
  return script->StartTimer(delay, std::move(action));
}

std::shared_ptr<IHeartBeat> EngineThreadDispatcher::GenerateHeartBeat() {
  if (!CheckNotDisposed()) return nullptr;
  return _heartBeat;
}

void EngineThreadDispatcher::Dispose(bool disposing) {
  if (_disposed.exchange(true)) return;
  if (!disposing) return;
  // Pending timers are routines of this component, so they end here without firing.
  if (auto* script = _script.Get()) script->StopAllRoutines();
  if (auto* object = _engineObject.Get()) Engine::GameObject::DestroyImmediate(object);
}

// Delay's dispatcher of last resort, made on the thread that first needs it, kept for the process.
ThreadDispatcherBase* CreateDelayFallbackDispatcher() {
  // Concurrent first callers still get one instance. It is never deleted, so no destructor reaches
  // into the engine at process exit.
  static EngineThreadDispatcher* dispatcher = new EngineThreadDispatcher();
  return dispatcher;
}

}  // namespace Qavix::Core::Threading
