#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "ui/SafeAreaEdges.h"

#include <array>

namespace Engine {
class RectTransform;
}

// The safe area in screen pixels (origin bottom left) and anchoring to it. The simulated phones of
// the development editor take effect only there; this build never runs inside it, so
// `CurrentDevice` is kept but not applied.
class SafeAreaRect {
 public:
  static inline SafeAreaDevice CurrentDevice = SafeAreaDevice::None;

  static Engine::Rect GetPixelSafeArea(SafeAreaDevice device);
  static Engine::Rect GetSafeArea(Engine::Vector3 canvasScale, SafeAreaDevice device);
  static Engine::Rect GetSafeArea() { return GetSafeArea({1, 1, 1}, SafeAreaDevice::None); }
  static void ApplyToRectTransform(Engine::RectTransform* transform, SafeAreaEdges edges);
  static void ApplyToRectTransform(Engine::RectTransform* transform, SafeAreaEdges edges, SafeAreaDevice device);
  // The device the editor simulates, or None outside the editor.
  static SafeAreaDevice EffectiveDevice();
};

// Normalised safe areas of two phones: element 0 portrait, element 1 landscape.
class SafeAreaTemplates {
 public:
  static constexpr std::array<Engine::Rect, 2> NSA_iPhoneX = {
      Engine::Rect{0.0f, 34.0f / 812.0f, 1.0f, 734.0f / 812.0f},
      Engine::Rect{44.0f / 812.0f, 21.0f / 375.0f, 724.0f / 812.0f, 354.0f / 375.0f}};
  static constexpr std::array<Engine::Rect, 2> NSA_iPhoneXsMax = {
      Engine::Rect{0.0f, 34.0f / 896.0f, 1.0f, 818.0f / 896.0f},
      Engine::Rect{44.0f / 896.0f, 21.0f / 414.0f, 808.0f / 896.0f, 393.0f / 414.0f}};
};
