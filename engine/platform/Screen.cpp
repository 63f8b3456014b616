/*
 * Forwards each call to the ScreenState of the current Application, looked up anew every time, so
 * nothing is cached here.
 */
#include "engine/platform/Screen.h"

#include "engine/runtime/Application.h"

namespace Engine {

ScreenState& Screen::State() {
  return Application::Current().Screen();
}
int Screen::Width() {
  return State().Profile().width;
}
int Screen::Height() {
  return State().Profile().height;
}
float Screen::Dpi() {
  return State().Profile().dpi;
}
Rect Screen::SafeArea() {
  return State().Profile().SafeArea();
}
ScreenOrientation Screen::Orientation() {
  return State().Profile().Orientation();
}
// Stores the request only; Orientation() still comes from the profile.
void Screen::SetOrientation(ScreenOrientation requested) {
  State().SetRequestedOrientation(requested);
}
ScreenOrientation Screen::RequestedOrientation() {
  return State().RequestedOrientation();
}
bool Screen::FullScreen() {
  return State().FullScreen();
}
void Screen::SetFullScreen(bool on) {
  State().SetFullScreen(on);
}
// The reference points into the state, so a later SetProfile changes what it shows.
const DeviceProfile& Screen::Profile() {
  return State().Profile();
}

}  // namespace Engine
