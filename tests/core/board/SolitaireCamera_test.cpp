/*
 * Checks how screen size and pixel density decide orientation, board width, tablet layout, camera
 * distance and rotation locks. Each test starts an application with a chosen window through
 * Screen, then either asks the static helpers directly or adds a SolitaireCamera to a tagged
 * camera object and runs frames. Orientation, allowed rotation and the rotation switch are static
 * and outlive an application, so tests that change the rotation state use a fixture that puts it
 * back. Messages are counted to show that the camera reports a change once and stays quiet
 * otherwise.
 */
#include "core/board/SolitaireCamera.h"

#include "core/board/DeviceMeasurements.h"
#include "core/board/OrientationHelper.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/LayerMask.h"
#include "engine/runtime/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Starts an application with the given window. The caller has to hold on to the result while it
// reads screen values, and lets it go before starting another.
std::unique_ptr<Engine::Application> Screen(int width, int height, float dpi) {
  Engine::ApplicationOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  options.dpi = dpi;
  return std::make_unique<Engine::Application>(options);
}

// The tablet decision follows the diagonal in inches, not the pixel count: 1920x1200 has a
// diagonal of about 2264 pixels, which is 7.07 inches at 320 dpi but only 5.66 at 400 dpi. A
// square window counts as landscape. The tablet's own board width applies in landscape only;
// portrait gives 1.1 either way.
TEST(SolitaireCamera, OrientationBoardWidthAndTabletsFromTheScreen) {
  struct Case {
    int width;
    int height;
    float dpi;
    SolitaireOrientation orientation;
    bool tablet;
    float boardWidth;
  };
  constexpr Case cases[] = {
      {1080, 1080, 480, SolitaireOrientation::Landscape, false, 2.5f},
      {1080, 1920, 480, SolitaireOrientation::Portrait, false, 1.1f},
      {1920, 1080, 480, SolitaireOrientation::Landscape, false, 2.5f},
      {1920, 1200, 320, SolitaireOrientation::Landscape, true, 2.1f},
      {1920, 1200, 400, SolitaireOrientation::Landscape, false, 2.5f},
      {1200, 1920, 320, SolitaireOrientation::Portrait, true, 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
    auto app = Screen(c.width, c.height, c.dpi);
    EXPECT_EQ(SolitaireCamera::GetOrientation(), c.orientation);
    EXPECT_EQ(DeviceMeasurements::IsTablet(), c.tablet);
    // No camera runs in this test to keep the current orientation up to date, so it is set by hand
    // before the board width is asked for.
    SolitaireCamera::CurrentOrientation = c.orientation;
    EXPECT_FLOAT_EQ(SolitaireCamera::GetBoardWidth(), c.boardWidth);
  }
  auto app = Screen(1920, 1200, 320);
  EXPECT_NEAR(DeviceMeasurements::DeviceDiagonalSizeInInches(), 7.07f, 0.01f);
}

// Recomputes from the camera's distance and field of view how much it sees, instead of comparing
// with a fixed distance. The result stays valid if the field of view changes.
TEST(SolitaireCamera, TheCameraStandsBackSoTheBoardWidthFillsTheScreen) {
  SolitaireMessenger::ClearRegistrations();
  auto app = Screen(540, 960, 160);
  int orientationMessages = 0;
  int placements = 0;
  // The address of each counter serves as the owner of its listener, which keeps the two apart
  // without a helper object.
  SolitaireMessenger::AddListener(
      SolitaireMessengerEvents::OrientationChanged,
      Callback<SolitaireOrientation>(&orientationMessages, [&](SolitaireOrientation) { ++orientationMessages; }));
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::CameraPlacementUpdated,
                                  Callback<>(&placements, [&] { ++placements; }));
  Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
  object->SetTag(Engine::Camera::MainCameraTag);
  auto* camera = object->AddComponent<Engine::Camera>();
  object->AddComponent<SolitaireCamera>();
  app->Step();
  EXPECT_EQ(orientationMessages, 1);
  EXPECT_EQ(placements, 1);
  // The visible half-width at z = 0 is the board width.
  float d = -object->GetTransform()->LocalPosition().z;
  // The field of view is the full vertical angle in degrees; half of it in radians gives the
  // half-height, and the aspect turns that into the half-width. At 540x960 the aspect is 0.5625,
  // so a half-width of 1.1 goes with a half-height of about 1.96.
  float halfWidth = d * std::tan(camera->FieldOfView() * 0.017453292f * 0.5f) * camera->Aspect();
  EXPECT_NEAR(halfWidth, SolitaireCamera::PortraitBoardWidth, 1e-4);
  // A further frame with the same screen must not place the camera again, or listeners would redo
  // their layout in every frame.
  app->Step();
  EXPECT_EQ(placements, 1) << "nothing changed";
  // This test has no fixture, and its listeners refer to local counters, so they are removed
  // before those go out of scope.
  SolitaireMessenger::ClearRegistrations();
}

