/*
 * Follows exclusive offers from the configuration text to the reward: parsing, seeding, countdown
 * and rotation, the choice for the popup, dismissal, videos and the stored record. Slot(i) holds
 * the current progress of offer type i: single, double, deck and background, in that order. The
 * tests drive the manager with messages and simulated frames, then compare slots, stored text and
 * recorded events. Start has to run before slots are read, since they stay empty until the server
 * time arrives. Progresses are shared pointers, so comparing them tells a kept offer from a
 * rotated one.
 */
#include "ads/offers/ExclusiveOfferManager.h"

#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/OffersTestSupport.h"
#include "tests/support/RecordingTutorials.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

// A fixed server time lets activation stamps be compared exactly, for example Now + 10 after a
// ten-second offer has run out.
constexpr std::int64_t Now = 1'700'000'000;
const std::string Hint3 = R"([{"Key":"Hint","Count":3}])";
const std::string Shuffle2 = R"([{"Key":"Shuffle","Count":2}])";
const std::string HintAndShuffle = R"([{"Key":"Hint","Count":2},{"Key":"Shuffle","Count":2}])";
const std::string Deck = R"([{"Key":"Autumn","Count":5}])";
const std::string Background = R"([{"Key":"Beach","Count":4}])";

std::string List(std::initializer_list<std::string> offers) {
  std::string text = "[";
  // The text is longer than its opening bracket only after the first offer, so the comma falls
  // between offers and an empty list gives "[]".
  for (const std::string& offer : offers) { text += (text.size() > 1 ? "," : "") + offer; }
  return text + "]";
}

class ExclusiveOfferTest : public OffersTest {
 protected:
  // Board, configuration and server time, in the order the run meets them.
  void Start(const std::string& offers, int interval = 1, int limit = 7) {
    BuildBoard();
    ConfigureOffers(offers, interval, limit);
    ExperimentsArrive();
    // This call fills the slots: the offers configured above are seeded only once the server time
    // is known.
    ServerTime(Now);
  }
  // A video ready and the customization notice already seen: the popup may show.
  void ReadyForPopup() {
    Engine::Preferences::SetInt("CustomizationFirstTimePopUpShowed", 1);
    Ready();
    Engine::GameObject::Create("Background")
        ->AddComponent<BackgroundCustomizationCoordinator>()
        ->GetGameObject()
        ->SetTag(BackgroundCustomizationCoordinator::Tag);
  }
  // Reads the preference itself, so the checks see what was saved and not what the manager holds
  // in memory.
  std::string Stored() const { return Engine::Preferences::GetString(Keys::ExclusiveOfferItemProgress); }
};

TEST(ExclusiveOfferJsonTest, OffersOfAnUnknownTypeOrWithoutTheirItemsAreLeftOut) {
  // The arguments after the id are type, videos required, seconds and items. Types 5 and -1 are
  // unknown, a double (type 1) needs two items and an empty item list is refused, which leaves
  // "ok" and "double".
  const std::string text = List({OfferJson("ok", 0, 1, 60, Hint3), OfferJson("type5", 5, 1, 60, Hint3),
                                 OfferJson("negative", -1, 1, 60, Hint3), OfferJson("halfDouble", 1, 1, 60, Hint3),
                                 OfferJson("noItems", 2, 1, 60, "[]"), OfferJson("double", 1, 2, 60, HintAndShuffle)});
  const std::optional<std::vector<Offer>> offers = ExclusiveOfferJson::ReadOffers(text);
  ASSERT_TRUE(offers.has_value());
  ASSERT_EQ(offers->size(), 2u);
  EXPECT_EQ((*offers)[0].Id, "ok");
  EXPECT_EQ((*offers)[1].Id, "double");
  EXPECT_EQ((*offers)[1].Items[1].Key, "Shuffle");
  // Text of the wrong shape gives no list at all, unlike a well-formed offer with unusable values,
  // which is only skipped.
  for (const char* bad : {"", "{}", "[1,2]", "[{\"Type\":\"x\"}]", "not json"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ExclusiveOfferJson::ReadOffers(bad).has_value());
  }
}

