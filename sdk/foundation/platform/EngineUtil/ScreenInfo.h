#pragma once

namespace Qavix::Core::EngineUtil {

// The screen straight from the engine; 0 when the engine cannot tell.
struct ScreenInfo {
  static int Width();
  static int Height();
  static float Dpi();
};

}  // namespace Qavix::Core::EngineUtil
