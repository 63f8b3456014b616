#pragma once

// The screen as the game reads it (of the current Application; see ScreenState).

#include "engine/math/Rect.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/platform/ScreenState.h"

namespace Engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static Rect SafeArea();
  // From the aspect: taller than wide is Portrait, else LandscapeLeft.
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation requested);
  static ScreenOrientation RequestedOrientation();
  static bool FullScreen();
  static void SetFullScreen(bool on);
  static const DeviceProfile& Profile();
  static ScreenState& State();
};

}  // namespace Engine
