#pragma once

// The object registry and lifecycle core behind GameObject, Component, SceneManager and Time. One Runtime
// belongs to each Application; there is no other global object state. Game code does not use this class.

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/FrameClock.h"
#include "engine/runtime/FrameScheduler.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Component;

class Runtime {
 public:
  static Runtime& Current();

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  FrameClock& Clock() { return _clock; }
  FrameScheduler& Scheduler() { return _scheduler; }

  // Scenes.
  Scene* ActiveScene() const { return _active.get(); }
  Scene* KeptScene() const { return _kept.get(); }
  Scene* SceneForNewObjects() const { return _building ? _building : _active.get(); }
  void RegisterBuilder(std::string name, SceneManager::Builder builder);
  bool HasBuilder(std::string_view name) const;
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  bool LoadSceneNow(std::string_view name);
  void SetLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }
  int AddSceneLoadedListener(std::function<void(Scene&)> listener);
  void RemoveSceneLoadedListener(int id);
  // How many scenes have been activated so far.
  uint64_t SceneActivations() const { return _activations; }
  // Visits active scene roots, then the kept ones.
  void ForEachRoot(const std::function<bool(GameObject*)>& visit) const;

  // Frame stages, in the order Application calls them.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunSceneLoads();
  void RunDestroys();

  // Components waiting to start, a scene loading or objects waiting to be destroyed: the next frame is due.
  bool HasFrameWork() const {
    return !_startQueue.empty() || _pendingLoad != nullptr || !_destroyObjects.empty() || !_destroyComponents.empty();
  }

  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  // Disables and destroys every object (quit, teardown).
  void DestroyAll();

  // Hooks for GameObject and Component.
  void ComponentAdded(Component* c);
  // Objects whose active-in-hierarchy flag just turned on / off, in pre-order.
  void ObjectsActivated(const std::vector<GameObject*>& objects);
  void ObjectsDeactivated(const std::vector<GameObject*>& objects);
  void MoveToKept(GameObject* root);
  void ComponentEnabledChanged(Component* c);
  void MarkForDestroy(GameObject* o);
  void MarkForDestroy(Component* c);
  void DestroyNow(GameObject* o);
  void DestroyNow(Component* c);
  bool IsLive(const GameObject* o) const;

  // The component's type name as written in the source, for messages.
  static std::string TypeName(const Component& c);
  // Calls fn, reporting any exception to Debug with `what` naming the callback.
  static void Guard(Component* c, const char* what, const std::function<void()>& fn);
  template <class F>
  static void GuardCall(Component* c, const char* what, F&& fn);

 private:
  void Wake(Component* c);
  void CallEnable(Component* c);
  void CallDisable(Component* c);
  void ActivateScene(std::unique_ptr<Scene> scene);
  std::unique_ptr<Scene> Build(const std::string& name);
  void CollectAwoken(std::vector<Component*>& out) const;
  static void ReportException(Component* c, const char* what);

  FrameClock _clock;
  FrameScheduler _scheduler{_clock};
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _kept;
  Scene* _building = nullptr;
  std::unique_ptr<Scene> _pendingScene;
  std::shared_ptr<AsyncOperation> _pendingLoad;
  uint64_t _activations = 0;
  int _loadFrames = 3;
  std::map<std::string, SceneManager::Builder, std::less<>> _builders;
  std::vector<std::pair<int, std::function<void(Scene&)>>> _sceneLoadedListeners;
  int _nextListenerId = 1;

  std::vector<Component*> _updateList;
  bool _updateListHoles = false;
  std::vector<Handle<Component>> _startQueue;
  std::vector<Handle<GameObject>> _destroyObjects;
  std::vector<Handle<Component>> _destroyComponents;
  int _updateDepth = 0;
};

template <class F>
void Runtime::GuardCall(Component* c, const char* what, F&& fn) {
  try {
    fn();
  } catch (...) { ReportException(c, what); }
}

}  // namespace Engine
