/*
 * Answers orientation questions from the shape of the screen profile at the moment of the call,
 * and turns Android's request numbers into the engine's orientations. The two directions are
 * independent: the last request is kept only for RequestedDeviceOrientation, and no other query
 * reads it. A request therefore changes their answers only once the profile itself has changed.
 */
#include "core/board/OrientationHelper.h"

#include "engine/platform/Screen.h"

namespace {

int g_requested = -1;

}  // namespace

int OrientationHelper::GetDeviceOrientation() {
  return Engine::Screen::Profile().IsPortrait() ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
}

bool OrientationHelper::IsPortrait() {
  return GetDeviceOrientation() == ORIENTATION_PORTRAIT;
}

bool OrientationHelper::IsLandscape() {
  return GetDeviceOrientation() == ORIENTATION_LANDSCAPE;
}

int OrientationHelper::GetDeviceRelativeRotation() {
  return IsPortrait() ? ROTATION_0 : ROTATION_90;
}

void OrientationHelper::SetDeviceOrientation(int orientation) {
  g_requested = orientation;
  switch (orientation) {
    case SCREEN_ORIENTATION_PORTRAIT:
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
      break;
    case SCREEN_ORIENTATION_REVERSE_PORTRAIT:
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::PortraitUpsideDown);
      break;
    case SCREEN_ORIENTATION_LANDSCAPE:
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
      break;
    case SCREEN_ORIENTATION_REVERSE_LANDSCAPE:
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeRight);
      break;
    default:
      // SCREEN_ORIENTATION_USER has no case of its own and lands here, like every number not
      // listed above.
      Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
      break;
  }
}

int OrientationHelper::RequestedDeviceOrientation() {
  return g_requested;
}