// Resets the static rotation state after each test, so that a switch turned off in one test does
// not lock the orientation in the next.
class SolitaireCameraRotation : public ::testing::Test {
 protected:
  void SetUp() override { SolitaireMessenger::ClearRegistrations(); }
  void TearDown() override {
    OrientationHelper::accelerometerRotation = true;
    SolitaireCamera::AllowedAutoRotation = {};
    SolitaireMessenger::ClearRegistrations();
  }
};

// The device switch is read at two moments only, when the camera starts and when focus returns. A
// change made in the background therefore has no effect until the player comes back.
TEST_F(SolitaireCameraRotation, AutoRotationFollowsTheDeviceSwitchWhenCreatedAndOnRegainedFocus) {
  auto app = Screen(540, 960, 160);
  // Begins with a fixed orientation, so that the request for auto-rotation seen later must come
  // from the camera.
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
  Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
  object->SetTag(Engine::Camera::MainCameraTag);
  object->AddComponent<Engine::Camera>();
  object->AddComponent<SolitaireCamera>();
  app->Step();
  // Android turns all four ways when the switch is on.
  EXPECT_EQ(SolitaireCamera::AllowedAutoRotation, (SolitaireCamera::AutoRotation{true, true, true, true}));
  EXPECT_EQ(Engine::Screen::RequestedOrientation(), Engine::ScreenOrientation::AutoRotation);

  app->SetFocused(false);
  OrientationHelper::accelerometerRotation = false;  // switched off while the game is in the background
  app->Step();
  // A frame without focus keeps the old permission although the switch is already off.
  EXPECT_TRUE(SolitaireCamera::AllowedAutoRotation.portrait);
  app->SetFocused(true);
  app->Step();
  EXPECT_EQ(SolitaireCamera::AllowedAutoRotation, (SolitaireCamera::AutoRotation{false, false, false, false}));
}

