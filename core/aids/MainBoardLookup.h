#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"

// A component of the object tagged "MainBoard", cached by the caller and looked up again when the
// cache is empty or its object was destroyed.
template <typename T>
T* FindOnMainBoard(Engine::Handle<T>& cached) {
  if (T* c = cached.Get()) { return c; }
  Engine::GameObject* board = Engine::GameObject::FindWithTag("MainBoard");
  T* found = board ? board->GetComponent<T>() : nullptr;
  cached = Engine::Handle<T>(found);
  return found;
}
