#pragma once

// A headless application with one overlay canvas of 540 × 960 pixels, and helpers to build UI trees.

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine::UI::Testing {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    ApplicationOptions options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    app = std::make_unique<Application>(options);
    canvasObject = GameObject::Create("Canvas");
    canvasRect = canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
  }
  ~UiFixture() override { app.reset(); }

  // A child with a rectangle: anchored at (anchor), pivot in the middle, of the given size.
  RectTransform* Child(GameObject* parent, const std::string& name, Vector2 anchoredPosition, Vector2 size,
                       Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
  }

  void Frame(int n = 1) { app->StepFrames(n); }

  std::unique_ptr<Application> app;
  GameObject* canvasObject = nullptr;
  RectTransform* canvasRect = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace Engine::UI::Testing
