/*
 * Builds, moves, searches, copies and removes the objects of the scene trees. An attached object
 * is owned by one list, its parent's children or its scene's roots, so a move takes the owning
 * pointer out of one list and pushes it into another. Whether an object is active in the hierarchy
 * is cached per object and recomputed from the top down; the objects that changed are gathered in
 * lists and then handed to Runtime, the ones turned off first. Copying first builds a detached
 * tree together with a map from originals to copies, then redirects references, links the tree in
 * and announces it. Destruction is only checked here and carried out by Runtime.
 */
#include "engine/runtime/GameObject.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _life(std::make_shared<LifeToken>()) {}

// The token is shared, so whoever still holds it can see that the object is gone after its memory
// is freed.
GameObject::~GameObject() {
  _life->alive = false;
}

Transform* GameObject::GetTransform() const {
  return _transform.get();
}

Component* GameObject::TransformComponent() const {
  return _transform.get();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Runtime& rt = Runtime::Current();
  // The constructor is private, so std::make_unique could not reach it.
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* o = owned.get();
  o->_transform = std::make_unique<Transform>();
  o->_transform->_gameObject = o;
  // The transform does not pass through AttachComponent, so its owner and cloner are set by hand;
  // CopyTree uses the cloner later.
  o->_transform->_cloner = &GameObject::CloneAs<Transform>;
  if (parent != nullptr && !parent->IsDestroyed()) {
    o->_parent = parent;
    o->_scene = parent->_scene;
    // A new object's own flag is true, so its state in the hierarchy equals that of its parent.
    o->_activeInHierarchy = parent->_activeInHierarchy;
    parent->_children.push_back(std::move(owned));
  } else {
    Scene* scene = rt.SceneForNewObjects();
    o->_scene = scene;
    scene->_roots.push_back(std::move(owned));
  }
  return o;
}

GameObject* GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) { return nullptr; }
  return _children[static_cast<size_t>(index)].get();
}

// Consumes one name of the path per round, and the first living sibling with that name wins
// without going back: if two siblings are called "A" and only the second has a "B", "A/B" gives
// null. Empty parts are skipped, so "A//B" equals "A/B", while "" and "/" never leave this object
// and give null. Active flags are not looked at.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) { continue; }
    const GameObject* next = nullptr;
    for (const auto& c : at->_children) {
      if (c->_name == part && !c->_dying) {
        next = c.get();
        break;
      }
    }
    if (next == nullptr) { return nullptr; }
    at = next;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

int GameObject::SiblingIndex() const {
  const auto& list = _parent ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) { return static_cast<int>(i); }
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  int from = SiblingIndex();
  int last = static_cast<int>(list.size()) - 1;
  // The index is the final position, counted after the object was taken out. In A B C D, moving A
  // to 2 erases it (B C D) and inserts it at 2, giving B C A D. Out-of-range values go to the
  // nearest end.
  int to = std::clamp(index, 0, last);
  if (from == to) { return; }
  auto owned = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
  Application::RequestRedraw();
  if (_parent) {
    for (auto& c : _parent->_components) {
      Runtime::GuardCall(c.get(), "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
    }
  }
}

std::string GameObject::Path() const {
  std::string path = _name;
  for (const GameObject* p = _parent; p != nullptr; p = p->_parent) { path = p->_name + "/" + path; }
  return path;
}

// Reads the parent's cached flag, so a parent must be updated before its children; the recursion
// keeps that order, and the lists come out parent first. Only objects whose state flips are
// listed: a child switched off by its own flag stays unlisted when its parent turns on.
void GameObject::UpdateActiveInHierarchy(std::vector<GameObject*>& turnedOn, std::vector<GameObject*>& turnedOff) {
  bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
  if (now != _activeInHierarchy) {
    _activeInHierarchy = now;
    (now ? turnedOn : turnedOff).push_back(this);
  }
  for (auto& c : _children) { c->UpdateActiveInHierarchy(turnedOn, turnedOff); }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _children) { c->SetSceneRecursive(scene); }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (auto& c : _children) { c->CollectSubtree(out); }
}

