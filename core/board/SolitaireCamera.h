#pragma once

#include "core/board/BusListeners.h"
#include "core/board/IBoardPlaceholders.h"
#include "core/board/SolitaireOrientation.h"
#include "core/game/Setting.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <memory>
#include <optional>

namespace Engine {
class Camera;
}

// The orientations the screen may turn to by itself, as the engine's screen takes them.
struct SolitaireAutoRotation {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;
  bool operator==(const SolitaireAutoRotation&) const = default;
};

// On the main camera: keeps the board filling the screen. It moves the camera back far enough for
// the board half-width of the orientation and device class, slides it so that world height 0 lies
// at the main canvas's board placeholder, and announces orientation and placement changes.
class SolitaireCamera : public Engine::Component {
 public:
  using AutoRotation = SolitaireAutoRotation;
  static inline AutoRotation AllowedAutoRotation{};

  // The layer the board's objects are on; hidden while a full-screen canvas covers the game.
  static constexpr const char* BoardLayerName = "Board";
  static constexpr int BoardLayer = 8;

  static constexpr float PortraitBoardWidth = 1.1f;
  static constexpr float TabletLandscapeBoardWidth = 2.1f;
  static constexpr float PhoneLandscapeBoardWidth = 2.5f;
  // World height below the board placeholder that every window shows: room for the longest pile at
  // three quarters of the squeezed spacing, which still shows most of each rank.
  static constexpr float MinimumBoardDepth = 1.9f;

  static inline SolitaireOrientation CurrentOrientation = SolitaireOrientation::Portrait;

  // Scene data: where the main screen lets the board lie.
  std::shared_ptr<IBoardPlaceholders> _placeholders;

  static Engine::Camera* MainCamera();
  static SolitaireCamera* MainSolitaireCamera();
  static SolitaireOrientation GetOrientation();
  static float GetBoardWidth();
  // World height of the screen's bottom edge on the board's plane; the lowest float without a camera.
  static float GetScreenBottomY();

  // Applies the device's auto-rotate switch: portrait both ways when on, landscape both ways too on Android or a
  // tablet; then the screen rotates automatically within that.
  static void ToggleAutoRotation();
  static bool DeviceAutoRotationIsOn();
  // At start-up: with auto-rotate off, a phone is locked to portrait and a tablet to the way it is held now.
  static void SetOrientation();
  static bool IsDeviceIPhone();

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void Update() override;
  void OnDestroy() override;

  void ArrangeCameraPlacement();
  void ArrangeBoardPlacement();

 private:
  std::optional<Engine::Vector2> BoardPlaceholderPosition() const;
  void OnSettingUpdated(Setting setting, bool newValue);
  void OnMainCanvasVisibilityChanged(bool state);
  void LogOrientation();
  void ApplyOrientation();
  void Rearrange();

  float _cameraAspect = 0.0f;
  // The screen at the last placement: a resize that keeps the aspect still changes the canvas's scale.
  int _screenWidth = 0, _screenHeight = 0;
  BusListeners _listeners;
};