TEST(ExclusiveOfferJsonTest, TheStoredRecordIsWrittenInItsFixedFormAndReadBack) {
  ProgressData data;
  auto progress = std::make_shared<OfferProgress>();
  progress->Offer = {"o1", 2, 600, OfferType::Double, {{"Hint", 2}, {"Shuffle", 1}}};
  progress->WatchedAdCount = 1;
  progress->ActivationTimeStamp = Now;
  progress->ProgressTrackingId = "abc";
  // Only slot 1 is filled, so the expected text also shows that empty slots are written as null
  // and keep their position.
  data.Progresses[1] = progress;
  const std::string text = ExclusiveOfferJson::WriteProgressData(data);
  EXPECT_EQ(text,
            "{\"CurrentProgressIndex\":0,\"Progresses\":[null,{\"IsInRewardedFlow\":false,\"SeenInSettings\":false,"
            "\"Offer\":{\"Id\":\"o1\",\"RequiredAdCount\":2,\"Duration\":600,\"Type\":1,\"Items\":[{\"Key\":"
            "\"Hint\",\"Count\":2},{\"Key\":\"Shuffle\",\"Count\":1}]},\"WatchedAdCount\":1,\"DismissCount\":0,"
            "\"ActivationTimeStamp\":1700000000,\"ProgressTrackingId\":\"abc\"},null,null]}");
  const std::optional<ProgressData> read = ExclusiveOfferJson::ReadProgressData(text);
  ASSERT_TRUE(read.has_value());
  // Writing the data again and comparing the text checks all stored fields at once, without
  // listing them.
  EXPECT_EQ(ExclusiveOfferJson::WriteProgressData(*read), text);
  // A progress whose offer is a number and not an object makes the whole record unreadable; it is
  // not dropped on its own.
  EXPECT_FALSE(ExclusiveOfferJson::ReadProgressData("{\"Progresses\":[{\"Offer\":7}]}").has_value());
}

TEST(ExclusiveOfferIdTest, TrackingIdsAreLowerCaseGuids) {
  const std::string id = ExclusiveOfferManager::NewTrackingId();
  ASSERT_EQ(id.size(), 36u);
  for (std::size_t i = 0; i < id.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at 8, 13, 18 and 23 and make 36
    // characters in all.
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    EXPECT_EQ(id[i] == '-', hyphen) << id;
    // The digit check also accepts A to F, so upper case is ruled out separately.
    if (!hyphen) { EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(id[i])) << id; }
  }
  EXPECT_NE(id, ExclusiveOfferManager::NewTrackingId());
}

TEST_F(ExclusiveOfferTest, SeedingWaitsForTheServerTimeAndStartsAtTheSecondOffer) {
  BuildBoard();
  ConfigureOffers(List({OfferJson("S1", 0, 1, 600, Hint3), OfferJson("D1", 1, 1, 600, HintAndShuffle),
                        OfferJson("S2", 0, 1, 600, Shuffle2), OfferJson("D2", 1, 1, 600, HintAndShuffle)}));
  ExperimentsArrive();
  // Seeded at time 0 the countdowns would already have run out.
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_FALSE(Manager().IsAvailable());
  EXPECT_TRUE(Stored().empty());
  ServerTime(Now);
  ASSERT_NE(Slot(0), nullptr);
  ASSERT_NE(Slot(1), nullptr);
  // The search starts at list index 1 and goes round. For the single slot it meets S2 at index 2
  // before S1 at index 0; for the double slot D1 is at index 1 itself. A lone offer at index 0 is
  // still found, after the wrap.
  EXPECT_EQ(Slot(0)->Offer.Id, "S2");
  EXPECT_EQ(Slot(1)->Offer.Id, "D1");
  EXPECT_EQ(Slot(0)->ActivationTimeStamp, Now);
  EXPECT_TRUE(Manager().IsAvailable());
  EXPECT_FLOAT_EQ(Manager().CloseButtonDelay, 1.5f);
  const std::optional<ProgressData> stored = ExclusiveOfferJson::ReadProgressData(Stored());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Progresses[0]->Offer.Id, "S2");
  // Seeding fills only the single and double slots. Deck and background stay null until the popup
  // search takes an offer for them, even when such offers are configured.
  EXPECT_EQ(stored->Progresses[2], nullptr);
  EXPECT_EQ(stored->Progresses[3], nullptr);
}

