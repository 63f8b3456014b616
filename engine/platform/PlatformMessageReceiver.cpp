/*
 * Routes a call by object name and method name: the object's components are tried in index order
 * until a receiver accepts the method.
 */
#include "engine/platform/PlatformMessageReceiver.h"

#include "engine/runtime/GameObject.h"

namespace Engine {

bool PlatformMessageReceiver::SendMessage(std::string_view objectName, std::string_view method,
                                          const std::string& argument) {
  GameObject* object = GameObject::Find(objectName);
  if (!object) { return false; }
  for (int i = 0; i < object->ComponentCount(); ++i) {
    // Components that are not receivers cast to null and are skipped.
    auto* receiver = dynamic_cast<PlatformMessageReceiver*>(object->ComponentAt(i));
    if (receiver && receiver->OnPlatformMessage(method, argument)) { return true; }
  }
  return false;
}

}  // namespace Engine
