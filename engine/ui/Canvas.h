#pragma once

// The root of a drawn UI: its rectangle covers the screen (size = screen pixels ÷ scale factor),
// its children are drawn in hierarchy order and hit in reverse. A disabled canvas draws nothing and
// catches no pointer. Canvases are drawn in ascending sort order (ties: the order they were
// enabled); a canvas nested in another draws as part of it unless it overrides the sorting.
//
// Render modes: ScreenSpaceOverlay puts canvas units straight on screen pixels; ScreenSpaceCamera
// lays the canvas out the same way but the pointer and drawing go through a camera's projection
// (tier 1 for the pointer, beneath overlays); WorldSpace leaves the rectangle to the scene.

#include "engine/camera/Camera.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <vector>

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  // The camera of ScreenSpaceCamera mode (none: drawn as an overlay).
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);
  // How far in front of that camera the canvas lies.
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float d);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value);
  // Screen pixels per canvas unit.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);
  // Reference pixels per unit of the scaler (sprites' pixels per unit are measured against it).
  float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v; }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The canvas this one draws with (itself when root or overriding).
  Canvas* SortingCanvas();
  // Pointer tier: 2 overlay, 1 camera.
  int PointerTier() const;
  // The camera of pointer and drawing: null for overlays.
  const Camera* Projection() const;

  // World ↔ screen pixels for this canvas (identity in x and y for overlays).
  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 screen, float worldZ) const;

  RectTransform* GetRectTransform() const;
  // Brings the root rectangle in line with the screen and the scale factor now.
  void Refresh();

  // Enabled canvases that draw on their own (roots and overriding nested ones), by sort order.
  static std::vector<Canvas*> SortedDrawRoots();
  static const std::vector<Canvas*>& EnabledCanvases();
  // Bumps when any canvas's order or membership changes.
  static uint64_t OrderVersion();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unregister();

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> _camera;
  float _planeDistance = 100.0f;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1.0f;
  float _referencePixelsPerUnit = 100.0f;
  int _screenListener = 0;
  uint64_t _enableSerial = 0;
};

}  // namespace Engine::UI
