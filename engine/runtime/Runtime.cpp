/*
 * Runs the life of components and scenes: waking, enabling, starting, updating, destroying and
 * loading. Components added to a scene that is not live wait in its pending list until
 * ActivateScene wakes them; in a live scene they wake at once if their object is active. Enabling
 * gives a component a slot in the update list and queues its start, and RunStarts must have
 * started it before the update stages call it. Callbacks may destroy, add or disable anything, so
 * the loops here hold handles or life tokens, or walk by index, and look again after each call.
 */
#include "engine/runtime/Runtime.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace Engine {

Runtime& Runtime::Current() {
  return Application::Current().GetRuntime();
}

Runtime::Runtime() : _active(std::make_unique<Scene>("Untitled")), _kept(std::make_unique<Scene>("DontDestroyOnLoad")) {
  // Both initial scenes are live from the start, so components added to them skip the pending
  // list.
  _active->_live = true;
  _kept->_live = true;
}

Runtime::~Runtime() {
  DestroyAll();
}

void Runtime::ReportException(Component* c, const char* what) {
  std::string context = what;
  if (c != nullptr && c->GetGameObject() != nullptr) {
    context += " of " + TypeName(*c) + " on \"" + c->GetGameObject()->Path() + "\"";
  }
  // Reads the exception being handled, so this must be called from inside a catch block.
  Debug::LogException(std::current_exception(), context);
}

std::string Runtime::TypeName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && readable != nullptr) ? readable : mangled;
  // The demangler allocates its result with malloc, so it is released with free; on failure the
  // pointer is null, which free accepts.
  std::free(readable);
  return name;
}

void Runtime::Guard(Component* c, const char* what, const std::function<void()>& fn) {
  GuardCall(c, what, fn);
}

bool Runtime::IsLive(const GameObject* o) const {
  return o != nullptr && o->_scene != nullptr && o->_scene->_live;
}

// --- lifecycle -------------------------------------------------------------------------------------------

void Runtime::Wake(Component* c) {
  if (c->_awoken || c->IsDestroyed()) { return; }
  // Set before the call, so an Awake that activates its own object again does not run a second
  // time.
  c->_awoken = true;
  GuardCall(c, "Awake", [c] { c->Awake(); });
}

void Runtime::CallEnable(Component* c) {
  if (c->_enabledCalled || !c->_enabled || !c->_awoken || c->IsDestroyed() || c->_destroyPending) { return; }
  GameObject* o = c->_gameObject;
  if (o == nullptr || !o->_activeInHierarchy || o->_dying) { return; }
  // Set before OnEnable runs, so a component that disables itself in there passes the check in
  // CallDisable and gets its OnDisable.
  c->_enabledCalled = true;
  c->_updateSlot = static_cast<int>(_updateList.size());
  _updateList.push_back(c);
  // The start is queued once: disabling and enabling again before RunStarts adds no second entry.
  if (!c->_started && !c->_startQueued) {
    c->_startQueued = true;
    _startQueue.emplace_back(c);
  }
  GuardCall(c, "OnEnable", [c] { c->OnEnable(); });
}

void Runtime::CallDisable(Component* c) {
  if (!c->_enabledCalled) { return; }
  c->_enabledCalled = false;
  if (c->_updateSlot >= 0 && c->_updateSlot < static_cast<int>(_updateList.size()) &&
      _updateList[static_cast<size_t>(c->_updateSlot)] == c) {
    // The slot becomes a hole instead of being erased, because an update stage may be walking the
    // list by index and other components remember their own slots. RunLateUpdates closes the holes
    // later.
    _updateList[static_cast<size_t>(c->_updateSlot)] = nullptr;
    _updateListHoles = true;
  }
  c->_updateSlot = -1;
  GuardCall(c, "OnDisable", [c] { c->OnDisable(); });
}

void Runtime::ComponentAdded(Component* c) {
  GameObject* o = c->_gameObject;
  if (!IsLive(o)) {
    o->_scene->_pendingAwake.emplace_back(c);
    return;
  }
  if (!o->_activeInHierarchy) { return; }
  // The copied token outlives the component, so it can still be asked after an Awake that
  // destroyed its own component.
  auto life = c->_life;
  Wake(c);
  if (life->alive) { CallEnable(c); }
}

