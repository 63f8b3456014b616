#pragma once

// Tells tablets from phones and converts sizes, from the engine's screen size and dpi.
class DeviceMeasurements {
 public:
  static bool IsAndroid();
  static float DeviceDiagonalSizeInInches();
  // Android with a screen diagonal over 6.5 inches.
  static bool IsTablet();
  static bool IsLandscape();
  static float DeviceScale();
  static float CalculateDevicePixel(float size);
  // True when `threshold` is at most the shorter screen side in density-independent pixels (side / (xdpi / 160)).
  static bool IsAndroidScreenDpiExceeds(float threshold);
};
