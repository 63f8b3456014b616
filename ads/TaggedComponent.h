#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"

#include <string_view>

// The component T of the object carrying `tag`, kept in `cached` and looked up again once the
// cached one is gone (a new scene); null while there is none.
template <class T>
T* TaggedComponent(Engine::Handle<T>& cached, std::string_view tag) {
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(tag);
    cached = object ? object->template GetComponent<T>() : nullptr;
  }
  return cached.Get();
}
