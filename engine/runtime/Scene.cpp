/*
 * Holds a scene's named, ordered root list and hands out non-owning pointers to it.
 */
#include "engine/runtime/Scene.h"

#include "engine/runtime/GameObject.h"

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Defined here because deleting the owned roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::Root(int index) const {
  if (index < 0 || index >= RootCount()) { return nullptr; }
  return _roots[static_cast<size_t>(index)].get();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (const auto& r : _roots) { out.push_back(r.get()); }
  return out;
}

}  // namespace Engine
