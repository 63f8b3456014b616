#pragma once

// Objects of a scene: a name, a tag, a layer, an active flag, one Transform, ordered children and components.
//
// The engine owns every GameObject: a scene owns its root objects and each object its children. Create one
// with GameObject::Create; remove it with Destroy (at the end of the frame: until then it is still found and
// still updated) or DestroyImmediate. Never delete one yourself. Handles (Handle<GameObject>) tell whether
// an object was destroyed.
//
// Objects created while a scene is being built (inside its builder) belong to that scene and wake up when
// the scene is activated; objects created at other times go to the active scene and wake up at once.
//
// Look-ups (Find, FindWithTag, FindObjectOfType) walk the loaded scenes, then the objects kept across scene
// loads, depth-first in sibling order; without includeInactive they see only objects in the active hierarchy
// (and, for components, only enabled ones where the component has an enabled flag, i.e. all but Transform).

#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;
class Runtime;
class ObjectRemap;

class GameObject {
 public:
  static constexpr const char* Untagged = "Untagged";

  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  int GetHideFlags() const { return _hideFlags; }
  void SetHideFlags(int flags) { _hideFlags = flags; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform* GetTransform() const;
  Scene* GetScene() const { return _scene; }

  GameObject* Parent() const { return _parent; }
  // Keeps the world position, rotation and scale when worldPositionStays; otherwise keeps the local values.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Counts the changes of parent of any object, for state worked out from the parent chain.
  static uint64_t HierarchyVersion() { return s_hierarchyVersion; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject* Child(int index) const;
  // Direct or nested child by a path of names ("Panel/Button").
  GameObject* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Names from the root down, joined by '/'.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component* ComponentAt(int index) const { return _components[static_cast<size_t>(index)].get(); }

  const std::shared_ptr<LifeToken>& Life() const { return _life; }
  bool IsDestroyed() const { return !_life->alive; }
  bool IsDestroyPending() const { return _destroyPending; }

  // Look-ups.
  // A name, or a path "Root/Child" from a root object; active objects only.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // Visits every object of the loaded scenes (and the kept ones); return false from `visit` to stop.
  static void ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive = true);

  // Removal. Destroying an object destroys its children too.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void DestroyImmediate(GameObject* object);
  static void DestroyImmediate(Component* component);
  // Moves the object's root to the objects kept across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  // A deep copy of `original` (components copied by their copy constructors), under `parent` or at the root
  // of the active scene, with the original's active flag. Local values are kept as they are.
  static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  // The same for the object of a component; returns the copy's corresponding component.
  template <class T>
  static T* Instantiate(const T* component, GameObject* parent = nullptr);

 private:
  friend class Runtime;
  friend class Scene;
  friend class Transform;
  friend class Component;

  explicit GameObject(std::string name);
  // The transform as a Component, for templates read before Transform is complete.
  Component* TransformComponent() const;
  void AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
  void ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner);
  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  static std::unique_ptr<GameObject> CopyTree(const GameObject* original, ObjectRemap& map,
                                              std::vector<Component*>& copied, std::string& error);
  void UpdateActiveInHierarchy(std::vector<GameObject*>& turnedOn, std::vector<GameObject*>& turnedOff);
  void SetSceneRecursive(Scene* scene);
  void CollectSubtree(std::vector<GameObject*>& out);
  std::unique_ptr<GameObject> DetachSelf();

  std::string _name;
  std::string _tag = Untagged;
  int _layer = 0;
  int _hideFlags = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyPending = false;
  static inline uint64_t s_hierarchyVersion = 0;
  bool _dying = false;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  std::unique_ptr<Transform> _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::shared_ptr<LifeToken> _life;
};

inline void Destroy(GameObject* object) {
  GameObject::Destroy(object);
}
inline void Destroy(Component* component) {
  GameObject::Destroy(component);
}
inline void DestroyImmediate(GameObject* object) {
  GameObject::DestroyImmediate(object);
}
inline void DestroyImmediate(Component* component) {
  GameObject::DestroyImmediate(component);
}

template <class T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& c) {
  return std::make_unique<T>(static_cast<const T&>(c));
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component types");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Component::Cloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) { cloner = &GameObject::CloneAs<T>; }
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(component), cloner);
  } else {
    AttachComponent(std::move(component), cloner);
  }
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (auto* t = dynamic_cast<T*>(TransformComponent())) { return t; }
  }
  for (const auto& c : _components) {
    if (auto* t = dynamic_cast<T*>(c.get())) { return t; }
  }
  if constexpr (!std::is_base_of_v<Transform, T>) {
    // Interfaces a transform subclass might implement.
    if constexpr (!std::is_base_of_v<Component, T>) {
      if (auto* t = dynamic_cast<T*>(TransformComponent())) { return t; }
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  if (auto* t = dynamic_cast<T*>(TransformComponent())) { out.push_back(t); }
  for (const auto& c : _components) {
    if (auto* t = dynamic_cast<T*>(c.get())) { out.push_back(t); }
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !_activeInHierarchy) { return; }
  if (auto* t = dynamic_cast<T*>(TransformComponent())) {
    out.push_back(t);
    if (firstOnly) { return; }
  }
  for (const auto& c : _components) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (includeInactive || c->Enabled()) {
        out.push_back(t);
        if (firstOnly) { return; }
      }
    }
  }
  for (const auto& child : _children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) { return; }
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->_parent) {
    if (auto* t = o->GetComponent<T>()) { return t; }
  }
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  ForEachObject(
      [&](GameObject* o) {
        for (T* c : o->GetComponents<T>()) {
          auto* asComponent = dynamic_cast<Component*>(c);
          if (includeInactive || asComponent == nullptr || asComponent->Enabled()) {
            found = c;
            return false;
          }
        }
        return true;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  ForEachObject(
      [&](GameObject* o) {
        for (T* c : o->GetComponents<T>()) {
          auto* asComponent = dynamic_cast<Component*>(c);
          if (includeInactive || asComponent == nullptr || asComponent->Enabled()) { found.push_back(c); }
        }
        return true;
      },
      includeInactive);
  return found;
}

template <class T>
T* GameObject::Instantiate(const T* component, GameObject* parent) {
  if (component == nullptr) { return nullptr; }
  const auto* asComponent = dynamic_cast<const Component*>(component);
  const GameObject* original = asComponent->GetGameObject();
  GameObject* copy = Instantiate(original, parent);
  if (copy == nullptr) { return nullptr; }
  // The copy has the same component layout, so the component at the same index is the counterpart.
  if (original->TransformComponent() == asComponent) { return dynamic_cast<T*>(copy->TransformComponent()); }
  for (size_t i = 0; i < original->_components.size() && i < copy->_components.size(); ++i) {
    if (original->_components[i].get() == asComponent) { return dynamic_cast<T*>(copy->_components[i].get()); }
  }
  return nullptr;
}

// Component's forwarding templates (declared in Component.h).

template <class T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject ? _gameObject->GetComponentInParent<T>() : nullptr;
}

}  // namespace Engine
