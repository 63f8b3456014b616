#pragma once

// A perspective camera on a GameObject: it looks along its transform's forward (+z), with up its +y. The
// screen is the whole display, pixels with the origin at the bottom left. The aspect follows the screen
// (width / height) unless set. Layers whose bit is clear in the culling mask are not drawn.
//
// Camera::Main() is the first enabled camera on an active object tagged "MainCamera"; the look-up is cached
// and made again when that camera was destroyed or left the active hierarchy.

#include "engine/camera/Ray.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/LayerMask.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Camera : public Component {
 public:
  static constexpr const char* MainCameraTag = "MainCamera";
  static Camera* Main();

  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float Aspect() const;
  void SetAspect(float aspect) { _aspect = aspect; }
  void ResetAspect() { _aspect.reset(); }
  float NearClipPlane() const { return _near; }
  void SetNearClipPlane(float d) { _near = d; }
  float FarClipPlane() const { return _far; }
  void SetFarClipPlane(float d) { _far = d; }
  uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
  bool DrawsLayer(int layer) const { return (_cullingMask & LayerMask::Bit(layer)) != 0; }
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  int PixelWidth() const;
  int PixelHeight() const;

  // Screen pixels; the result's z is the distance in front of the camera along its view axis.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // `screen.z` is the distance in front of the camera along its view axis.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;

 private:
  float TanHalfFov() const;
  float _fieldOfView = 60.0f;
  std::optional<float> _aspect;
  float _near = 0.3f;
  float _far = 1000.0f;
  uint32_t _cullingMask = LayerMask::Everything;
  int _depth = 0;
  Color _background = Color::Black();
  // Every world point drawn or hit-tested goes through the view matrix: kept while no transform moved.
  mutable uint64_t _viewSeen = 0;
  mutable Matrix4x4 _cameraToWorld;
  mutable Matrix4x4 _worldToCamera;
};

}  // namespace Engine
