/*
 * Checks the projection between world units and screen pixels, the lookup of the main camera by
 * its tag, and the culling of layers. The fixture gives each test a new application with a screen
 * of 540 by 960 and one tagged camera. The tests move the camera's transform or resize the screen
 * and read the result back without stepping a frame.
 */
#include "engine/camera/Camera.h"

#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  // Members are initialised in this order: the application before the object, and the object
  // before the camera that is added to it.
  Engine::Application app;
  GameObject* object = [] {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag(Camera::MainCameraTag);
    return o;
  }();
  Camera* camera = object->AddComponent<Camera>();
};

// Main() must not hand out a destroyed camera: it gives null and later finds the new one. The
// second object has another name, so the tag alone decides.
TEST_F(CameraTest, MainIsTheTaggedCameraAndIsFoundAgainAfterItWasDestroyed) {
  EXPECT_EQ(Camera::Main(), camera);
  GameObject::DestroyImmediate(object);
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject* again = GameObject::Create("Other");
  again->SetTag(Camera::MainCameraTag);
  Camera* second = again->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), second);
}

TEST_F(CameraTest, TheBoardWidthFillsTheScreenAtTheComputedDistance) {
  // The game places its camera at d = W / tan(fov / 2) / aspect so that the half-width W shows at z = 0.
  const float halfWidth = 1.1f;
  // At distance d half the visible height is d * tan(fov / 2), and the aspect turns that into half
  // the width; solved for d, this is the line below. The constant converts degrees to radians.
  float d = halfWidth / std::tan(camera->FieldOfView() * 0.017453292f * 0.5f) / camera->Aspect();
  object->GetTransform()->SetLocalPosition({0, 0, -d});
  Vector3 right = camera->WorldToScreenPoint({halfWidth, 0, 0});
  EXPECT_NEAR(right.x, 540.0f, 0.01f);
  EXPECT_NEAR(right.y, 480.0f, 0.01f);
  // z carries the distance in front of the camera, which ScreenToWorldPoint needs for the way
  // back.
  EXPECT_NEAR(right.z, d, 1e-4f);
  Vector3 left = camera->WorldToScreenPoint({-halfWidth, 0, 0});
  EXPECT_NEAR(left.x, 0.0f, 0.01f);
}

// The view is kept between reads: a camera that moves, or whose parent moves, is seen at once.
TEST_F(CameraTest, ThePointOnScreenFollowsTheCameraAndItsParentAfterAnEarlierRead) {
  object->GetTransform()->SetLocalPosition({0, 0, -10});
  const float centre = camera->WorldToScreenPoint({0, 0, 0}).x;
  EXPECT_NEAR(centre, 270.0f, 0.01f);
  object->GetTransform()->SetLocalPosition({1, 0, -10});
  const float moved = camera->WorldToScreenPoint({0, 0, 0}).x;
  // The camera went right, so the fixed point moves left on the screen.
  EXPECT_LT(moved, centre - 1.0f);
  GameObject* rig = GameObject::Create("Rig");
  object->SetParent(rig, false);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, moved, 0.01f);
  // The rig at -1 and the camera's local 1 add up to 0, which centres the point again.
  rig->GetTransform()->SetLocalPosition({-1, 0, 0});
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, centre, 0.01f);
}

// The camera stands off all three axes and one point lies at z = 1, so a swapped sign or an
// ignored depth would show.
TEST_F(CameraTest, ScreenToWorldAtADepthInvertsWorldToScreen) {
  object->GetTransform()->SetLocalPosition({0.3f, -1.0f, -7.0f});
  const Vector3 points[] = {{0, 0, 0}, {1.5f, 2.0f, 0}, {-0.7f, 0.2f, 1.0f}};
  for (const Vector3& p : points) {
    Vector3 s = camera->WorldToScreenPoint(p);
    Vector3 back = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
  }
}

// The aspect is width / height, 0.5625 at first, and follows Resize until SetAspect fixes it.
TEST_F(CameraTest, AspectFollowsTheScreenUnlessSetAndLayersCanBeCulled) {
  EXPECT_NEAR(camera->Aspect(), 540.0f / 960.0f, 1e-6f);
  app.Screen().Resize(960, 540);
  EXPECT_NEAR(camera->Aspect(), 960.0f / 540.0f, 1e-6f);
  camera->SetAspect(1.0f);
  EXPECT_EQ(camera->Aspect(), 1.0f);
  Engine::LayerMask::SetLayerName(8, "Board");
  int board = Engine::LayerMask::NameToLayer("Board");
  ASSERT_EQ(board, 8);
  // Clears the single bit of layer 8 and leaves the others set, so layer 0 is still drawn.
  camera->SetCullingMask(Engine::LayerMask::Everything & ~Engine::LayerMask::Bit(board));
  EXPECT_FALSE(camera->DrawsLayer(board));
  EXPECT_TRUE(camera->DrawsLayer(0));
}

}  // namespace
