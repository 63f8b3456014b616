/*
 * Runs the popup as a task of the between-games queue and checks that closing it, by back key or
 * button, completes that task once and only after the fade. The fixture builds a small screen by
 * hand: a back button manager, a tagged queue, and a container holding the popup with its handler.
 * Tests call the popup's handlers directly and advance time by stepping frames.
 */
#include "shell/win/EasyToWinPopup.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;
using Engine::RectTransform;

class EasyToWinPopupTest : public ::testing::Test {
 protected:
  EasyToWinPopupTest() {
    app = std::make_unique<Engine::Application>();
    manager = GameObject::Create("Camera")->AddComponent<BackButtonManager>();
    queue = GameObject::Create("Queue")->AddComponent<SolitaireTaskQueue>();
    queue->GetGameObject()->SetTag(SolitaireTaskQueue::Tag);
    GameObject* root = GameObject::Create("Screen");
    // The tree stays inactive until the popup's container and handler are assigned, so nothing in
    // it wakes with those references still null.
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    GameObject* container = GameObject::Create("Container", root);
    auto* containerRect = container->AddComponent<RectTransform>();
    // The container stretches over its parent while the popup has a fixed 900 by 700, so the
    // container can turn out narrower than the popup.
    containerRect->SetAnchorMin({0, 0});
    containerRect->SetAnchorMax({1, 1});
    container->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
    GameObject* box = GameObject::Create("Popup", container);
    box->AddComponent<RectTransform>()->SetSizeDelta({900, 700});
    box->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.0f);
    popup = box->AddComponent<EasyToWinPopup>();
    popup->_container = container;
    popup->_backButtonHandler = box->AddComponent<BackButtonHandler>();
    root->SetActive(true);
    app->Step();
  }
  ~EasyToWinPopupTest() override { app.reset(); }

  void Seconds(float s) { app->StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  // One cycle of the between-games queue whose easy-to-win task shows the popup.
  void RunCycleWithPopup() {
    // These ten tasks carry no action, so the popup is the only thing the cycle has to run. It is
    // up before the last PassTask returns: tests check IsShown without stepping a frame.
    for (int i = 0; i < 10; ++i) { queue->PassTask(SolitaireTask{SolitaireTaskType::TrophyPopup, nullptr}); }
    queue->PassTask(SolitaireTask{SolitaireTaskType::EasyToWin, [this] { popup->ShowPopup(); }});
  }

  std::unique_ptr<Engine::Application> app;
  BackButtonManager* manager = nullptr;
  SolitaireTaskQueue* queue = nullptr;
  EasyToWinPopup* popup = nullptr;
};

TEST_F(EasyToWinPopupTest, TheBackKeyFadesItOutThenCompletesTheQueuesTaskExactlyOnce) {
  // Created before the cycle so that it counts each deactivation the cycle causes.
  PostCounter deactivated(SolitaireMessengerEvents::TaskQueueDeactivated);
  RunCycleWithPopup();
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(queue->HasActiveTask());
  EXPECT_EQ(manager->GetHandlers().size(), 1u);
  manager->OnBackKey();
  // The close control right after the back key: still one completion.
  popup->OnCloseButtonTapped();
  // Six frames in, the fade is still running and the task must stay open. The next wait adds
  // twelve, and by frame 18 the popup must be gone and its handler unregistered.
  Seconds(0.1f);
  EXPECT_TRUE(queue->HasActiveTask()) << "completed only when the fade has ended";
  Seconds(0.2f);
  EXPECT_FALSE(queue->HasActiveTask());
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(popup->_container->ActiveSelf());
  EXPECT_TRUE(manager->GetHandlers().empty());
  // Leaves time for a second completion to arrive, had the back key and the close button each
  // started one.
  Seconds(1.0f);
  EXPECT_EQ(deactivated.count, 1);
}

TEST_F(EasyToWinPopupTest, WatchWithoutAVideoReadyLeavesThePopupOpen) {
  RunCycleWithPopup();
  // The test makes no video available, so the tap must neither close the popup nor complete the
  // task, even a second later.
  popup->OnWatchButtonTapped();
  Seconds(1.0f);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(queue->HasActiveTask());
}

TEST_F(EasyToWinPopupTest, APopupWiderThanItsContainerIsScaledDownNotResized) {
  RunCycleWithPopup();
  auto* rect = popup->GetGameObject()->GetComponent<RectTransform>();
  EXPECT_EQ(rect->SizeDelta().x, 900.0f);
  float width = popup->_container->GetComponent<RectTransform>()->GetRect().width;
  // Without this the test would prove nothing: a container of 900 or more needs no scaling. For a
  // width of 720 the expected scale would be 720 / 900 = 0.8, with the size delta still 900.
  ASSERT_LT(width, 900.0f);
  EXPECT_NEAR(popup->GetGameObject()->GetTransform()->LocalScale().x, width / 900.0f, 1e-5);
}

TEST_F(EasyToWinPopupTest, ShownAgainWhileShownItKeepsOneBackKeyRegistration) {
  RunCycleWithPopup();
  // Called directly and not through the queue, so the popup is shown twice within one task. A
  // second registration would leave two entries for one popup.
  popup->ShowPopup();
  EXPECT_EQ(manager->GetHandlers().size(), 1u);
}

}  // namespace
