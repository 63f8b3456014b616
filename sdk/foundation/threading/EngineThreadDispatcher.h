#pragma once

// The main-thread dispatcher. Posting from another thread costs one lock and one append; the
// action runs during the first per-frame drain that begins after the append (one posted during a
// drain waits for the next frame). Posting from the main thread runs the action at once, nested
// in the caller. Each frame runs the drained actions in posting order, discarding what each
// throws, then beats the one shared heartbeat, also when nothing was posted.
//
// The component lives on a hidden engine object that survives scene loads, so the drain and the
// heartbeat go on through scene changes. Construct and dispose on the main thread.

#include <chrono>
#include <memory>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "sdk/foundation/threading/EngineThreadDispatcherScript.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Threading {

class EngineThreadDispatcher final : public ThreadDispatcherBase {
 public:
  static constexpr const char* ObjectName = "Engine Thread Dispatcher";

  EngineThreadDispatcher();
  ~EngineThreadDispatcher() override;

  void Invoke(Action action) override;
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override;
  std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action) override;
  // Always the same heartbeat: every consumer shares the one beat per frame.
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;
  void Dispose(bool disposing) override;
  using ThreadDispatcherBase::Dispose;

  // None once the engine has destroyed the component.
  EngineThreadDispatcherScript* Script() const { return _script.Get(); }
  Engine::GameObject* EngineObject() const { return _engineObject.Get(); }
  const std::shared_ptr<ManualHeartBeat>& HeartBeat() const { return _heartBeat; }

 private:
  std::shared_ptr<ManualHeartBeat> _heartBeat;
  std::shared_ptr<EngineDispatchQueue> _queue;
  Engine::Handle<EngineThreadDispatcherScript> _script;
  Engine::Handle<Engine::GameObject> _engineObject;
};

}  // namespace Qavix::Core::Threading