// With auto-rotation off a phone is locked to portrait even when its screen is wide, while a
// tablet keeps the way it is held. With auto-rotation on the earlier request is left as it was.
TEST_F(SolitaireCameraRotation, StartUpLocksTheOrientationOnlyWithAutoRotationOff) {
  struct Case {
    const char* label;
    int width;
    int height;
    float dpi;
    bool autoRotation;
    Engine::ScreenOrientation requested;
  };
  constexpr Case cases[] = {
      {"auto-rotation on", 540, 960, 160, true, Engine::ScreenOrientation::LandscapeRight},
      {"phone", 1920, 1080, 480, false, Engine::ScreenOrientation::Portrait},
      {"tablet held in landscape", 1920, 1200, 320, false, Engine::ScreenOrientation::LandscapeLeft},
      {"tablet held in portrait", 1200, 1920, 320, false, Engine::ScreenOrientation::Portrait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto app = Screen(c.width, c.height, c.dpi);
    OrientationHelper::accelerometerRotation = c.autoRotation;
    SolitaireCamera::AllowedAutoRotation = {};
    // Landscape right is what no locked case expects, so a result of that value means
    // SetOrientation made no request.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeRight);
    SolitaireCamera::SetOrientation();
    EXPECT_EQ(Engine::Screen::RequestedOrientation(), c.requested);
    // Only a locked tablet loses the permission for landscape left. The locked phone still has it,
    // although portrait is what was requested.
    const bool tabletLocked = !c.autoRotation && DeviceMeasurements::IsTablet();
    EXPECT_EQ(SolitaireCamera::AllowedAutoRotation.landscapeLeft, !tabletLocked);
    if (tabletLocked) {
      EXPECT_EQ(OrientationHelper::RequestedDeviceOrientation(), OrientationHelper::SCREEN_ORIENTATION_USER);
    }
  }
  EXPECT_FALSE(SolitaireCamera::IsDeviceIPhone());
}

// The message carries false to hide the board and true to show it. Only the Board layer leaves the
// culling mask, so the interface and layer 0 go on being drawn.
TEST_F(SolitaireCameraRotation, TheBoardLayerIsHiddenWhileTheMainCanvasCoversTheGame) {
  auto app = Screen(540, 960, 160);
  Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
  object->SetTag(Engine::Camera::MainCameraTag);
  auto* camera = object->AddComponent<Engine::Camera>();
  object->AddComponent<SolitaireCamera>();
  app->Step();
  const int board = Engine::LayerMask::NameToLayer("Board");
  // A negative index would mean that no such layer exists, and the mask checks below would then
  // say nothing.
  ASSERT_GE(board, 0);
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::MainCanvasVisibilityChanged, false);
  EXPECT_FALSE(camera->DrawsLayer(board));
  EXPECT_TRUE(camera->DrawsLayer(0));
  EXPECT_TRUE(camera->DrawsLayer(Engine::LayerMask::NameToLayer("UI")));
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::MainCanvasVisibilityChanged, true);
  EXPECT_EQ(camera->CullingMask(), Engine::LayerMask::Everything);
}

// The shorter side is converted to density pixels as pixels times 160 divided by dpi: 1080 at 480
// dpi gives 360, and 1200 at 320 dpi gives 600. Reaching the threshold is enough, so 360 passes
// and 361 does not. Turning the screen changes nothing, since the shorter side stays the same.
TEST(DeviceMeasurementsTest, ScreenDpiThresholdsAgainstTheShorterSideInDensityPixels) {
  struct Case {
    int width;
    int height;
    float dpi;
    float threshold;
    bool exceeds;
  };
  constexpr Case cases[] = {{1080, 1920, 480, 360, true}, {1080, 1920, 480, 361, false}, {1920, 1080, 480, 360, true},
                            {1200, 1920, 320, 600, true}, {1200, 1920, 320, 601, false}, {540, 960, 160, 540, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi) +
                 " >= " + std::to_string(c.threshold));
    auto app = Screen(c.width, c.height, c.dpi);
    EXPECT_EQ(DeviceMeasurements::IsAndroidScreenDpiExceeds(c.threshold), c.exceeds);
  }
}

// Width and height of the window stand in for the device's rotation: a tall window reports
// rotation 0 and a wide one 90. The inner block ends the first application before the second
// starts.
TEST(OrientationHelperTest, TheConfigurationFollowsTheWindowShape) {
  {
    auto app = Screen(540, 960, 160);
    EXPECT_EQ(OrientationHelper::GetDeviceOrientation(), OrientationHelper::ORIENTATION_PORTRAIT);
    EXPECT_TRUE(OrientationHelper::IsPortrait());
    EXPECT_EQ(OrientationHelper::GetDeviceRelativeRotation(), OrientationHelper::ROTATION_0);
  }
  auto app = Screen(960, 540, 160);
  EXPECT_TRUE(OrientationHelper::IsLandscape());
  EXPECT_EQ(OrientationHelper::GetDeviceRelativeRotation(), OrientationHelper::ROTATION_90);
  // The Android constant is translated into the engine's own orientation value. It is only stored
  // as a request, so the width is still 960 afterwards.
  OrientationHelper::SetDeviceOrientation(OrientationHelper::SCREEN_ORIENTATION_REVERSE_PORTRAIT);
  EXPECT_EQ(Engine::Screen::RequestedOrientation(), Engine::ScreenOrientation::PortraitUpsideDown);
  EXPECT_EQ(Engine::Screen::Width(), 960) << "the desktop window keeps its shape";
}

}  // namespace
