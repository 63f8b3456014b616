#include "operations/OperationServices.h"

#include "engine/runtime/GameObject.h"

Engine::Handle<OperationServices>& OperationServices::Cached() {
  static Engine::Handle<OperationServices> cached;
  return cached;
}

OperationServices* OperationServices::MainOperationServices() {
  Engine::Handle<OperationServices>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<OperationServices>() : nullptr;
  }
  return cached.Get();
}

OperationServices::OperationServices() : _attributionHelper(std::make_unique<::AttributionHelper>()) {}

OperationServices::OperationServices(const OperationServices& other)
    : Engine::Component(other), _attributionHelper(std::make_unique<::AttributionHelper>()) {}