void Runtime::ComponentEnabledChanged(Component* c) {
  if (!IsLive(c->_gameObject)) { return; }
  if (c->_enabled) {
    CallEnable(c);
  } else {
    // Routines are left alone here; deactivating the whole object, in ObjectsDeactivated, is what
    // stops them.
    CallDisable(c);
  }
}

void Runtime::ObjectsActivated(const std::vector<GameObject*>& objects) {
  std::vector<Handle<GameObject>> handles(objects.begin(), objects.end());
  for (auto& h : handles) {
    GameObject* o = h.Get();
    // A callback of an earlier object in the list may have destroyed this one or switched it off
    // again.
    if (o == nullptr || !IsLive(o) || !o->_activeInHierarchy) { continue; }
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      auto life = c->_life;
      Wake(c);
      if (life->alive && h.Get() != nullptr) { CallEnable(c); }
      if (h.Get() == nullptr) { break; }
    }
  }
}

void Runtime::ObjectsDeactivated(const std::vector<GameObject*>& objects) {
  std::vector<Handle<GameObject>> handles(objects.begin(), objects.end());
  for (auto& h : handles) {
    GameObject* o = h.Get();
    if (o == nullptr) { continue; }
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      // Routines stop before OnDisable runs, and also for components that were not enabled, for
      // which CallDisable returns at once.
      _scheduler.StopAll(c);
      CallDisable(c);
      if (h.Get() == nullptr) { break; }
    }
  }
}

void Runtime::MoveToKept(GameObject* root) {
  if (root->_scene == _kept.get()) { return; }
  auto owned = root->DetachSelf();
  if (!owned) { return; }
  bool wasLive = IsLive(root);
  root->SetSceneRecursive(_kept.get());
  _kept->_roots.push_back(std::move(owned));
  if (!wasLive) {
    // Built into a scene that is not live yet: it wakes now, with the objects kept across loads.
    std::vector<GameObject*> subtree;
    // The subtree includes inactive objects, which are dropped before waking; they wake when they
    // are activated later.
    root->CollectSubtree(subtree);
    std::erase_if(subtree, [](GameObject* o) { return !o->_activeInHierarchy; });
    ObjectsActivated(subtree);
  }
}

// --- destruction -----------------------------------------------------------------------------------------

void Runtime::MarkForDestroy(GameObject* o) {
  // Marking twice queues once. DestroyNow does not test _destroyPending for this reason: a marked
  // object must still get through.
  if (o->_destroyPending || o->_dying) { return; }
  o->_destroyPending = true;
  _destroyObjects.emplace_back(o);
}

void Runtime::MarkForDestroy(Component* c) {
  if (c->_destroyPending) { return; }
  c->_destroyPending = true;
  _destroyComponents.emplace_back(c);
}

