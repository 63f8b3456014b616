/*
 * Turns the real or simulated safe area into canvas units or screen-fraction anchors, both
 * starting from the same pixel rectangle.
 */
#include "ui/SafeAreaRect.h"

#include "core/build/BuildInfo.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

Engine::Rect SafeAreaRect::GetPixelSafeArea(SafeAreaDevice device) {
  if (device == SafeAreaDevice::None) { return Engine::Screen::SafeArea(); }
  float w = static_cast<float>(Engine::Screen::Width());
  float h = static_cast<float>(Engine::Screen::Height());
  const auto& templates =
      device == SafeAreaDevice::IPhoneX ? SafeAreaTemplates::NSA_iPhoneX : SafeAreaTemplates::NSA_iPhoneXsMax;
  // Only w < h counts as portrait, so a square screen takes the landscape entry.
  const Engine::Rect& n = templates[w < h ? 0 : 1];
  return {n.x * w, n.y * h, n.width * w, n.height * h};
}

Engine::Rect SafeAreaRect::GetSafeArea(Engine::Vector3 canvasScale, SafeAreaDevice device) {
  Engine::Rect r = GetPixelSafeArea(device);
  // At a canvas scale of 2, a 68 pixel bottom inset becomes 34 units; z plays no part.
  return {r.x / canvasScale.x, r.y / canvasScale.y, r.width / canvasScale.x, r.height / canvasScale.y};
}

SafeAreaDevice SafeAreaRect::EffectiveDevice() {
  return BuildInfo::isEngineEditor() ? CurrentDevice : SafeAreaDevice::None;
}

void SafeAreaRect::ApplyToRectTransform(Engine::RectTransform* transform, SafeAreaEdges edges) {
  ApplyToRectTransform(transform, edges, EffectiveDevice());
}

void SafeAreaRect::ApplyToRectTransform(Engine::RectTransform* transform, SafeAreaEdges edges, SafeAreaDevice device) {
  if (!transform) { return; }
  Engine::Rect area = GetPixelSafeArea(device);
  float w = static_cast<float>(Engine::Screen::Width());
  float h = static_cast<float>(Engine::Screen::Height());
  // Without a screen size the divisions below have no usable result, so the anchors stay as they
  // were.
  if (w <= 0 || h <= 0) { return; }
  Engine::Vector2 min{HasEdge(edges, SafeAreaEdges::Left) ? area.x / w : 0.0f,
                      HasEdge(edges, SafeAreaEdges::Bottom) ? area.y / h : 0.0f};
  // The far edges are positions, not insets, hence origin plus size: for a simulated IPhoneX 1624
  // pixels high in portrait, (68 + 1468) / 1624 gives about 0.946.
  Engine::Vector2 max{HasEdge(edges, SafeAreaEdges::Right) ? (area.x + area.width) / w : 1.0f,
                      HasEdge(edges, SafeAreaEdges::Top) ? (area.y + area.height) / h : 1.0f};
  transform->SetAnchorMin(min);
  transform->SetAnchorMax(max);
}
