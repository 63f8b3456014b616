#pragma once

#include "core/platform/TKLTouch.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <vector>

// The touch source of the swipe detectors: each frame it lists up to two current touches.
class TouchKitLite : public Engine::Component {
 public:
  static constexpr int kTotalTouchesToProcess = 2;
  static constexpr float inchesToCentimeters = 2.54f;
  // 160 dots per inch, for displays that report none.
  static constexpr float DefaultPixelsPerCentimeter = 62.992126f;

  // Found once by type.
  static TouchKitLite* Instance();

  const std::vector<TKLTouch>& LiveTouches() const { return _liveTouches; }
  float PixelsPerCentimeter() const;

  void Update() override;

 private:
  static Engine::Handle<TouchKitLite>& Cached();

  std::vector<TKLTouch> _liveTouches;
};