// Hands ownership to the caller and leaves _parent and _scene as they were, so the caller must
// link the object in again; dropping the result deletes the object and its children.
std::unique_ptr<GameObject> GameObject::DetachSelf() {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) {
      auto owned = std::move(list[i]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return owned;
    }
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active || _dying) { return; }
  _activeSelf = active;
  std::vector<GameObject*> on;
  std::vector<GameObject*> off;
  // The whole subtree gets its new flags before Runtime hears of any change.
  UpdateActiveInHierarchy(on, off);
  Application::RequestRedraw();
  Runtime& rt = Runtime::Current();
  if (!off.empty()) { rt.ObjectsDeactivated(off); }
  if (!on.empty()) { rt.ObjectsActivated(on); }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent || _dying) { return; }
  // Walks from the new parent up to its root. Meeting this object on the way, which includes being
  // its own parent, would close a loop in which the objects own each other.
  for (GameObject* p = parent; p != nullptr; p = p->_parent) {
    if (p == this) {
      Debug::LogError("cannot make \"" + _name + "\" a child of its own descendant");
      return;
    }
  }
  // World values depend on the parent chain, so they must be read before the object is detached.
  Vector3 worldPos = _transform->Position();
  Quaternion worldRot = _transform->Rotation();
  Vector3 worldScale = _transform->LossyScale();
  GameObject* oldParent = _parent;

  auto owned = DetachSelf();
  if (!owned) { return; }
  Transform::WorldChanged();
  ++s_hierarchyVersion;
  if (parent != nullptr) {
    _parent = parent;
    if (parent->_scene != _scene) { SetSceneRecursive(parent->_scene); }
    parent->_children.push_back(std::move(owned));
  } else {
    _parent = nullptr;
    Scene* scene = _scene ? _scene : Runtime::Current().SceneForNewObjects();
    scene->_roots.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    Transform* t = _transform.get();
    if (Transform* p = t->Parent()) {
      // Expresses the old world values relative to the new parent, which is already linked at this
      // point.
      t->_localPosition = p->InverseTransformPoint(worldPos);
      t->_localRotation = (p->Rotation().Inverse() * worldRot).Normalized();
      Vector3 ps = p->LossyScale();
      // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of 0
      // the 6 is kept, which avoids a division by zero.
      auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
      t->_localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    } else {
      t->_localPosition = worldPos;
      t->_localRotation = worldRot;
      t->_localScale = worldScale;
    }
    // The local rotation was just replaced, so the hint stored beside it no longer applies.
    t->_hasEulerHint = false;
  }
  _transform->Touch();

  std::vector<GameObject*> on;
  std::vector<GameObject*> off;
  // The new parent may differ in activity: an active object moved under an inactive one ends up in
  // the off list with its active descendants.
  UpdateActiveInHierarchy(on, off);
  Runtime& rt = Runtime::Current();
  if (!off.empty()) { rt.ObjectsDeactivated(off); }
  if (!on.empty()) { rt.ObjectsActivated(on); }
  Handle<GameObject> self(this);
  std::vector<GameObject*> subtree;
  CollectSubtree(subtree);
  for (GameObject* o : subtree) {
    // Indexed, with the size read again each round, because a callback may add a component and so
    // reallocate the vector.
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      Runtime::GuardCall(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
    }
  }
  // Either one is null when the object came from or went to the root level.
  for (GameObject* p : {oldParent, parent}) {
    if (p == nullptr || p->IsDestroyed()) { continue; }
    for (size_t i = 0; i < p->_components.size(); ++i) {
      Component* c = p->_components[i].get();
      Runtime::GuardCall(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    }
  }
}

