/*
 * Base for the tutorial tests: it creates the application first, then the screen canvas and the
 * overlay, and steps one frame before a test begins. Tests place controls in screen pixels, post
 * pointer events and then step frames by hand; the helpers wait for no real time. The raw pointers
 * refer to objects of the running application, so they are of use only while it exists.
 */
#pragma once

// A headless 540 × 960 application with the game's tutorial overlay and a screen canvas beneath it
// on which tests place the controls a tutorial points at. Taps go through the engine's input path.

#include "app/scenes/TutorialCanvasBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TutorialTesting {

class TutorialFixture : public ::testing::Test {
 protected:
  TutorialFixture() {
    Engine::ApplicationOptions options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    app = std::make_unique<Engine::Application>(options);
    screenObject = Engine::GameObject::Create("Screen");
    screenObject->AddComponent<Engine::RectTransform>();
    screenObject->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(10);
    overlay = TutorialCanvasBuilder::Build();
    Frame();
  }
  // Members of a derived fixture are already destroyed when this runs, so nothing that is torn
  // down with the application may call back into them.
  ~TutorialFixture() override { app.reset(); }

  // A rectangle of the screen canvas, centred at `centre` (screen pixels from the bottom left).
  Engine::RectTransform* Place(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                               Engine::GameObject* parent = nullptr) {
    Engine::GameObject* o = Engine::GameObject::Create(name, parent != nullptr ? parent : screenObject);
    auto* rt = o->AddComponent<Engine::RectTransform>();
    // Both anchors sit on the parent's bottom left corner, so the size delta is the full size and
    // the position counts from that corner. With a parent given, that is the parent's corner and
    // not the screen's.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    o->AddComponent<Engine::UI::Image>();
    return rt;
  }

  // A button that counts its clicks.
  Engine::UI::Button* PlaceButton(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size, int* clicks,
                                  Engine::GameObject* parent = nullptr) {
    Engine::RectTransform* rt = Place(name, centre, size, parent);
    auto* button = rt->GetGameObject()->AddComponent<Engine::UI::Button>();
    // Null gives a button without a listener. Otherwise the listener keeps the pointer, so the
    // counter must outlive every click.
    if (clicks != nullptr) {
      button->OnClick().AddListener([clicks] { ++*clicks; });
    }
    return button;
  }

  void Frame(int n = 1) { app->StepFrames(n); }
  // Counts sixty frames to a second. Adding a half before the cast rounds to the nearest frame:
  // 0.4 becomes 24.5 and then 24, and a product just below a whole number does not lose a frame.
  void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  void Tap(Engine::Vector2 p) {
    // Press and release get a frame each, so the input system sees them one after the other, and
    // the result of the tap is in place on return.
    app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerDown, 0, p));
    Frame();
    app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerUp, 0, p));
    Frame();
  }
  void Tap(const Engine::RectTransform* rt) { Tap(Centre(rt)); }
  static Engine::Vector2 Centre(const Engine::RectTransform* rt) {
    Engine::Rect r = rt->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  Engine::GameObject* HitAt(Engine::Vector2 p) { return app->Input().ObjectAt(p); }

  std::unique_ptr<Engine::Application> app;
  Engine::GameObject* screenObject = nullptr;
  TutorialCanvas* overlay = nullptr;
};

}  // namespace TutorialTesting
