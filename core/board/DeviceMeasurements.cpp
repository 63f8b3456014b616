/*
 * Derives physical size, device class and density conversions from the current screen values on
 * each call, keeping no state. Where the screen reports no positive dpi, 160 stands in, which
 * makes one density-independent pixel equal one pixel and avoids a division by zero.
 */
#include "core/board/DeviceMeasurements.h"

#include "core/board/SolitaireCamera.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"

#include <algorithm>
#include <cmath>

bool DeviceMeasurements::IsAndroid() {
  return Engine::Application::Platform() == Engine::RuntimePlatform::Android;
}

float DeviceMeasurements::DeviceDiagonalSizeInInches() {
  float dpi = Engine::Screen::Dpi() > 0.0f ? Engine::Screen::Dpi() : 160.0f;
  float w = static_cast<float>(Engine::Screen::Width()) / dpi;
  float h = static_cast<float>(Engine::Screen::Height()) / dpi;
  return std::sqrt(w * w + h * h);
}

bool DeviceMeasurements::IsTablet() {
  return IsAndroid() && DeviceDiagonalSizeInInches() > 6.5f;
}

bool DeviceMeasurements::IsLandscape() {
  return SolitaireCamera::GetOrientation() == SolitaireOrientation::Landscape;
}

float DeviceMeasurements::DeviceScale() {
  return 1.0f;
}

bool DeviceMeasurements::IsAndroidScreenDpiExceeds(float threshold) {
  const float xdpi = Engine::Screen::Dpi() > 0.0f ? Engine::Screen::Dpi() : 160.0f;
  const float shorter = static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height()));
  // For 1080 x 1920 at 480 dpi the shorter side is 1080 / 3 = 360, so a threshold of 360 passes
  // and 361 does not.
  return threshold <= shorter / (xdpi / 160.0f);
}

// The desktop has no density conversion of its own: one density-independent pixel per dpi/160.
float DeviceMeasurements::CalculateDevicePixel(float size) {
  float dpi = Engine::Screen::Dpi() > 0.0f ? Engine::Screen::Dpi() : 160.0f;
  // A size of 10 at 320 dpi gives 20 pixels.
  return size * dpi / 160.0f;
}