// Owner, cloner and list entry are in place before Runtime is told, so the component can already
// be reached through its object. A null cloner marks a type that cannot be copied, and CopyTree
// refuses it.
void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner) {
  Component* c = component.get();
  c->_gameObject = this;
  c->_cloner = cloner;
  _components.push_back(std::move(component));
  Runtime::Current().ComponentAdded(c);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner) {
  Transform* old = _transform.get();
  transform->_localPosition = old->_localPosition;
  transform->_localRotation = old->_localRotation;
  transform->_localScale = old->_localScale;
  transform->_eulerHint = old->_eulerHint;
  transform->_hasEulerHint = old->_hasEulerHint;
  transform->_gameObject = this;
  transform->_cloner = cloner;
  // The old transform is deleted by the assignment below, so its token is marked dead first.
  old->_life->alive = false;
  _transform = std::move(transform);
  _transform->Touch();
}

void GameObject::ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) {
  std::function<bool(GameObject*)> walk = [&](GameObject* o) -> bool {
    // Returning true skips this branch and lets the walk go on, while false ends it entirely.
    // Nothing active is lost by skipping an inactive object, as its descendants are inactive too.
    if (o->_dying || (!includeInactive && !o->_activeInHierarchy)) { return true; }
    if (!visit(o)) { return false; }
    for (size_t i = 0; i < o->_children.size(); ++i) {
      if (!walk(o->_children[i].get())) { return false; }
    }
    return true;
  };
  Runtime::Current().ForEachRoot(walk);
}

