/*
 * Builds the ad objects the way the app's scene does and checks that the service starts and that a
 * new game gets through the queue. The fixture's own Build() is not used, so the test resets the
 * SDK and creates the tagged queue and board itself before the scene objects are added.
 */
#include "app/scenes/AdsSceneObjects.h"

#include "ads/AdSdkHelper.h"
#include "ads/BrindlowCrossPromoCoordinator.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using AdsSceneObjectsTest = AdsTest;

TEST_F(AdsSceneObjectsTest, TheSceneCarriesTheAdServiceAndPassesTheInterstitialAndIdfaTurnsOfAGameStart) {
  Engine::AdsMediationSdk::Reset(scenario);
  Engine::GameObject* queueObject = Engine::GameObject::Create("TaskQueue");
  queueObject->SetTag(SolitaireTaskQueue::Tag);
  SolitaireTaskQueue* taskQueue = queueObject->AddComponent<SolitaireTaskQueue>();
  Engine::GameObject* board = Engine::GameObject::Create("Board");
  board->SetTag(BrindlowCrossPromoCoordinator::Tag);
  AdsSceneObjects::Build(board);
  Seconds(3.0f);
  ASSERT_NE(AdSdkHelper::MainAdSdkHelper(), nullptr);
  EXPECT_NE(BrindlowCrossPromoCoordinator::MainCoordinator(), nullptr);
  EXPECT_TRUE(Engine::AdsMediationSdk::IsInitialized());
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
  // Two turns are passed, the interstitial's and the IDFA one. A lower number means that one of
  // them has no object to answer it and the game start would wait.
  EXPECT_EQ(taskQueue->PassedTaskCount(), 2);
}

}  // namespace
