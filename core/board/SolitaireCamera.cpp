/*
 * Places the main camera so that the board fits the window, and tells the rest of the game when
 * that placement changes. Update compares the screen with the values of the last placement; a new
 * orientation goes through ApplyOrientation, a mere resize straight to Rearrange. Both end in the
 * same order: canvas scale, camera distance, vertical slide, then the CameraPlacementUpdated
 * message, on which the tableaus fit their piles again. The order matters, because the distance
 * step puts the camera back to height 0 and the slide measures through the camera at its new
 * distance.
 */
#include "core/board/SolitaireCamera.h"

#include "core/board/DeviceMeasurements.h"
#include "core/board/OrientationHelper.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/LayerMask.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

Engine::Camera* SolitaireCamera::MainCamera() {
  return Engine::Camera::Main();
}

SolitaireCamera* SolitaireCamera::MainSolitaireCamera() {
  Engine::Camera* camera = MainCamera();
  return camera ? camera->GetComponent<SolitaireCamera>() : nullptr;
}

SolitaireOrientation SolitaireCamera::GetOrientation() {
  // A square window counts as landscape.
  return Engine::Screen::Width() >= Engine::Screen::Height() ? SolitaireOrientation::Landscape
                                                             : SolitaireOrientation::Portrait;
}

float SolitaireCamera::GetBoardWidth() {
  if (CurrentOrientation == SolitaireOrientation::Portrait) { return PortraitBoardWidth; }
  return DeviceMeasurements::IsTablet() ? TabletLandscapeBoardWidth : PhoneLandscapeBoardWidth;
}

void SolitaireCamera::ToggleAutoRotation() {
  const bool on = DeviceAutoRotationIsOn();
  const bool landscape = on && (DeviceMeasurements::IsAndroid() || DeviceMeasurements::IsTablet());
  // With the switch on, a phone that is not Android gets {true, true, false, false}; with it off
  // all four are false. AutoRotation is requested in either case, so the flags carry the
  // difference.
  AllowedAutoRotation = AutoRotation{on, on, landscape, landscape};
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
}

bool SolitaireCamera::DeviceAutoRotationIsOn() {
  return OrientationHelper::accelerometerRotation;
}

void SolitaireCamera::SetOrientation() {
  if (DeviceAutoRotationIsOn()) { return; }
  if (!DeviceMeasurements::IsTablet()) {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    return;
  }
  // The helper hands the USER request to the engine as AutoRotation; the orientation read next
  // then picks the fixed one that replaces it.
  OrientationHelper::SetDeviceOrientation(OrientationHelper::SCREEN_ORIENTATION_USER);
  const int rotation = OrientationHelper::GetDeviceRelativeRotation();
  if (OrientationHelper::IsLandscape()) {
    Engine::Screen::SetOrientation(rotation == OrientationHelper::ROTATION_90
                                       ? Engine::ScreenOrientation::LandscapeLeft
                                       : Engine::ScreenOrientation::LandscapeRight);
  } else {
    Engine::Screen::SetOrientation(rotation == OrientationHelper::ROTATION_0
                                       ? Engine::ScreenOrientation::Portrait
                                       : Engine::ScreenOrientation::PortraitUpsideDown);
  }
  AllowedAutoRotation = AutoRotation{false, false, false, false};
}

bool SolitaireCamera::IsDeviceIPhone() {
  // True for every device that is neither Android nor a tablet; nothing more specific is tested.
  return DeviceMeasurements::IsAndroid() ? false : !DeviceMeasurements::IsTablet();
}

float SolitaireCamera::GetScreenBottomY() {
  Engine::Camera* camera = MainCamera();
  if (!camera) { return std::numeric_limits<float>::lowest(); }
  // The depth passed is the camera's distance to the plane z = 0, where the board lies; with
  // perspective, another depth would give another height. For a camera at z = -4 it is 4.
  return camera->ScreenToWorldPoint({0.0f, 0.0f, -camera->GetTransform()->Position().z}).y;
}

void SolitaireCamera::LogOrientation() {
  Engine::Debug::Log(std::string("Orientation: ") +
                     (CurrentOrientation == SolitaireOrientation::Portrait ? "Portrait" : "Landscape"));
}

void SolitaireCamera::ApplyOrientation() {
  // Stored before anything else, since GetBoardWidth reads it during Rearrange and listeners may
  // read it too. OrientationChanged goes out while the camera still has its old place; whoever
  // needs the new one must wait for CameraPlacementUpdated.
  CurrentOrientation = GetOrientation();
  LogOrientation();
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged, CurrentOrientation);
  Rearrange();
}

void SolitaireCamera::Rearrange() {
  // The board placeholder is measured in the main canvas's units, so the canvas takes the new
  // screen's scale before the camera and the board are placed against it.
  if (_placeholders) { _placeholders->FitScaleToScreen(); }
  ArrangeCameraPlacement();
  ArrangeBoardPlacement();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CameraPlacementUpdated);
}

void SolitaireCamera::DescribeReferences(Engine::References& refs) {
  refs.Required("_placeholders", _placeholders);
}

