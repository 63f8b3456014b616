#pragma once

// The smallest scene the settings pieces need: a running application with fresh preferences and
// settings, the back-key manager, and a canvas to put screens under. Time moves only when the test
// steps frames.

#include "core/game/SettingsManager.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

// A child object with its rectangle, the start of every scene part the tests build.
inline Engine::GameObject* Part(Engine::GameObject* parent, const char* name) {
  Engine::GameObject* o = Engine::GameObject::Create(name, parent);
  o->AddComponent<Engine::RectTransform>();
  return o;
}

class SettingsTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Engine::Application>();
    ResetSettings();
    manager = Engine::GameObject::Create("Main Camera")->AddComponent<BackButtonManager>();
    screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::RectTransform>()->SetSizeDelta({750, 1334});
    screen->AddComponent<Engine::UI::Canvas>();
  }
  void TearDown() override {
    ResetSettings();
    app.reset();
  }
  static void ResetSettings() {
    for (int i = 0; i < SettingsManager::SettingCount; ++i) {
      SettingsManager::Instance().UpdateSetting(static_cast<Setting>(i), false);
    }
  }

  std::unique_ptr<Engine::Application> app;
  BackButtonManager* manager = nullptr;
  Engine::GameObject* screen = nullptr;
};
