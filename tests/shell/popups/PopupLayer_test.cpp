/*
 * Shows the forced-update alert through the hook that the popup layer provides to the operations
 * code, and checks how the alert works with the task queue. The queued action ends when the submit
 * button is tapped, not when the alert appears. The alert stays on screen after that, so further
 * taps open the store again but must not end an action that belongs to someone else.
 */
#include "shell/popups/PopupLayer.h"

#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/ForceUpdateManager.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "tests/shell/popups/PopupTestScene.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

class PopupLayerTest : public PopupTestScene {
 protected:
  void SetUp() override {
    PopupTestScene::SetUp();
    Engine::UrlOpener::SetRecording(true);
    Engine::UrlOpener::ClearOpened();
    GameObject* q = GameObject::Create("TaskQueue");
    q->SetTag(SolitaireTaskQueue::Tag);
    queue = q->AddComponent<SolitaireTaskQueue>();
    GameObject* holder = GameObject::Create("Templates", screen);
    holder->SetActive(false);
    auto* display = MakePopup<PopupDisplayHandler>("Alert", {600, 800}, holder);
    // MakePopup leaves the object inactive. Switching it on here means that only the inactive
    // holder keeps the template asleep.
    display->GetGameObject()->SetActive(true);
    auto* alert = display->GetGameObject()->AddComponent<AlertPopup>();
    GameObject* submit = GameObject::Create("Submit", display->GetGameObject());
    submit->AddComponent<Engine::RectTransform>();
    alert->_submitButton = submit->AddComponent<Engine::UI::Button>();
    alert->_titleText = GameObject::Create("Title", display->GetGameObject())->AddComponent<Engine::UI::Label>();
    layer = screen->AddComponent<PopupLayer>();
    layer->_alertTemplate = alert;
  }
  void TearDown() override {
    Engine::UrlOpener::ClearOpened();
    PopupTestScene::TearDown();
  }

  SolitaireTaskQueue* queue = nullptr;
  PopupLayer* layer = nullptr;
};

TEST_F(PopupLayerTest, TheForcedUpdateAlertStaysAndEndsItsPopupActionOnlyOnce) {
  ASSERT_TRUE(ForceUpdateManager::ShowAlertHook()) << "the layer shows the operations' alert";
  std::vector<std::string> started;
  queue->AddAction([] {
    ForceUpdateManager::AlertModel model;
    model.title = "Update Required";
    model.submitTitle = "Update";
    ForceUpdateManager::ShowAlertHook()(model);
  });
  // This action never reports its end, so once started it keeps the queue busy for the rest of the
  // test.
  queue->AddAction([&] { started.push_back("next"); });
  std::vector<AlertPopup*> alerts = screen->GetComponentsInChildren<AlertPopup>();
  ASSERT_EQ(alerts.size(), 1u);
  AlertPopup* alert = alerts[0];
  EXPECT_EQ(alert->_titleText->GetText(), "Update Required");
  StepFade();
  EXPECT_TRUE(manager->GetHandlers().empty()) << "the back key does not reach it";
  alert->_submitButton->Click();
  EXPECT_EQ(started, (std::vector<std::string>{"next"}));
  alert->_submitButton->Click();
  StepFade();
  // Works as a probe: had the second tap ended "next", this action would start at once and appear
  // in the list.
  queue->AddAction([&] { started.push_back("later"); });
  EXPECT_EQ(started, (std::vector<std::string>{"next"})) << "the second tap left the next action running";
  EXPECT_EQ(Engine::UrlOpener::Opened().size(), 2u) << "each tap opens the store";
  EXPECT_TRUE(alert->GetGameObject()->ActiveSelf());
}

TEST_F(PopupLayerTest, TheHookGoesWithTheLayer) {
  // Destroys just the component. The hook is reached statically and could outlive the layer,
  // leaving the operations code to call into a destroyed object.
  GameObject::DestroyImmediate(layer);
  EXPECT_FALSE(ForceUpdateManager::ShowAlertHook());
}

}  // namespace
