#include "shell/main/MainCanvas.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

#include <algorithm>
#include <limits>

Engine::Handle<MainCanvas>& MainCanvas::Cached() {
  static Engine::Handle<MainCanvas> cached;
  return cached;
}

MainCanvas* MainCanvas::ScreenCanvas() {
  Engine::Handle<MainCanvas>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<MainCanvas>() : nullptr;
  }
  return cached.Get();
}

Engine::Vector2 MainCanvas::BoardPlaceholderPosition() const {
  float height = static_cast<float>(Engine::Screen::Height());
  float fromTop = std::max(_boardPlaceholderMinimumPixels, height * _boardPlaceholderTopFraction);
  return {static_cast<float>(Engine::Screen::Width()) * 0.5f, height - fromTop};
}

float MainCanvas::WorldYOfScreenY(float screenY) {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) { return -std::numeric_limits<float>::max(); }
  Engine::Vector3 cameraPosition = camera->GetTransform()->Position();
  Engine::Vector3 world = camera->ScreenToWorldPoint({0.0f, screenY, -cameraPosition.z});
  return world.y;
}

float MainCanvas::GetToolbarStartY() {
  MainCanvas* canvas = ScreenCanvas();
  return WorldYOfScreenY(canvas ? canvas->_toolbarHeightPixels : 0.0f);
}

float MainCanvas::GetTimerTopY() {
  MainCanvas* canvas = ScreenCanvas();
  return WorldYOfScreenY(canvas ? canvas->_timerHeightPixels : 0.0f);
}
