#include "core/board/SolitaireCamera.h"

#include "core/board/DeviceMeasurements.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<Engine::Application> Screen(int width, int height, float dpi) {
  Engine::ApplicationOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  options.dpi = dpi;
  return std::make_unique<Engine::Application>(options);
}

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
    SolitaireCamera::CurrentOrientation = c.orientation;
    EXPECT_FLOAT_EQ(SolitaireCamera::GetBoardWidth(), c.boardWidth);
  }
  auto app = Screen(1920, 1200, 320);
  EXPECT_NEAR(DeviceMeasurements::DeviceDiagonalSizeInInches(), 7.07f, 0.01f);
}

TEST(SolitaireCamera, TheCameraStandsBackSoTheBoardWidthFillsTheScreen) {
  SolitaireMessenger::ClearRegistrations();
  auto app = Screen(540, 960, 160);
  int orientationMessages = 0;
  int placements = 0;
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
  float halfWidth = d * std::tan(camera->FieldOfView() * 0.017453292f * 0.5f) * camera->Aspect();
  EXPECT_NEAR(halfWidth, SolitaireCamera::PortraitBoardWidth, 1e-4);
  app->Step();
  EXPECT_EQ(placements, 1) << "nothing changed";
  SolitaireMessenger::ClearRegistrations();
}

}  // namespace
