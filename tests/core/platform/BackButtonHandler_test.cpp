/*
 * Two handlers on scene objects register themselves with the manager, and the back key is pressed
 * before and after their objects are deactivated. The popup is created last, so its handler is the
 * one that takes the first press. Deactivating both objects drops the popup's handler but leaves
 * the one flagged to stay, and the second press goes there.
 */
#include "core/platform/BackButtonHandler.h"

#include "core/platform/BackButtonManager.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

#include <gtest/gtest.h>

namespace {

struct Popup : Engine::Component, IBackButtonHandler {
  void HandleBackButton() override { ++presses; }
  int presses = 0;
};

TEST(BackButtonHandlerTest, AutoRegistrationFollowsTheObjectsActiveState) {
  Engine::Application app;
  Engine::SceneManager::RegisterBuilder("CoreBackKeyTest", [](Engine::Scene&) {
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag(Engine::Camera::MainCameraTag);
    camera->AddComponent<Engine::Camera>();
    camera->AddComponent<BackButtonManager>();

    Engine::GameObject* kept = Engine::GameObject::Create("Kept");
    kept->AddComponent<Popup>();
    BackButtonHandler* keptHandler = kept->AddComponent<BackButtonHandler>();
    keptHandler->autoRegistration = true;
    // This flag keeps the entry through SetActive(false). The popup's handler leaves it unset, so
    // the count falls from 2 to 1.
    keptHandler->_dontUnregisterWhenDisabled = true;

    Engine::GameObject* popup = Engine::GameObject::Create("Popup");
    popup->AddComponent<Popup>();
    popup->AddComponent<BackButtonHandler>()->autoRegistration = true;
  });
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("CoreBackKeyTest"));
  BackButtonManager* manager = Engine::GameObject::FindObjectOfType<BackButtonManager>();
  ASSERT_NE(manager, nullptr);
  Engine::GameObject* popup = Engine::GameObject::Find("Popup");
  Engine::GameObject* kept = Engine::GameObject::Find("Kept");
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(manager->GetHandlers().size(), 2u);

  manager->OnBackKey();
  EXPECT_EQ(popup->GetComponent<Popup>()->presses, 1) << "the popup registered last gets the key";

  popup->SetActive(false);
  kept->SetActive(false);
  ASSERT_EQ(manager->GetHandlers().size(), 1u) << "only the handler that stays when disabled is left";
  manager->OnBackKey();
  // Exactly 1 also shows that the first press did not reach this object as well.
  EXPECT_EQ(kept->GetComponent<Popup>()->presses, 1);
}

}  // namespace