void Runtime::DestroyNow(Component* c) {
  if (c->IsDestroyed()) { return; }
  GameObject* o = c->_gameObject;
  // From here on CallEnable refuses this component, so its own callbacks cannot enable it again.
  c->_destroyPending = true;
  auto life = c->_life;
  _scheduler.ForgetOwner(c);
  CallDisable(c);
  if (c->_awoken && life->alive) {
    GuardCall(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  // OnDisable or OnDestroy may have destroyed the component through a nested call; then c dangles
  // and only the copied token may be read.
  if (!life->alive) { return; }
  // Repeated because the callbacks above ran after the first call and may have used the scheduler.
  _scheduler.ForgetOwner(c);
  life->alive = false;
  if (c->_updateSlot >= 0 && c->_updateSlot < static_cast<int>(_updateList.size()) &&
      _updateList[static_cast<size_t>(c->_updateSlot)] == c) {
    _updateList[static_cast<size_t>(c->_updateSlot)] = nullptr;
    _updateListHoles = true;
  }
  if (o != nullptr) {
    auto& list = o->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
      // Ownership moves out before the erase, so the destructor runs at the end of this block,
      // when the list no longer contains the component.
      std::unique_ptr<Component> owned = std::move(*it);
      list.erase(it);
    }
  }
}

void Runtime::DestroyNow(GameObject* o) {
  if (o->_dying || o->IsDestroyed()) { return; }
  std::vector<GameObject*> subtree;
  o->CollectSubtree(subtree);
  // The whole subtree is marked before any callback runs, so nothing in it can be enabled again
  // and a nested DestroyNow on one of its objects returns at once.
  for (GameObject* s : subtree) {
    s->_dying = true;
    s->_destroyPending = true;
  }
  // Disable first (the whole subtree), then OnDestroy, parents before children.
  for (GameObject* s : subtree) {
    // Walked by index with the size read afresh, since a callback may add or remove components and
    // so invalidate iterators.
    for (size_t i = 0; i < s->_components.size(); ++i) {
      Component* c = s->_components[i].get();
      _scheduler.ForgetOwner(c);
      CallDisable(c);
    }
  }
  for (GameObject* s : subtree) {
    for (size_t i = 0; i < s->_components.size(); ++i) {
      Component* c = s->_components[i].get();
      if (c->_awoken && c->_life->alive) {
        GuardCall(c, "OnDestroy", [c] { c->OnDestroy(); });
      }
    }
  }
  // All tokens are cleared before any memory is freed, so handles between objects of the subtree
  // already answer nullptr while destructors run.
  for (GameObject* s : subtree) {
    for (auto& c : s->_components) {
      _scheduler.ForgetOwner(c.get());
      c->_life->alive = false;
      if (c->_updateSlot >= 0 && c->_updateSlot < static_cast<int>(_updateList.size()) &&
          _updateList[static_cast<size_t>(c->_updateSlot)] == c.get()) {
        _updateList[static_cast<size_t>(c->_updateSlot)] = nullptr;
        _updateListHoles = true;
      }
    }
    s->_transform->_life->alive = false;
    s->_life->alive = false;
  }
  // Read before DetachSelf takes the object out of its hierarchy; the parent is told only once the
  // child is gone.
  GameObject* parent = o->_parent;
  std::unique_ptr<GameObject> owned = o->DetachSelf();
  owned.reset();
  Application::RequestRedraw();
  if (parent != nullptr && !parent->_dying) {
    for (size_t i = 0; i < parent->_components.size(); ++i) {
      Component* c = parent->_components[i].get();
      GuardCall(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    }
  }
}

void Runtime::RunDestroys() {
  // Callbacks may mark more objects, so this repeats until both queues stay empty. Each batch is
  // moved out first, as marking during the walk would otherwise grow the vector being walked.
  while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
    auto components = std::move(_destroyComponents);
    _destroyComponents.clear();
    for (auto& h : components) {
      if (Component* c = h.Get()) { DestroyNow(c); }
    }
    auto objects = std::move(_destroyObjects);
    _destroyObjects.clear();
    for (auto& h : objects) {
      if (GameObject* o = h.Get()) { DestroyNow(o); }
    }
  }
}

void Runtime::DestroyAll() {
  auto destroyRoots = [this](Scene* scene) {
    if (scene == nullptr) { return; }
    // Ends because DestroyNow detaches the root, which shortens the list. Roots go from last to
    // first.
    while (!scene->_roots.empty()) { DestroyNow(scene->_roots.back().get()); }
    scene->_pendingAwake.clear();
  };
  if (_pendingScene) {
    destroyRoots(_pendingScene.get());
    _pendingScene.reset();
  }
  destroyRoots(_active.get());
  destroyRoots(_kept.get());
  _destroyObjects.clear();
  _destroyComponents.clear();
  _startQueue.clear();
}

// --- frame stages ----------------------------------------------------------------------------------------

void Runtime::RunStarts() {
  while (!_startQueue.empty()) {
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (auto& h : queue) {
      Component* c = h.Get();
      if (c == nullptr) { continue; }
      c->_startQueued = false;
      // A component disabled before its start is skipped with _startQueued cleared, so enabling it
      // again queues it anew. One started here may queue others, which the outer loop starts in
      // the same call.
      if (c->_started || !c->_enabledCalled) { continue; }
      c->_started = true;
      GuardCall(c, "Start", [c] { c->Start(); });
    }
  }
}

void Runtime::RunUpdates() {
  ++_updateDepth;
  // The count is fixed up front: components enabled during this walk are appended behind it and
  // wait for a later one. Access is by index because appending may move the storage.
  size_t n = _updateList.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _updateList[i];
    if (c != nullptr && c->_started && !c->_noUpdate) {
      GuardCall(c, "Update", [c] { c->Update(); });
    }
  }
  --_updateDepth;
}