// A leading slash is dropped. If another one remains, as in "Menu/Play", each active root named
// "Menu" is tried until one has an active "Play"; a plain name is searched for at every depth.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) { return nullptr; }
  std::string_view path = nameOrPath;
  if (path.front() == '/') { path.remove_prefix(1); }
  size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    GameObject* found = nullptr;
    Runtime::Current().ForEachRoot([&](GameObject* root) {
      if (root->_name == rootName && root->_activeInHierarchy && !root->_dying) {
        GameObject* c = root->FindChild(rest);
        // FindChild also returns inactive objects, so the result is checked here; a miss moves on
        // to the next root.
        if (c != nullptr && c->_activeInHierarchy) {
          found = c;
          return false;
        }
      }
      return true;
    });
    return found;
  }
  GameObject* found = nullptr;
  ForEachObject(
      [&](GameObject* o) {
        if (o->_name == path) {
          found = o;
          return false;
        }
        return true;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachObject(
      [&](GameObject* o) {
        if (o->_tag == tag) {
          found = o;
          return false;
        }
        return true;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  ForEachObject(
      [&](GameObject* o) {
        if (o->_tag == tag) { found.push_back(o); }
        return true;
      },
      false);
  return found;
}

void GameObject::Destroy(GameObject* object) {
  if (object != nullptr && !object->IsDestroyed()) { Runtime::Current().MarkForDestroy(object); }
}

void GameObject::Destroy(Component* component) {
  if (component == nullptr || component->IsDestroyed()) { return; }
  // The other methods use _transform without a null check, so an object must keep one for its
  // whole life.
  if (component == component->GetGameObject()->GetTransform()) {
    Debug::LogError("a Transform cannot be destroyed; destroy its GameObject");
    return;
  }
  Runtime::Current().MarkForDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (object != nullptr && !object->IsDestroyed()) { Runtime::Current().DestroyNow(object); }
}

void GameObject::DestroyImmediate(Component* component) {
  if (component == nullptr || component->IsDestroyed()) { return; }
  if (component == component->GetGameObject()->GetTransform()) {
    Debug::LogError("a Transform cannot be destroyed; destroy its GameObject");
    return;
  }
  Runtime::Current().DestroyNow(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) { return; }
  GameObject* root = object;
  // Only whole trees are moved, so the object's ancestors and their other children are kept along
  // with it.
  while (root->_parent != nullptr) { root = root->_parent; }
  Runtime::Current().MoveToKept(root);
}

// Copies depth-first without touching any scene: the top copy has neither parent nor scene yet. On
// failure it returns null with `error` set, and the partial tree is freed by its owning pointers.
std::unique_ptr<GameObject> GameObject::CopyTree(const GameObject* original, ObjectRemap& map,
                                                 std::vector<Component*>& copied, std::string& error) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(original->_name));
  copy->_tag = original->_tag;
  copy->_layer = original->_layer;
  copy->_hideFlags = original->_hideFlags;
  copy->_activeSelf = original->_activeSelf;
  map.Add(original, copy.get(), copy->Life());

  const Transform* ot = original->_transform.get();
  // The cloner keeps the transform's own subclass; without one the copy is a plain Transform.
  std::unique_ptr<Component> t = ot->_cloner ? ot->_cloner(*ot) : std::make_unique<Transform>(*ot);
  copy->_transform.reset(static_cast<Transform*>(t.release()));
  copy->_transform->_gameObject = copy.get();
  copy->_transform->_cloner = ot->_cloner;
  map.Add(ot, copy->_transform.get(), copy->_transform->Life());

  for (const auto& oc : original->_components) {
    // One component that cannot be copied fails the whole copy. Leaving it out would shift the
    // indices by which the Instantiate template finds the counterpart of a component.
    if (oc->_cloner == nullptr) {
      error = "component " + Runtime::TypeName(*oc) + " on \"" + original->_name +
              "\" cannot be copied (no copy constructor)";
      return nullptr;
    }
    std::unique_ptr<Component> c = oc->_cloner(*oc);
    c->_gameObject = copy.get();
    c->_cloner = oc->_cloner;
    map.Add(oc.get(), c.get(), c->Life());
    copied.push_back(c.get());
    copy->_components.push_back(std::move(c));
  }
  for (const auto& child : original->_children) {
    if (child->_dying) { continue; }
    auto cc = CopyTree(child.get(), map, copied, error);
    if (!cc) { return nullptr; }
    cc->_parent = copy.get();
    copy->_children.push_back(std::move(cc));
  }
  return copy;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
  if (original == nullptr || original->IsDestroyed()) {
    Debug::LogError("Instantiate: the template is missing or destroyed");
    return nullptr;
  }
  ObjectRemap map;
  std::vector<Component*> copied;
  std::string error;
  auto copy = CopyTree(original, map, copied, error);
  if (!copy) {
    Debug::LogError("Instantiate: " + error);
    return nullptr;
  }
  // Runs only after the whole tree is copied, since a component may refer to an object or
  // component that is copied later than itself.
  for (Component* c : copied) {
    Runtime::GuardCall(c, "RemapReferences", [&] { c->RemapReferences(map); });
  }
  copy->_transform->RemapReferences(map);

  Runtime& rt = Runtime::Current();
  GameObject* o = copy.get();
  Scene* scene = nullptr;
  // Copied components may hold world values worked out for the original's place.
  Transform::WorldChanged();
  if (parent != nullptr && !parent->IsDestroyed()) {
    o->_parent = parent;
    scene = parent->_scene;
    parent->_children.push_back(std::move(copy));
  } else {
    scene = rt.SceneForNewObjects();
    scene->_roots.push_back(std::move(copy));
  }
  // CopyTree left the scene unset on every copy, so the whole subtree is filled in here.
  o->SetSceneRecursive(scene);
  // Start from "inactive" so every object that ends up active is announced once.
  std::vector<GameObject*> subtree;
  o->CollectSubtree(subtree);
  // New objects are constructed with this flag true, so without the reset the update below would
  // see no change in the active ones and leave them out of `on`.
  for (GameObject* s : subtree) { s->_activeInHierarchy = false; }
  std::vector<GameObject*> on;
  std::vector<GameObject*> off;
  o->UpdateActiveInHierarchy(on, off);
  if (rt.IsLive(o)) {
    if (!on.empty()) { rt.ObjectsActivated(on); }
  } else {
    // The target is not live yet, so the components are queued with the scene instead of being
    // announced now.
    for (Component* c : copied) { scene->_pendingAwake.emplace_back(c); }
  }
  Application::RequestRedraw();
  return o;
}

}  // namespace Engine
