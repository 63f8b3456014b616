/*
 * Forwards the static input calls to the InputSystem of the current Application. Nothing is cached
 * here, so answers come from the state its last BeginFrame left, and the down, up and typed-text
 * queries change with the next one.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"

namespace Engine {

static InputSystem& Sys() {
  return Application::Current().Input();
}

int Input::TouchCount() {
  return Sys().TouchCount();
}
// An index out of range gives a default Touch, whose phase is Began.
Touch Input::GetTouch(int index) {
  return Sys().GetTouch(index);
}
bool Input::GetMouseButton(int button) {
  return Sys().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  return Sys().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  return Sys().GetMouseButtonUp(button);
}
Vector2 Input::MousePosition() {
  return Sys().MousePosition();
}
bool Input::TouchBeganThisFrame() {
  return Sys().TouchBeganThisFrame();
}
bool Input::GetKey(KeyCode key) {
  return Sys().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return Sys().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return Sys().GetKeyUp(key);
}
bool Input::AnyKeyDown() {
  return Sys().AnyKeyDown();
}
// Returns a copy, which stays valid after the next BeginFrame clears the typed text.
std::string Input::InputString() {
  return Sys().InputString();
}
bool Input::MultiTouchEnabled() {
  return Sys().MultiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool on) {
  Sys().SetMultiTouchEnabled(on);
}

}  // namespace Engine