TEST_F(ExclusiveOfferTest, AnExpiredOfferRotatesOnTheClockUnlessItWaitsForItsLastVideo) {
  Start(List({OfferJson("S1", 0, 1, 10, Hint3), OfferJson("D1", 1, 2, 10, HintAndShuffle)}));
  const OfferProgressPtr single = Slot(0);
  const OfferProgressPtr last = Slot(1);
  last->WatchedAdCount = 1;
  PostCounter updates(Events::ExclusiveOfferProgressesUpdated);
  // The half second carries the frames past the clock's tick at ten seconds, when both offers run
  // out.
  Seconds(10.5f);
  // The only single offer follows itself with a new id, no videos and a fresh countdown.
  ASSERT_NE(Slot(0), single);
  EXPECT_EQ(Slot(0)->Offer.Id, "S1");
  EXPECT_NE(Slot(0)->ProgressTrackingId, single->ProgressTrackingId);
  EXPECT_EQ(Slot(0)->WatchedAdCount, 0);
  EXPECT_EQ(Slot(0)->ActivationTimeStamp, Now + 10);
  // One message for the rotated single offer; the double that was kept adds none.
  EXPECT_EQ(updates.count, 1);
  // One video short of a two-video offer: its last chance, kept.
  EXPECT_EQ(Slot(1), last);
  EXPECT_TRUE(Manager().IsLastChance(last));
  // A progress in a rewarded flow is never rotated either.
  Slot(0)->IsInRewardedFlow = true;
  const OfferProgressPtr inFlow = Slot(0);
  // The new S1 runs out at Now + 20 and these frames end about 21.5 seconds after the start, so
  // only the flow flag keeps it in its slot.
  Seconds(11.0f);
  EXPECT_EQ(Slot(0), inFlow);
}

TEST_F(ExclusiveOfferTest, ThePopupOffersARunningOfferOnlyWithMoreThanFifteenSecondsLeft) {
  struct Case {
    float elapsed;
    bool offered;
  };
  // Remaining time counts in whole seconds: 30 - 14 leaves 16, which is offered, and 30 - 15
  // leaves 15, which is not. The limit is therefore strictly more than 15.
  for (const Case c : {Case{14.5f, true}, Case{15.5f, false}}) {
    SCOPED_TRACE(c.elapsed);
    // Each pass is a run of its own. Without clearing, listeners from the last board and the saved
    // offers would carry over into this one.
    SolitaireMessenger::ClearRegistrations();
    Engine::Preferences::DeleteAll();
    // Only single offers exist: the other slots have nothing to show and the search passes them.
    Start(List({OfferJson("S1", 0, 1, 30, Hint3)}));
    Seconds(c.elapsed);
    EXPECT_EQ(Manager().GetRemainingDuration(Slot(0)), c.offered ? 16 : 15);
    EXPECT_EQ(Manager().GetNextProgressForPopUp(), c.offered ? Slot(0) : nullptr);
    Engine::GameObject::Destroy(board);
    // Lets a frame pass so that the destroyed board is gone before the next pass builds another.
    app.Step();
  }
}

TEST_F(ExclusiveOfferTest, TheSearchBuildsTheNextEmptySlotsOfferAndActivatesItOnlyWhenTaken) {
  Start(List({OfferJson("S1", 0, 1, 600, Hint3), OfferJson("K1", 2, 1, 600, Deck)}));
  // A dismissed offer is passed over. The list has no double offer either, so the search goes on
  // to the deck slot.
  Manager().IncreaseDismissCount(Slot(0));
  const OfferProgressPtr next = Manager().GetNextProgressForPopUp();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Offer.Id, "K1");
  // A stamp of 0 means the countdown has not started. Looking at the next offer leaves its slot
  // empty, so it can be done repeatedly without using up the offer's time.
  EXPECT_EQ(next->ActivationTimeStamp, 0);
  EXPECT_EQ(Slot(2), nullptr);
  const OfferProgressPtr taken = Manager().GetProgressForPopUp();
  ASSERT_NE(Slot(2), nullptr);
  EXPECT_EQ(Slot(2), taken);
  EXPECT_EQ(taken->ActivationTimeStamp, Now);
}

