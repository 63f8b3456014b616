/*
 * Derives the safe area, orientation and diagonal from a profile's pixels, insets and dpi, and
 * builds the preset profiles.
 */
#include "engine/platform/DeviceProfile.h"

#include <cmath>

namespace Engine {

Rect DeviceProfile::SafeArea() const {
  float w = static_cast<float>(width - insets.left - insets.right);
  float h = static_cast<float>(height - insets.top - insets.bottom);
  // The origin is at the bottom left, so y is the bottom inset. NotchedPhone gives x 0, y 102,
  // width 1125 and height 2436 - 132 - 102 = 2202. Insets larger than the screen give 0, not a
  // negative size.
  return Rect{static_cast<float>(insets.left), static_cast<float>(insets.bottom), w < 0 ? 0 : w, h < 0 ? 0 : h};
}

ScreenOrientation DeviceProfile::Orientation() const {
  return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

float DeviceProfile::DiagonalInches() const {
  // Guards the divisions below against a dpi of zero or less.
  float d = dpi > 0.0f ? dpi : DefaultDpi;
  float w = static_cast<float>(width) / d;
  float h = static_cast<float>(height) / d;
  // Tablet() comes to about 5.8 by 7.8 inches, so 9.7, above the tablet limit; NotchedPhone()
  // stays below it at about 5.9.
  return std::sqrt(w * w + h * h);
}

DeviceProfile DeviceProfile::Desktop(int width, int height, float dpi) {
  DeviceProfile p;
  p.name = "desktop";
  p.width = width;
  p.height = height;
  p.dpi = dpi > 0.0f ? dpi : DefaultDpi;
  return p;
}

DeviceProfile DeviceProfile::NotchedPhone() {
  DeviceProfile p;
  p.name = "notched-phone";
  p.width = 1125;
  p.height = 2436;
  p.dpi = 458.0f;
  p.insets = SafeAreaInsets{0, 132, 0, 102};
  return p;
}

DeviceProfile DeviceProfile::Tablet() {
  DeviceProfile p;
  p.name = "tablet";
  p.width = 1536;
  p.height = 2048;
  p.dpi = 264.0f;
  return p;
}

}  // namespace Engine
