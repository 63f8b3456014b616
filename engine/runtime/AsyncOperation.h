#pragma once

// A scene load in progress. Progress runs from 0 to 0.9 while the scene is built over a few frames and
// stops there while activation is held back; once activation is allowed the scene replaces the active one
// in the scene stage of that frame, progress becomes 1 and IsDone true.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}

  const std::string& SceneName() const { return _sceneName; }
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  // Runs on the main thread right after the scene was activated (at once when already done).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class Runtime;
  std::string _sceneName;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowActivation = true;
  int _framesBuilt = 0;
  std::vector<std::function<void()>> _completed;
};

}  // namespace Engine
