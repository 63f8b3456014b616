/*
 * Forwards static calls to whichever Runtime is current at the time of the call. Builders,
 * listeners and load settings are kept in that Runtime, so nothing registered here carries over to
 * another one.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
  Runtime::Current().RegisterBuilder(std::move(name), std::move(builder));
}

bool SceneManager::HasBuilder(std::string_view name) {
  return Runtime::Current().HasBuilder(name);
}
Scene* SceneManager::GetActiveScene() {
  return Runtime::Current().ActiveScene();
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Runtime::Current().LoadSceneAsync(name);
}
bool SceneManager::LoadSceneNow(std::string_view name) {
  return Runtime::Current().LoadSceneNow(name);
}
// Runtime raises values below 1 to 1, so 0 or -5 both mean one frame.
void SceneManager::SetLoadFrames(int frames) {
  Runtime::Current().SetLoadFrames(frames);
}
int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  return Runtime::Current().AddSceneLoadedListener(std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(int id) {
  Runtime::Current().RemoveSceneLoadedListener(id);
}

}  // namespace Engine