void Runtime::RunLateUpdates() {
  ++_updateDepth;
  size_t n = _updateList.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _updateList[i];
    if (c != nullptr && c->_started && !c->_noLateUpdate) {
      GuardCall(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    // Neither stage has anything to run: the object leaves the list until it is enabled again.
    if (c != nullptr && c->_noUpdate && c->_noLateUpdate && _updateList[i] == c) {
      // _enabledCalled stays set, so CallEnable alone gives no new slot; a CallDisable has to come
      // first.
      _updateList[i] = nullptr;
      c->_updateSlot = -1;
      _updateListHoles = true;
    }
  }
  --_updateDepth;
  // Closing holes moves components, so it waits until no walk is running. For example [A, null, B]
  // becomes [A, B], and B's slot changes from 2 to 1.
  if (_updateDepth == 0 && _updateListHoles) {
    size_t w = 0;
    for (size_t r = 0; r < _updateList.size(); ++r) {
      if (Component* c = _updateList[r]) {
        c->_updateSlot = static_cast<int>(w);
        _updateList[w++] = c;
      }
    }
    _updateList.resize(w);
    _updateListHoles = false;
  }
}

void Runtime::CollectAwoken(std::vector<Component*>& out) const {
  ForEachRoot([&](GameObject* root) {
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    for (GameObject* o : subtree) {
      if (!o->_activeInHierarchy || o->_dying) { continue; }
      for (auto& c : o->_components) {
        if (c->_awoken && !c->IsDestroyed()) { out.push_back(c.get()); }
      }
    }
    return true;
  });
}

template <class F>
static void Broadcast(const std::vector<Component*>& list, const char* what, F&& call) {
  // Handles are taken for the whole list first, so a component destroyed by an earlier callback is
  // skipped.
  std::vector<Handle<Component>> handles(list.begin(), list.end());
  for (auto& h : handles) {
    if (Component* c = h.Get()) {
      Runtime::GuardCall(c, what, [&] { call(c); });
    }
  }
}

void Runtime::BroadcastPause(bool paused) {
  std::vector<Component*> list;
  CollectAwoken(list);
  Broadcast(list, "OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::BroadcastFocus(bool focused) {
  std::vector<Component*> list;
  CollectAwoken(list);
  Broadcast(list, "OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Runtime::BroadcastQuit() {
  std::vector<Component*> list;
  CollectAwoken(list);
  Broadcast(list, "OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

// --- scenes ----------------------------------------------------------------------------------------------

void Runtime::ForEachRoot(const std::function<bool(GameObject*)>& visit) const {
  for (Scene* scene : {_active.get(), _kept.get()}) {
    for (size_t i = 0; i < scene->_roots.size(); ++i) {
      GameObject* root = scene->_roots[i].get();
      if (root->_dying) { continue; }
      // False from the visitor ends the walk over both scenes, not just the current one.
      if (!visit(root)) { return; }
    }
  }
}

void Runtime::RegisterBuilder(std::string name, SceneManager::Builder builder) {
  _builders[std::move(name)] = std::move(builder);
}

bool Runtime::HasBuilder(std::string_view name) const {
  return _builders.find(name) != _builders.end();
}

std::unique_ptr<Scene> Runtime::Build(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  Scene* previous = _building;
  _building = scene.get();
  auto it = _builders.find(name);
  try {
    // The name must be registered, as the iterator is not tested. If the builder throws, the error
    // is logged and the scene is returned with whatever was built by then.
    it->second(*scene);
  } catch (...) { Debug::LogException(std::current_exception(), "building scene \"" + name + "\""); }
  _building = previous;
  return scene;
}

void Runtime::ActivateScene(std::unique_ptr<Scene> scene) {
  // The old scene goes first, with its callbacks, except what is kept across loads.
  if (_active) {
    while (!_active->_roots.empty()) { DestroyNow(_active->_roots.back().get()); }
  }
  _active = std::move(scene);
  _active->_live = true;
  ++_activations;
  // The scene is live already, so components added during the wake-ups below go through
  // ComponentAdded directly and not into this list.
  auto pending = std::move(_active->_pendingAwake);
  _active->_pendingAwake.clear();

  std::vector<Component*> woken;
  for (auto& h : pending) {
    Component* c = h.Get();
    // Components on inactive objects are dropped from the list for good; ObjectsActivated wakes
    // them later. Those already awake were reached through an earlier component's Awake or
    // OnEnable.
    if (c == nullptr || c->_gameObject == nullptr || !c->_gameObject->_activeInHierarchy || c->_awoken) { continue; }
    Wake(c);
    if (h.Get() != nullptr) {
      woken.push_back(c);
      CallEnable(c);
    }
  }
  // "Not paused" once for what this activation woke, after all creation steps and before any start step.
  Broadcast(woken, "OnApplicationPause", [](Component* c) { c->OnApplicationPause(false); });
  Application::RequestRedraw();
  // Copied so that a listener may add or remove listeners; one removed during this loop is still
  // called this time.
  auto listeners = _sceneLoadedListeners;
  for (auto& [id, l] : listeners) {
    try {
      l(*_active);
    } catch (...) { Debug::LogException(std::current_exception(), "scene loaded listener"); }
  }
}

bool Runtime::LoadSceneNow(std::string_view name) {
  if (!HasBuilder(name)) {
    Debug::LogError("no scene named \"" + std::string(name) + "\"");
    return false;
  }
  ActivateScene(Build(std::string(name)));
  return true;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>(std::string(name));
  if (!HasBuilder(name)) {
    Debug::LogError("no scene named \"" + std::string(name) + "\"");
    return op;
  }
  if (_pendingScene) {
    // A newer request replaces one still waiting for activation.
    auto stale = std::move(_pendingScene);
    // This scene was built but not activated, so components that were not woken are freed without
    // OnDisable or OnDestroy.
    while (!stale->_roots.empty()) { DestroyNow(stale->_roots.back().get()); }
  }
  _pendingLoad = op;
  return op;
}

void Runtime::RunSceneLoads() {
  if (!_pendingLoad) { return; }
  auto op = _pendingLoad;
  if (!_pendingScene) {
    ++op->_framesBuilt;
    if (op->_framesBuilt < _loadFrames) {
      // With _loadFrames at 3, the first counted frame reports 0.3 and the second 0.6; the third
      // builds the scene and reports 0.9.
      op->_progress = 0.9f * static_cast<float>(op->_framesBuilt) / static_cast<float>(_loadFrames);
      return;
    }
    _pendingScene = Build(op->_sceneName);
    op->_progress = 0.9f;
  }
  // The built scene is kept in _pendingScene, and later calls come straight back to this check
  // until activation is allowed.
  if (!op->_allowActivation) { return; }
  // Cleared before activation, so a load requested by a callback during ActivateScene is not wiped
  // out; the local op keeps this operation alive.
  _pendingLoad.reset();
  ActivateScene(std::move(_pendingScene));
  op->_progress = 1.0f;
  op->_done = true;
  auto callbacks = std::move(op->_completed);
  for (auto& cb : callbacks) {
    try {
      cb();
    } catch (...) { Debug::LogException(std::current_exception(), "scene load completion"); }
  }
}

int Runtime::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  int id = _nextListenerId++;
  _sceneLoadedListeners.emplace_back(id, std::move(listener));
  return id;
}

void Runtime::RemoveSceneLoadedListener(int id) {
  std::erase_if(_sceneLoadedListeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace Engine
