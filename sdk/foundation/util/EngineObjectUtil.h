#pragma once

// Walks of the engine's object hierarchy: an object first, then its children depth first in child order.

#include <functional>
#include <vector>

#include "engine/runtime/GameObject.h"

namespace Qavix::Core::Util {

struct EngineObjectUtil {
  static void RecurseEngineObjects(Engine::GameObject* engineObject,
                                   const std::function<void(Engine::GameObject*)>& action) {
    if (engineObject == nullptr) return;
    action(engineObject);
    for (int i = 0; i < engineObject->ChildCount(); ++i) RecurseEngineObjects(engineObject->Child(i), action);
  }

  // Appends the object's components of type T, then those of each child subtree in child order.
  template <typename T>
  static void GetComponentsInChildren(Engine::GameObject* engineObject, std::vector<T*>& result) {
    if (engineObject == nullptr) return;
    for (T* component : engineObject->GetComponents<T>()) result.push_back(component);
    for (int i = 0; i < engineObject->ChildCount(); ++i) GetComponentsInChildren(engineObject->Child(i), result);
  }
};

}  // namespace Qavix::Core::Util