TEST_F(ExclusiveOfferTest, ThePopupIsConsideredAtEveryIntervalthStartUpToTheSessionLimit) {
  struct Case {
    int interval;
    std::vector<bool> shown;  // per attempt
  };
  // With interval 3 the popup is due when 0, 3 or 6 attempts have been counted, a multiple of
  // three. Intervals of 0 and -2 both make it due at every attempt.
  const Case cases[] = {
      {3, {true, false, false, true, false, false, true}}, {0, {true, true, true}}, {-2, {true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    SolitaireMessenger::ClearRegistrations();
    Engine::Preferences::DeleteAll();
    ReadyForPopup();
    Start(List({OfferJson("S1", 0, 1, 600, Hint3)}), c.interval);
    for (std::size_t attempt = 0; attempt < c.shown.size(); ++attempt) {
      EXPECT_EQ(Manager().ShouldShowPopup(), c.shown[attempt]) << attempt;
      // An attempt counts even when no popup was due. Otherwise the count would stick at 1 and
      // interval 3 would never come round again.
      Manager().PopupShowAttempted();
    }
  }
  // The session limit: after seven shows no more.
  for (int i = 0; i < 7; ++i) { Manager().PopUpShown(); }
  // Moves on to an attempt count at which the interval allows a popup, so the refusal below can
  // come only from the session limit.
  while (Manager().SessionPopupShowAttemptCount() % Manager().PopupShowInterval() != 0) {
    Manager().PopupShowAttempted();
  }
  EXPECT_FALSE(Manager().ShouldShowPopup());
}

TEST_F(ExclusiveOfferTest, AGameStartShowsTheOfferAndTheQueueWaitsForThePopup) {
  ReadyForPopup();
  Start(List({OfferJson("S1", 0, 1, 600, Hint3)}));
  OfferProgressPtr shown;
  // The listener writes to a local variable by reference, so it has to be removed before the test
  // returns, as the last line does.
  Callback<OfferProgressPtr> listener(this, [&shown](OfferProgressPtr progress) { shown = std::move(progress); });
  SolitaireMessenger::AddListener(Events::ExclusiveOfferShowPopup, listener);
  SolitaireMessenger::Broadcast<>(Events::NewGameClicked);
  // The sources not in this scene pass empty turns until the cycle runs; the earlier tasks finish.
  while (queue->PassedTaskCount() != 0) { queue->PassTask({SolitaireTaskType::TrophyPopup, nullptr}); }
  // Completes the types in turn and stops as soon as the popup request has come, so the offer's
  // own task is still active for the checks below.
  for (int type = 0; type < 10 && !shown; ++type) { queue->TaskCompleted(static_cast<SolitaireTaskType>(type)); }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, Slot(0));
  EXPECT_EQ(Manager().SessionPopupShowCount(), 1);
  EXPECT_EQ(Manager().SessionPopupShowAttemptCount(), 1);
  EXPECT_TRUE(queue->HasActiveTask());
  queue->TaskCompleted(SolitaireTaskType::ExclusiveOffer);
  EXPECT_FALSE(queue->HasActiveTask());
  SolitaireMessenger::RemoveListener(Events::ExclusiveOfferShowPopup, listener);
}

TEST_F(ExclusiveOfferTest, DismissingALastChanceWithAVideoReadyRotatesItOtherwiseOnlyCounts) {
  // The pass without a video comes first, because the ad service that Ready builds is not removed
  // at the end of a pass.
  for (const bool videoReady : {false, true}) {
    SCOPED_TRACE(videoReady);
    SolitaireMessenger::ClearRegistrations();
    Engine::Preferences::DeleteAll();
    if (videoReady) { Ready(); }
    Start(List({OfferJson("S1", 0, 1, 10, Hint3), OfferJson("S2", 0, 2, 10, Shuffle2)}));
    const OfferProgressPtr offer = Slot(0);
    ASSERT_EQ(offer->Offer.Id, "S2");
    offer->IsInRewardedFlow = true;  // keeps it through its expiry
    // One of the two required videos is watched, which makes S2 a last chance once its ten seconds
    // are over.
    offer->WatchedAdCount = 1;
    Seconds(10.5f);
    offer->IsInRewardedFlow = false;
    ASSERT_TRUE(Manager().IsLastChance(offer));
    // An expired offer at its last chance still comes up for the popup, although a running one
    // needs more than 15 seconds left.
    EXPECT_EQ(Manager().GetNextProgressForPopUp(), offer);
    Manager().IncreaseDismissCount(offer);
    Manager().CheckLastChanceDismiss(offer);
    // With a video ready, dismissing gives up the last chance: S1 takes the slot and the old
    // progress loses its watched video. Without one, the offer keeps its slot and its video, and
    // only the dismissal is counted.
    if (videoReady) {
      EXPECT_EQ(Slot(0)->Offer.Id, "S1");
      EXPECT_EQ(offer->WatchedAdCount, 0);
    } else {
      EXPECT_EQ(Slot(0), offer);
      EXPECT_EQ(offer->DismissCount, 1);
      EXPECT_EQ(offer->WatchedAdCount, 1);
    }
    Engine::GameObject::Destroy(board);
    app.Step();
  }
}

TEST_F(ExclusiveOfferTest, DismissalsClearOnlyOnceEverySlotIsDismissedOrCompleted) {
  Start(List({OfferJson("S1", 0, 1, 600, Hint3), OfferJson("D1", 1, 1, 600, HintAndShuffle),
              OfferJson("K1", 2, 1, 600, Deck), OfferJson("B1", 3, 1, 600, Background)}));
  // Each of these offers requires one video, so a count of 1 completes it. Completed slots need no
  // dismissal before the counts can clear.
  Slot(0)->WatchedAdCount = 1;
  Slot(1)->WatchedAdCount = 1;
  const OfferProgressPtr deck = Manager().GetProgressForPopUp();
  ASSERT_EQ(deck, Slot(2));
  Manager().IncreaseDismissCount(deck);
  // The background slot is still empty: nothing is cleared.
  EXPECT_EQ(deck->DismissCount, 1);
  const OfferProgressPtr background = Manager().GetProgressForPopUp();
  ASSERT_EQ(background, Slot(3));
  Manager().IncreaseDismissCount(background);
  // With the fourth slot dismissed none is left open, so the counts return to 0, including the one
  // just raised, and the stored record is updated with them.
  EXPECT_EQ(deck->DismissCount, 0);
  EXPECT_EQ(background->DismissCount, 0);
  EXPECT_NE(Stored().find("\"DismissCount\":0"), std::string::npos);
  EXPECT_EQ(Stored().find("\"DismissCount\":1"), std::string::npos);
}

TEST_F(ExclusiveOfferTest, AWatchedVideoCompletesADoubleOfferAndGrantsBothItems) {
  Ready();
  Start(List({OfferJson("S1", 0, 1, 600, Hint3), OfferJson("D1", 1, 1, 600, HintAndShuffle)}));
  const OfferProgressPtr offer = Slot(1);
  ASSERT_EQ(offer->Offer.Id, "D1");
  const int hints = HintManager::Instance().GetRemainingHintAmount();
  const int shuffles = ShuffleManager::Instance().GetRemainingShuffleAmount();
  PostCounter earned(Events::DailyMissionExclusiveOfferEarned);
  PostCounter updates(Events::ExclusiveOfferProgressesUpdated);
  // False reports the offer popup as the place and true the offer wall. The choice decides the
  // event name and the placement written with the ad events.
  Manager().StartRewardedAdFlow(offer, false);
  EXPECT_TRUE(offer->IsInRewardedFlow);
  Seconds(6.0f);
  EXPECT_EQ(offer->WatchedAdCount, 1);
  EXPECT_FALSE(offer->IsInRewardedFlow);
  // Each item is granted by its own count, here 2 hints and 2 shuffles, and not by the number of
  // videos watched.
  EXPECT_EQ(HintManager::Instance().GetRemainingHintAmount(), hints + 2);
  EXPECT_EQ(ShuffleManager::Instance().GetRemainingShuffleAmount(), shuffles + 2);
  EXPECT_EQ(earned.count, 1);
  EXPECT_GE(updates.count, 1);
  const std::string id = offer->ProgressTrackingId;
  // After the item names come 0 at the start of the flow or 2 on completion, then videos watched
  // and videos required: "0 0 1" becomes "2 1 1". The tracking id at the end ties both events to
  // this progress.
  EXPECT_EQ(operations->Count("SendExclusiveOfferPopUpEvent 600 hint_shuffle 0 0 1 2-hint:2-shuffle " + id), 1);
  EXPECT_EQ(operations->Count("SendAdWatchClicked special_offer:pop_up - -"), 1);
  EXPECT_EQ(operations->Count("SendAdStarted special_offer:pop_up - -"), 1);
  EXPECT_EQ(operations->Count("SendExclusiveOfferPopUpEvent 600 hint_shuffle 2 1 1 2-hint:2-shuffle " + id), 1);
  EXPECT_EQ(operations->Count("SendAdRewardGranted special_offer:pop_up"), 1);
}

TEST_F(ExclusiveOfferTest, AVideoThatCannotStartLeavesTheOfferInItsFlowUntilAnAdCloses) {
  Start(List({OfferJson("S1", 0, 2, 10, Hint3)}));
  const OfferProgressPtr offer = Slot(0);
  // Ready was not called, so the scene has no ad service and the video is reported as not started,
  // with "loading" as the reason.
  Manager().StartRewardedAdFlow(offer, true);
  EXPECT_EQ(operations->Count("SendAdNotStarted special_offer:offer_wall loading -"), 1);
  EXPECT_EQ(operations->Count("SendExclusiveOfferWallEvent 10 hint 0 0 2 3-hint " + offer->ProgressTrackingId), 1);
  Seconds(11.0f);
  EXPECT_EQ(Slot(0), offer);
  // The offer ran out at ten seconds while its flow held it. Ending the flow rotates it within
  // this broadcast; no further frame is needed.
  SolitaireMessenger::Broadcast<>(Events::RewardedAdClosedWithoutReward);
  EXPECT_FALSE(offer->IsInRewardedFlow);
  EXPECT_NE(Slot(0), offer);
}

TEST_F(ExclusiveOfferTest, TheWallReportsEachOfferAsSeenOnceAndCountsDownToTheClosestCompleted) {
  Start(List({OfferJson("S1", 0, 1, 600, Hint3), OfferJson("D1", 1, 1, 300, HintAndShuffle)}));
  // The argument is a slot index. Slot 0 is reported twice but may give only one event, and slot 3
  // holds no offer, which the call has to accept.
  Manager().SendOfferWallSeenEvent(0);
  Manager().SendOfferWallSeenEvent(0);
  Manager().SendOfferWallSeenEvent(3);
  EXPECT_EQ(operations->Count("SendExclusiveOfferWallEvent 600 hint 1"), 1);
  EXPECT_FALSE(Manager().IsAllAvailableCompleted());
  // Only completed offers are considered, so there is no closest one while both still wait for
  // their video.
  EXPECT_EQ(Manager().GetClosestProgress(), nullptr);
  Slot(0)->WatchedAdCount = 1;
  Slot(1)->WatchedAdCount = 1;
  EXPECT_TRUE(Manager().IsAllAvailableCompleted());
  // Both started at the same time; the double runs 300 seconds and the single 600, so the double
  // ends first.
  EXPECT_EQ(Manager().GetClosestProgress(), Slot(1));
}

// The damaged text is set aside (in the data folder, when there is one) and no longer stored, so it is said once.
TEST_F(ExclusiveOfferTest, AnUnreadableStoredRecordStartsANewOneAndIsNoLongerStored) {
  // Has to be stored before the board is built, because the manager has already dealt with the
  // record when BuildBoard returns.
  Engine::Preferences::SetString(Keys::ExclusiveOfferItemProgress, "{broken");
  BuildBoard();
  ASSERT_NE(Manager().ProgressData(), nullptr);
  EXPECT_EQ(Manager().GetAvailableProgresses().size(), 0u);
  EXPECT_EQ(Stored(), "");
  ConfigureOffers(List({OfferJson("S1", 0, 1, 600, Hint3)}));
  ExperimentsArrive();
  ServerTime(Now);
  EXPECT_EQ(ExclusiveOfferJson::ReadProgressData(Stored())->Progresses[0]->Offer.Id, "S1");
}

// The offer's tutorial waits while another tutorial runs. The tutorials come with the scene: before they
// are handed in, and once they are gone, none counts as running.
TEST_F(ExclusiveOfferTest, ItsTutorialIsDueOnlyWhileNoOtherTutorialRuns) {
  Start(List({OfferJson("o1", 0, 1, 600, Hint3)}));
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  manager.SetTutorials(nullptr);
  // Without any tutorials object none can be running, so the offer's own tutorial is due.
  EXPECT_TRUE(manager.ShouldShowTutorial());
  auto* tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<RecordingTutorials>();
  manager.SetTutorials(tutorials);
  struct Case {
    const char* name;
    bool anotherRuns;
  };
  for (const Case& c : {Case{"another runs", true}, Case{"none runs", false}}) {
    SCOPED_TRACE(c.name);
    tutorials->running = c.anotherRuns;
    EXPECT_EQ(manager.IsAnyTutorialRunning(), c.anotherRuns);
    EXPECT_EQ(manager.ShouldShowTutorial(), !c.anotherRuns);
  }
  // Left at true on purpose: a manager that still went by the destroyed object would go on
  // reporting a running tutorial.
  tutorials->running = true;
  Engine::GameObject::DestroyImmediate(tutorials->GetGameObject());
  EXPECT_FALSE(manager.IsAnyTutorialRunning());
  // Once it has been shown the tutorial is no longer due, even though nothing else is running.
  manager.DidShowTutorial();
  EXPECT_FALSE(manager.ShouldShowTutorial());
}

}  // namespace
