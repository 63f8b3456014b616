#pragma once

// Scenes by name. What a scene contains is built by code: the app registers a builder per scene name
// ("Scenes/Solitaire") and the builder creates the scene's objects and components in the order that fixes
// their wake-up order. Only one scene is active at a time (plus the objects kept across loads); loading a
// new one unloads the old one when the new one is activated.

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SceneManager {
 public:
  using Builder = std::function<void(Scene& scene)>;

  static void RegisterBuilder(std::string name, Builder builder);
  static bool HasBuilder(std::string_view name);

  static Scene* GetActiveScene();
  // Loads with activation allowed; the new scene is active at the end of this frame's scene stage.
  // An unknown name reports an error and returns an operation that never completes.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static void LoadScene(std::string_view name) { LoadSceneAsync(name); }
  // Builds and activates at once (start-up, tests). False for an unknown name.
  static bool LoadSceneNow(std::string_view name);

  // Frames over which a load's progress climbs to 0.9 (at least 1).
  static void SetLoadFrames(int frames);
  // Called after each scene activation, with the scene.
  static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace Engine
