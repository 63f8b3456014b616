#include "engine/ui/Canvas.h"

#include "UiFixture.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"

namespace Engine::UI {
namespace {

class CameraCanvasTest : public Testing::UiFixture {
protected:
    void SetUp() override
    {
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

TEST_F(CameraCanvasTest, LaidOutLikeAnOverlayButSeenThroughTheCamera)
{
    RectTransform* root = cameraCanvas->GetRectTransform();
    EXPECT_EQ(root->GetRect().Size(), (Vector2{540, 960}));
    EXPECT_NEAR(root->Position().z, 40, 1e-3f);
    RectTransform* box = Child(cameraCanvas->GetGameObject(), "Box", {0, 0}, {100, 100}, {0, 0});
    box->SetPivot({0, 0});
    std::optional<Rect> onScreen = box->ScreenRect();
    ASSERT_TRUE(onScreen.has_value());
    EXPECT_NEAR(onScreen->x, 0, 0.05f);
    EXPECT_NEAR(onScreen->y, 0, 0.05f);
    EXPECT_NEAR(onScreen->width, 100, 0.05f);
    EXPECT_NEAR(onScreen->height, 100, 0.05f);
}

TEST_F(CameraCanvasTest, OverlaysAreHitBeforeCameraCanvases)
{
    RectTransform* under = Child(cameraCanvas->GetGameObject(), "Table", {0, 0}, {300, 300});
    under->GetGameObject()->AddComponent<Image>();
    EXPECT_EQ(app->Input().ObjectAt({270, 480}), under->GetGameObject());
    EXPECT_EQ(app->Input().ObjectAt({270 + 149, 480}), under->GetGameObject());
    EXPECT_EQ(app->Input().ObjectAt({270 + 151, 480}), nullptr);
    // Even with a higher order, the camera canvas stays beneath the overlay.
    cameraCanvas->SetSortingOrder(50);
    RectTransform* over = Child(canvasObject, "Button", {0, 0}, {50, 50});
    over->GetGameObject()->AddComponent<Image>();
    EXPECT_EQ(app->Input().ObjectAt({270, 480}), over->GetGameObject());
}

} // namespace
} // namespace Engine::UI
