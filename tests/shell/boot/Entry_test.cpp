/*
 * Checks two rules of the start-up screen: when the boot scene may stop waiting, given load
 * progress and remaining splash time, and how the splash picture is sized for different screen
 * shapes. The first is a plain function run over a table; the second builds a small scene for each
 * screen size.
 */
#include "shell/boot/Entry.h"

#include "core/art/ArtLibrary.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/boot/SplashScreen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Entry, TheBootSceneWaitsForALoadAboveThresholdAndTheSplashTime) {
  struct Case {
    float progress, timer;
    bool waits;
  };
  // Zero on the timer already counts as elapsed, so 0.9 with 0.0 no longer waits.
  constexpr Case cases[] = {
      {0.9f, 0.5f, true},   // loaded in under a second: the splash still stays
      {0.89f, 0.0f, true},  // the threshold is strictly above 0.89
      {0.5f, -0.1f, true},  // the time is up, the load is not
      {0.9f, 0.0f, false}, {0.9f, -0.01f, false}, {1.0f, -1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + " " + std::to_string(c.timer));
    EXPECT_EQ(Entry::KeepsWaiting(c.progress, c.timer), c.waits);
  }
}

TEST(SplashScreen, ThePictureCoversTheScreenWithItsProportionsKept) {
  struct Case {
    int w, h;
    float width, height;
  };
  // The default table picture is 540 x 960.
  constexpr Case cases[] = {
      {540, 960, 540, 960}, {1080, 1920, 1080, 1920}, {960, 540, 960, 1706.6666f}, {1000, 1000, 1000, 1777.7778f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Engine::ApplicationOptions options;
    options.screenWidth = c.w;
    options.screenHeight = c.h;
    // Each case needs a new application because the screen size is handed over at construction.
    auto app = std::make_unique<Engine::Application>(options);
    Engine::GameObject* canvas = Engine::GameObject::Create("Splash");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", canvas);
    auto* rt = picture->AddComponent<Engine::RectTransform>();
    auto* image = picture->AddComponent<Engine::UI::Image>();
    image->SetSprite(ArtLibrary::Instance().GetSprite("Backgrounds", "table_default"));
    auto* splash = canvas->AddComponent<SplashScreen>();
    // The image is assigned by hand and the sizing called directly, so no frame has to run.
    splash->_splashImage = image;
    splash->SetImageSize();
    EXPECT_NEAR(rt->SizeDelta().x, c.width, 0.01f);
    EXPECT_NEAR(rt->SizeDelta().y, c.height, 0.01f);
  }
}

}  // namespace
