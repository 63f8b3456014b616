/*
 * Checks that a canvas drawn through a camera behaves on screen like an overlay canvas, and that
 * pointer input reaches the right element. The fixture adds a camera and a camera canvas beside
 * the overlay canvas the base fixture supplies, so a test can put the same element under either
 * one. Positions are screen pixels with y growing upwards on a 540 by 960 screen, whose centre is
 * {270, 480}. Posted pointer events take effect only once a frame has run.
 */
#include "engine/ui/Canvas.h"

#include "UiFixture.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventReceiver.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {
namespace {

class CameraCanvasTest : public Testing::UiFixture {
 protected:
  // The camera is tagged and placed before the canvas refers to it. It sits at z = -10 and the
  // plane lies 50 in front of it, which is where the z of 40 in the layout test comes from.
  void SetUp() override {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag(Camera::MainCameraTag);
    camera = camObject->AddComponent<Camera>();
    camObject->GetTransform()->SetPosition(Vector3{0, 0, -10});
    GameObject* bg = GameObject::Create("BackgroundCanvas");
    bg->AddComponent<RectTransform>();
    cameraCanvas = bg->AddComponent<Canvas>();
    cameraCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    cameraCanvas->SetPlaneDistance(50);
  }
  Camera* camera = nullptr;
  Canvas* cameraCanvas = nullptr;
};

TEST_F(CameraCanvasTest, LaidOutLikeAnOverlayButSeenThroughTheCamera) {
  RectTransform* root = cameraCanvas->GetRectTransform();
  EXPECT_EQ(root->GetRect().Size(), (Vector2{540, 960}));
  EXPECT_NEAR(root->Position().z, 40, 1e-3f);
  // Anchor and pivot both at {0, 0} put the box's lower left corner on the canvas's own corner, so
  // its screen rectangle must start at 0, 0. A width of 100 shows that one canvas unit covers one
  // pixel after projection.
  RectTransform* box = Child(cameraCanvas->GetGameObject(), "Box", {0, 0}, {100, 100}, {0, 0});
  box->SetPivot({0, 0});
  std::optional<Rect> onScreen = box->ScreenRect();
  ASSERT_TRUE(onScreen.has_value());
  EXPECT_NEAR(onScreen->x, 0, 0.05f);
  EXPECT_NEAR(onScreen->y, 0, 0.05f);
  EXPECT_NEAR(onScreen->width, 100, 0.05f);
  EXPECT_NEAR(onScreen->height, 100, 0.05f);
}

TEST_F(CameraCanvasTest, OverlaysAreHitBeforeCameraCanvases) {
  RectTransform* under = Child(cameraCanvas->GetGameObject(), "Table", {0, 0}, {300, 300});
  under->GetGameObject()->AddComponent<Image>();
  EXPECT_EQ(app->Input().ObjectAt({270, 480}), under->GetGameObject());
  // The table is 300 wide, so its edge lies 150 from the centre: 149 is still a hit and 151 finds
  // nothing.
  EXPECT_EQ(app->Input().ObjectAt({270 + 149, 480}), under->GetGameObject());
  EXPECT_EQ(app->Input().ObjectAt({270 + 151, 480}), nullptr);
  // Even with a higher order, the camera canvas stays beneath the overlay.
  cameraCanvas->SetSortingOrder(50);
  RectTransform* over = Child(canvasObject, "Button", {0, 0}, {50, 50});
  over->GetGameObject()->AddComponent<Image>();
  EXPECT_EQ(app->Input().ObjectAt({270, 480}), over->GetGameObject());
}

}  // namespace
}  // namespace Engine::UI

namespace Engine::UI {
namespace {

TEST_F(CameraCanvasTest, ScreenPointsToRectangleSpaceWithAndWithoutACamera) {
  struct Case {
    const char* name;
    bool throughCamera;
    Vector2 screen;
    bool inside;
    Vector2 local;
  };
  // Both boxes are 100 wide and high, so 50 from the centre is the edge. The outside cases still
  // expect a local point, such as {51, 0}: conversion works on the rectangle's whole plane, and
  // only the containment check looks at the bounds.
  const Case cases[] = {
      {"overlay centre", false, {270, 480}, true, {0, 0}},
      {"overlay corner", false, {270 + 49, 480 - 49}, true, {49, -49}},
      {"overlay outside", false, {270 + 51, 480}, false, {51, 0}},
      {"camera centre", true, {270, 480}, true, {0, 0}},
      {"camera offset", true, {270 + 20, 480 + 10}, true, {20, 10}},
      {"camera outside", true, {270, 480 + 60}, false, {0, 60}},
  };
  RectTransform* overlayBox = Child(canvasObject, "Box", {0, 0}, {100, 100});
  RectTransform* cameraBox = Child(cameraCanvas->GetGameObject(), "Box", {0, 0}, {100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* box = c.throughCamera ? cameraBox : overlayBox;
    // An overlay canvas has no camera, and a null one says that screen points are to be used
    // directly.
    const Camera* cam = c.throughCamera ? camera : nullptr;
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, c.screen, cam, local));
    EXPECT_NEAR(local.x, c.local.x, 0.05f);
    EXPECT_NEAR(local.y, c.local.y, 0.05f);
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*box, c.screen, cam), c.inside);
  }
}

TEST_F(CameraCanvasTest, ReceiverGetsDownUpAndClickOfItsElement) {
  RectTransform* box = Child(canvasObject, "Box", {0, 0}, {100, 100});
  box->GetGameObject()->AddComponent<Image>();
  auto* receiver = box->GetGameObject()->AddComponent<PointerEventReceiver>();
  std::string seen;
  receiver->OnDown().AddListener([&](PointerEventData&) { seen += "d"; });
  receiver->OnUp().AddListener([&](PointerEventData&) { seen += "u"; });
  receiver->OnClick().AddListener([&](PointerEventData&) { seen += "c"; });
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, {270, 480}));
  // Press and release go into separate frames. The string records the order as well as the number
  // of calls, so the click must come once and after the up.
  Frame();
  app->PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, {270, 480}));
  Frame(2);
  EXPECT_EQ(seen, "duc");
}

}  // namespace
}  // namespace Engine::UI
