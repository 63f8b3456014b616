#pragma once

// A scene: an ordered list of root objects, built by code (a builder registered by name with SceneManager).
// A scene is "live" once activated: from then on its objects receive their lifecycle calls.

#include "engine/runtime/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Component;
class Runtime;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  bool IsLoaded() const { return _live; }
  int RootCount() const { return static_cast<int>(_roots.size()); }
  GameObject* Root(int index) const;
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Runtime;
  friend class GameObject;

  std::string _name;
  bool _live = false;
  std::vector<std::unique_ptr<GameObject>> _roots;
  // Components added while the scene was being built, in the order they were added: the wake-up order.
  std::vector<Handle<Component>> _pendingAwake;
};

}  // namespace Engine
