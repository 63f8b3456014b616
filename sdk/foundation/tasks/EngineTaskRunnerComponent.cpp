#include "sdk/foundation/tasks/EngineTaskRunnerComponent.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/HideFlags.h"

namespace Qavix::Core::Tasks {

namespace {
Engine::Handle<EngineTaskRunnerComponent>& Instance() {
  static Engine::Handle<EngineTaskRunnerComponent> instance;
  return instance;
}
}  // namespace

EngineTaskRunnerComponent& EngineTaskRunnerComponent::GetOrCreateInstance() {
  auto& instance = Instance();
  if (!instance) {
    auto* object = Engine::GameObject::Create(ObjectName);
    Engine::GameObject::DontDestroyOnLoad(object);
    object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    instance = object->AddComponent<EngineTaskRunnerComponent>();
  }
  return *instance.Get();
}

void EngineTaskRunnerComponent::Cleanup() {
  auto& instance = Instance();
  if (auto* runner = instance.Get()) Engine::GameObject::DestroyImmediate(runner->GetGameObject());
  instance.Reset();
}

}  // namespace Qavix::Core::Tasks
