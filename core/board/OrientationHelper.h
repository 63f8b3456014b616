#pragma once

// The display configuration as Android reports it, with Android's constants. On the desktop the answers come
// from the device profile: a window taller than wide is a portrait configuration in its natural rotation, a
// square or wider one a landscape configuration turned a quarter. Orientation requests are handed to the
// engine's screen; the desktop window keeps following its own shape, as it does for a device rotation.
class OrientationHelper {
 public:
  // Configuration orientation.
  static constexpr int ORIENTATION_UNDEFINED = 0;
  static constexpr int ORIENTATION_PORTRAIT = 1;
  static constexpr int ORIENTATION_LANDSCAPE = 2;
  // Display rotation.
  static constexpr int ROTATION_0 = 0;
  static constexpr int ROTATION_90 = 1;
  static constexpr int ROTATION_180 = 2;
  static constexpr int ROTATION_270 = 3;
  static constexpr int PORTRAIT = 0;
  static constexpr int LANDSCAPE = 1;
  // Requested activity orientation.
  static constexpr int SCREEN_ORIENTATION_LANDSCAPE = 0;
  static constexpr int SCREEN_ORIENTATION_PORTRAIT = 1;
  static constexpr int SCREEN_ORIENTATION_USER = 2;
  static constexpr int SCREEN_ORIENTATION_REVERSE_LANDSCAPE = 8;
  static constexpr int SCREEN_ORIENTATION_REVERSE_PORTRAIT = 9;

  // The system's auto-rotate switch ("accelerometer_rotation" = 1). A desktop window can always be reshaped,
  // so it reads as on; tests switch it as a user would switch the system setting.
  static inline bool accelerometerRotation = true;

  static int GetDeviceOrientation();
  static bool IsPortrait();
  static bool IsLandscape();
  static int GetDeviceRelativeRotation();
  static void SetDeviceOrientation(int orientation);
  // The last value given to SetDeviceOrientation; -1 before any.
  static int RequestedDeviceOrientation();
};
