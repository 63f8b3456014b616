/*
 * Asks the engine on each call and turns any exception into 0, so callers must check before
 * dividing by a result.
 */
#include "sdk/foundation/platform/EngineUtil/ScreenInfo.h"

#include "engine/platform/Screen.h"

namespace Qavix::Core::EngineUtil {

int ScreenInfo::Width() {
  try {
    return Engine::Screen::Width();
  } catch (...) { return 0; }
}

int ScreenInfo::Height() {
  try {
    return Engine::Screen::Height();
  } catch (...) { return 0; }
}

float ScreenInfo::Dpi() {
  try {
    return Engine::Screen::Dpi();
  } catch (...) { return 0; }
}

}  // namespace Qavix::Core::EngineUtil