std::optional<Engine::Vector2> SolitaireCamera::BoardPlaceholderPosition() const {
  return _placeholders ? _placeholders->BoardPlaceholderPosition() : std::nullopt;
}

void SolitaireCamera::Awake() {
  // The name is given to layer 8 only if no layer carries it yet, so a layer named elsewhere keeps
  // its number.
  if (Engine::LayerMask::NameToLayer(BoardLayerName) < 0) {
    Engine::LayerMask::SetLayerName(BoardLayer, BoardLayerName);
  }
  ToggleAutoRotation();
}

// A change of the system's auto-rotate switch made while the game was in the background counts from here.
void SolitaireCamera::OnApplicationFocus(bool focused) {
  if (focused) { ToggleAutoRotation(); }
}

void SolitaireCamera::Start() {
  // The first placement is made without comparing, so the orientation is announced at start even
  // when it equals the default value.
  ApplyOrientation();
  _listeners.Add(SolitaireMessengerEvents::SettingUpdated,
                 Callback<Setting, bool>(this, &SolitaireCamera::OnSettingUpdated));
  _listeners.Add(SolitaireMessengerEvents::MainCanvasVisibilityChanged,
                 Callback<bool>(this, &SolitaireCamera::OnMainCanvasVisibilityChanged));
}

void SolitaireCamera::OnDestroy() {
  _listeners.RemoveAll();
}

void SolitaireCamera::Update() {
  // ApplyOrientation also stores the new aspect and size, so the test below does not normally
  // place everything a second time in the same frame.
  if (GetOrientation() != CurrentOrientation) { ApplyOrientation(); }
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (camera && (camera->Aspect() != _cameraAspect || Engine::Screen::Width() != _screenWidth ||
                 Engine::Screen::Height() != _screenHeight)) {
    Rearrange();
  }
}

void SolitaireCamera::ArrangeCameraPlacement() {
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (!camera) { return; }
  // Remembered for the comparison in Update. Without this the placement would be redone and
  // announced every frame.
  _cameraAspect = camera->Aspect();
  _screenWidth = Engine::Screen::Width();
  _screenHeight = Engine::Screen::Height();
  float w = GetBoardWidth();
  float tanHalf = std::tan(camera->FieldOfView() * 0.017453292f * 0.5f);
  // At distance d the camera sees d * tanHalf of height and d * tanHalf * aspect of width to each
  // side of its centre, so this d makes the half-width exactly w. With a field of view of 60
  // degrees, aspect 0.5 and w = 1.1 it is 1.1 / 0.577 / 0.5, about 3.81. The factor in tanHalf
  // turns degrees into radians.
  float d = w / tanHalf / _cameraAspect;
  // A window too short for its width would leave the tableaus no height to spread their piles in:
  // there the camera stands back until `MinimumBoardDepth` below the board placeholder is in sight.
  std::optional<Engine::Vector2> placeholder = BoardPlaceholderPosition();
  float screenHeight = static_cast<float>(Engine::Screen::Height());
  float belowPlaceholder = placeholder ? placeholder->y : 0.0f;
  if (belowPlaceholder > 0.0f && screenHeight > 0.0f) {
    // One pixel covers 2 * d * tanHalf / screenHeight of world height, and the pixels below the
    // placeholder must cover MinimumBoardDepth. With 1000 pixels of height, the placeholder at 800
    // and the same field of view, d must be at least about 2.06, so the 3.81 from the width stays.
    // The larger distance wins, which can only show more on the sides.
    d = std::max(d, MinimumBoardDepth * screenHeight / (2.0f * tanHalf * belowPlaceholder));
  }
  GetTransform()->SetLocalPosition({0.0f, 0.0f, -d});
}

void SolitaireCamera::ArrangeBoardPlacement() {
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (!camera) { return; }
  std::optional<Engine::Vector2> placeholder = BoardPlaceholderPosition();
  if (!placeholder) { return; }
  Engine::Vector2 screen = *placeholder;
  Engine::Vector3 local = GetTransform()->LocalPosition();
  Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, -GetTransform()->Position().z});
  // Moving the camera down by the height it sees at the placeholder brings world height 0 there:
  // if the placeholder shows 1.2, the camera goes down by 1.2. Repeating the step changes nothing,
  // as the height read is then 0.
  GetTransform()->SetLocalPosition({local.x, local.y - world.y, local.z});
}

void SolitaireCamera::OnSettingUpdated(Setting setting, bool /*newValue*/) {
  // Only the slide is redone for this setting; the distance stays as it was.
  if (setting == Setting::HideScoreboard) { ArrangeBoardPlacement(); }
}

// While a full-screen canvas covers the game the board is not drawn: it is hidden under the canvas anyway.
void SolitaireCamera::OnMainCanvasVisibilityChanged(bool state) {
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (!camera) { return; }
  // The layer is looked up by name because Awake leaves an existing "Board" layer at its own
  // number. Only that layer's bit is taken out of the mask, so everything else is still drawn.
  const int board = Engine::LayerMask::NameToLayer(BoardLayerName);
  camera->SetCullingMask(state ? Engine::LayerMask::Everything
                               : Engine::LayerMask::Everything & ~Engine::LayerMask::Bit(board));
}
