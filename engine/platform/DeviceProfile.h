#pragma once

// What the game learns about its device: the screen in pixels (the window's drawable size on the desktop),
// its dpi, the safe area and the derived facts (orientation by aspect, tablet by diagonal).

#include "engine/math/Rect.h"
#include "engine/platform/ScreenOrientation.h"

#include <string>

namespace Engine {

struct SafeAreaInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const SafeAreaInsets&) const = default;
};

struct DeviceProfile {
  static constexpr float DefaultDpi = 160.0f;
  static constexpr float TabletDiagonalInches = 6.5f;

  std::string name = "desktop";
  int width = 540;
  int height = 960;
  float dpi = DefaultDpi;
  SafeAreaInsets insets{};

  // Pixels, origin at the bottom left.
  Rect SafeArea() const;
  // Taller than wide is portrait; square and wider are landscape.
  ScreenOrientation Orientation() const;
  bool IsPortrait() const { return height > width; }
  float DiagonalInches() const;
  bool IsTablet() const { return DiagonalInches() > TabletDiagonalInches; }

  static DeviceProfile Desktop(int width, int height, float dpi = DefaultDpi);
  // A phone with a notch and a home indicator, for layout tests.
  static DeviceProfile NotchedPhone();
  // A 10-inch tablet.
  static DeviceProfile Tablet();

  bool operator==(const DeviceProfile&) const = default;
};

}  // namespace Engine
