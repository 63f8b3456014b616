#pragma once

// The screen as the ad unit choice measures it. The card game core keeps a twin of the same name;
// this one differs where the ads SDK's sizes are concerned (the device scale off Android).
namespace Ruzaruvi::Ads {

class DeviceMeasurements {
 public:
  static bool IsAndroid();
  // Android with a screen diagonal over 6.5 inches; never elsewhere.
  static bool IsTablet();
  static float DeviceDiagonalSizeInInches();
  // The shorter screen side in density-independent pixels is at least `threshold`.
  static bool IsAndroidScreenDpiExceeds(float threshold);
  static bool IsLandscape();
  static float DeviceScale();
  // Density-independent pixels to screen pixels.
  static float CalculateDevicePixel(float size);
};

}  // namespace Ruzaruvi::Ads
