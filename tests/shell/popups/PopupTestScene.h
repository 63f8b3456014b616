#pragma once

// The smallest scene the popup pieces need: a running application, the back-key manager, and a
// screen rectangle to put popups under. Time moves only when the test steps frames.

#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

class PopupTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Engine::Application>();
    manager = Engine::GameObject::Create("Main Camera")->AddComponent<BackButtonManager>();
    screen = Engine::GameObject::Create("Screen");
    auto* rect = screen->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({750, 1334});
  }
  void TearDown() override { app.reset(); }

  // A popup object of `size` with its opacity group and back-key handler; `T` is the display handler.
  template <class T>
  T* MakePopup(const char* name, Engine::Vector2 size = {600, 800}, Engine::GameObject* parent = nullptr) {
    Engine::GameObject* o = Engine::GameObject::Create(name, parent ? parent : screen);
    o->SetActive(false);
    o->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    o->AddComponent<Engine::UI::CanvasGroup>();
    o->AddComponent<BackButtonHandler>();
    return o->AddComponent<T>();
  }

  // Slightly more than one fade, so float steps cannot leave it one frame short.
  void StepFade() { app->StepFrames(13); }

  std::unique_ptr<Engine::Application> app;
  BackButtonManager* manager = nullptr;
  Engine::GameObject* screen = nullptr;
};
