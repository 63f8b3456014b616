/*
 * Copies the engine's current touches into a list on each Update, replacing the previous one, and
 * converts the screen density for readers that measure in centimetres.
 */
#include "core/platform/TouchKitLite.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"

#include <algorithm>

Engine::Handle<TouchKitLite>& TouchKitLite::Cached() {
  static Engine::Handle<TouchKitLite> cached;
  return cached;
}

TouchKitLite* TouchKitLite::Instance() {
  Engine::Handle<TouchKitLite>& cached = Cached();
  // The search is repeated on later calls for as long as the handle is empty.
  if (!cached) { cached = Engine::GameObject::FindObjectOfType<TouchKitLite>(); }
  return cached.Get();
}

float TouchKitLite::PixelsPerCentimeter() const {
  const float dpi = Engine::Screen::Dpi();
  // A density of 254 gives 254 / 2.54 = 100 pixels per centimetre.
  return dpi > 0.0f ? dpi / inchesToCentimeters : DefaultPixelsPerCentimeter;
}

void TouchKitLite::Update() {
  std::vector<TKLTouch> touches;
  const int count = std::min(Engine::Input::TouchCount(), kTotalTouchesToProcess);
  for (int k = 0; k < count; ++k) {
    const Engine::Touch touch = Engine::Input::GetTouch(k);
    touches.push_back(
        TKLTouch{touch.fingerId, touch.position, touch.deltaPosition, touch.deltaTime, touch.tapCount, touch.phase});
  }
  _liveTouches = std::move(touches);
}
