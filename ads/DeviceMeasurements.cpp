/*
 * Forwards the screen questions to the core's class of the same name, reached through an alias
 * because the plain name means this class here, and works out the device scale itself.
 */
#include "ads/DeviceMeasurements.h"

#include "core/board/DeviceMeasurements.h"
#include "engine/platform/Screen.h"

namespace Ruzaruvi::Ads {

using CoreMeasurements = ::DeviceMeasurements;

bool DeviceMeasurements::IsAndroid() {
  return CoreMeasurements::IsAndroid();
}

bool DeviceMeasurements::IsTablet() {
  return CoreMeasurements::IsTablet();
}

float DeviceMeasurements::DeviceDiagonalSizeInInches() {
  return CoreMeasurements::DeviceDiagonalSizeInInches();
}

bool DeviceMeasurements::IsAndroidScreenDpiExceeds(float threshold) {
  return CoreMeasurements::IsAndroidScreenDpiExceeds(threshold);
}

bool DeviceMeasurements::IsLandscape() {
  return CoreMeasurements::IsLandscape();
}

float DeviceMeasurements::DeviceScale() {
  if (IsAndroid()) { return 1.0f; }
  const int width = Engine::Screen::Width();
  const int height = Engine::Screen::Height();
  // Both sides must pass, so orientation does not matter: a phone of 1170 by 2532 gets 3, one of
  // 750 by 1334 gets 2, one of 320 by 480 gets 1.
  if (!IsTablet() && width >= 1080 && height >= 1080) { return 3.0f; }
  if (IsTablet() ? (width > 768 && height > 768) : (width > 320 && height > 320)) { return 2.0f; }
  return 1.0f;
}

float DeviceMeasurements::CalculateDevicePixel(float size) {
  if (IsAndroid()) { return CoreMeasurements::CalculateDevicePixel(size); }
  // At scale 3, a size of 50 becomes 150 pixels.
  return DeviceScale() * size;
}

}  // namespace Ruzaruvi::Ads
