/*
 * Checks that the coordinator lets each game start through with one task that is already over,
 * reads its experiment variant once, and clears a stored offline prompt at start-up; the last test
 * gives the tracking helper raw text answers. The fixture creates the task queue first, then both
 * variant managers and the coordinator on one object, and steps a frame so they can start.
 * Preferences and message counters that concern start-up must therefore be set before
 * Coordinator() is called.
 */
#include "ads/IdfaPopupsCoordinator.h"

#include "ads/ATTrackingHelper.h"
#include "ads/IdfaPopupsVariant1Manager.h"
#include "ads/IdfaPopupsVariant2Manager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

class IdfaPopupsCoordinatorTest : public AdsTest {
 protected:
  IdfaPopupsCoordinator& Coordinator() {
    Engine::GameObject* queueObject = Engine::GameObject::Create("TaskQueue");
    // The tag is what lets the queue be found by other objects, so it is set before the
    // coordinator exists.
    queueObject->SetTag(SolitaireTaskQueue::Tag);
    queue = queueObject->AddComponent<SolitaireTaskQueue>();
    Engine::GameObject* object = Engine::GameObject::Create("Idfa");
    object->AddComponent<IdfaPopupsVariant1Manager>();
    object->AddComponent<IdfaPopupsVariant2Manager>();
    IdfaPopupsCoordinator* coordinator = object->AddComponent<IdfaPopupsCoordinator>();
    app.Step();
    return *coordinator;
  }
};

TEST_F(IdfaPopupsCoordinatorTest, EveryGameStartPassesOneEmptyIdfaTaskAndNothingElseHappens) {
  operations->variants[IdfaPopupsCoordinator::Experiment] = "Variant2";
  IdfaPopupsCoordinator& coordinator = Coordinator();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  EXPECT_EQ(coordinator.VexoVariantName(), "Variant2");
  EXPECT_TRUE(coordinator.IsNewUser());
  PostCounter hide(Events::ShouldHideBannerAd);
  // The second start is a replay and the others are new games, and both kinds count alike: the
  // passed total goes 1, 2, 3. No active task afterwards means the queue is not held up.
  for (int start = 1; start <= 3; ++start) {
    SolitaireMessenger::Broadcast<>(start == 2 ? Events::ReplayGameClicked : Events::NewGameClicked);
    EXPECT_EQ(queue->PassedTaskCount(), start);
    EXPECT_FALSE(queue->HasActiveTask());
  }
  EXPECT_EQ(hide.count, 0);
  EXPECT_TRUE(operations->events.empty());
  EXPECT_FALSE(Engine::Preferences::HasKey(Keys::IdfaVariant1CompletedFinal));
  EXPECT_FALSE(Engine::Preferences::HasKey(Keys::IdfaVariant2CompletedFinal));
}

TEST_F(IdfaPopupsCoordinatorTest, ASecondExperimentReplyIsNotReadAgain) {
  operations->variants[IdfaPopupsCoordinator::Experiment] = "A";
  IdfaPopupsCoordinator& coordinator = Coordinator();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  // The variant changes between the two broadcasts, so an answer of "A" proves that the first
  // reply was kept.
  operations->variants[IdfaPopupsCoordinator::Experiment] = "B";
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  EXPECT_EQ(coordinator.VexoVariantName(), "A");
}

TEST_F(IdfaPopupsCoordinatorTest, AStoredOfflinePromptHidesTheBannerAndReturnsToZero) {
  Engine::Preferences::SetInt(Keys::IdfaVariant1OfflineProgress, 1);
  // Counting begins before the coordinator is built, because the message is sent while it starts.
  PostCounter hide(Events::ShouldHideBannerAd);
  Coordinator();
  EXPECT_EQ(hide.count, 1);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::IdfaVariant1OfflineProgress), 0);
}

TEST_F(IdfaPopupsCoordinatorTest, TheTrackingAnswerIsRaisedOnlyForAStatusNumber) {
  std::vector<ATTrackingStatus> heard;
  const int id =
      ATTrackingHelper::AddRequestTrackingResultCallback([&heard](ATTrackingStatus s) { heard.push_back(s); });
  // "1" arrives as Denied, "x" is not a number and "9" is not a known status, so only the first is
  // heard. The later "0" comes after the callback is removed.
  ATTrackingHelper::OnRequestTrackingResult("1");
  ATTrackingHelper::OnRequestTrackingResult("x");
  ATTrackingHelper::OnRequestTrackingResult("9");
  ATTrackingHelper::RemoveRequestTrackingResultCallback(id);
  ATTrackingHelper::OnRequestTrackingResult("0");
  EXPECT_EQ(heard, std::vector<ATTrackingStatus>{ATTrackingStatus::Denied});
  EXPECT_FALSE(IdfaPopupsVariant1Manager::OSVersionSupported());
  EXPECT_FALSE(IdfaPopupsVariant2Manager::OSVersionSupported());
}

}  // namespace
