/*
 * Drives the event strip and the info bar with broadcast messages and frame steps, beside a real
 * pop-up queue. A test calls Ready() with its time, builds the objects, sends a message and then
 * steps frames. What the tests keep watching is that a pop-up gives the queue back, whether it
 * arrives, is hidden early or has nothing to show. QueueNext() puts a probe behind it for this,
 * and the probe starts only once the queue is free.
 */
#include "daily_challenge/ui/SpecialEventTimer.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "daily_challenge/ui/DailyChallengeInfoBar.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Events = SolitaireMessengerEvents;

// Event times are given as offsets in seconds from this moment, so + 7200 is two hours later and -
// 60 one minute earlier.
const std::int64_t March16 = UnixTime(2021, 3, 16, 12);

std::string Event(std::int64_t start, std::int64_t end) {
  return "{\"id\":4,\"start\":" + std::to_string(start) + ",\"end\":" + std::to_string(end) +
         ",\"next_event_start\":0}";
}

// The strip, 50 units high, inside its mask, and the pop-up queue it waits in.
class SpecialEventTimerTest : public DailyChallengeTest {
 protected:
  SpecialEventTimer& BuildTimer() {
    Engine::GameObject* queueObject = Engine::GameObject::Create("Queue");
    queueObject->SetTag(SolitaireTaskQueue::Tag);
    queue = queueObject->AddComponent<SolitaireTaskQueue>();
    Engine::GameObject* mask = Engine::GameObject::Create("Mask");
    mask->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 50});
    Engine::GameObject* stripObject = Engine::GameObject::Create("Strip", mask);
    strip = stripObject->AddComponent<Engine::RectTransform>();
    strip->SetSizeDelta({400, 50});
    Engine::GameObject* holder = Engine::GameObject::Create("Timer");
    // The holder stays inactive while the timer is added and wired, so that the component does not
    // start work with its mask, strip and text still null.
    holder->SetActive(false);
    timer = holder->AddComponent<SpecialEventTimer>();
    timer->mask = mask;
    timer->strip = strip;
    timer->countdownText = Engine::GameObject::Create("Text", stripObject)->AddComponent<Engine::UI::Label>();
    holder->SetActive(true);
    return *timer;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) { Step(); }
  }
  // Queues a pop-up action that only records that it has started: it starts once the action ahead
  // of it has been completed.
  std::shared_ptr<bool> QueueNext() {
    // The flag is shared with the queued lambda, so it stays valid whichever of the two is
    // released last.
    auto started = std::make_shared<bool>(false);
    queue->AddAction([started] { *started = true; });
    return started;
  }

  SolitaireTaskQueue* queue = nullptr;
  Engine::RectTransform* strip = nullptr;
  SpecialEventTimer* timer = nullptr;
};

// After 10 frames the strip is still on its way and the probe waits; after 40 it rests at 0 and
// the probe has started. The action thus lasts as long as the slide.
TEST_F(SpecialEventTimerTest, TheStripSlidesInAndItsActionEndsWhenItArrives) {
  Ready(March16, Event(March16 - 60, March16 + 7200));
  SpecialEventTimer& t = BuildTimer();
  // The strip starts one full height, 50 units, away from its resting place at 0.
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, -50);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeShowSpecialEventTimer);
  EXPECT_TRUE(t.isActive);
  auto next = QueueNext();
  Frames(10);
  EXPECT_FALSE(*next);
  Frames(30);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, 0);
  EXPECT_TRUE(*next);
  EXPECT_NE(t.countdownText->GetText().find("2h"), std::string::npos);
}

// A slide that is cut short never arrives, and arrival is what normally ends the action, so the
// hide has to end it instead. No frame is stepped after the hide: flag, position and probe must be
// right as soon as the broadcast returns.
TEST_F(SpecialEventTimerTest, AHideDuringTheSlideStillEndsThePopUpAction) {
  Ready(March16, Event(March16 - 60, March16 + 7200));
  SpecialEventTimer& t = BuildTimer();
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeShowSpecialEventTimer);
  auto next = QueueNext();
  Frames(10);
  EXPECT_FALSE(*next);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeHideSpecialEventTimer);
  EXPECT_FALSE(t.isActive);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, -50);
  EXPECT_TRUE(*next);
}

// A show while the menu is open is accepted, so isActive is set, but isTempHided holds the strip
// back. The queue is not held meanwhile, and closing the menu brings the strip in without a second
// show message.
TEST_F(SpecialEventTimerTest, TheNewGameMenuKeepsTheStripAwayUntilItCloses) {
  Ready(March16, Event(March16 - 60, March16 + 7200));
  SpecialEventTimer& t = BuildTimer();
  SolitaireMessenger::Broadcast<bool>(Events::NewGameMenuVisibilityChanged, true);
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeShowSpecialEventTimer);
  EXPECT_TRUE(t.isActive);
  EXPECT_TRUE(t.isTempHided);
  EXPECT_TRUE(*QueueNext());
  // The probe never completes itself, so the test does it here; otherwise it would block whatever
  // is queued next.
  queue->CompleteActiveAction();
  SolitaireMessenger::Broadcast<bool>(Events::NewGameMenuVisibilityChanged, false);
  Frames(40);
  EXPECT_FALSE(t.isTempHided);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, 0);
  // The split toolbar sends it away at once and never brings it back by itself.
  SolitaireMessenger::Broadcast<bool>(Events::ToolbarSplitStateChanged, true);
  Frames(1);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, -50);
  SolitaireMessenger::Broadcast<bool>(Events::ToolbarSplitStateChanged, false);
  Frames(40);
  EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, -50);
}

// The event ended a minute before the time given to Ready(), so there is nothing to count down and
// no slide whose arrival could free the queue.
TEST_F(SpecialEventTimerTest, AShowWithNoTimeLeftEndsItsActionAndHides) {
  Ready(March16, Event(March16 - 7200, March16 - 60));
  SpecialEventTimer& t = BuildTimer();
  t.OnShow();
  EXPECT_FALSE(t.isActive);
  EXPECT_FALSE(t.mask->ActiveSelf());
  EXPECT_TRUE(*QueueNext());
}

TEST_F(SpecialEventTimerTest, TheInfoBarEndsItsTaskOrActionWhenItHasFadedOut) {
  Ready(March16);
  // Called for its pop-up queue, which QueueNext() needs; the strip plays no part here.
  BuildTimer();
  Engine::GameObject* holder = Engine::GameObject::Create("InfoBar");
  holder->SetActive(false);
  auto* info = holder->AddComponent<DailyChallengeInfoBar>();
  info->bar = Engine::GameObject::Create("Bar");
  info->group = info->bar->AddComponent<Engine::UI::CanvasGroup>();
  info->infoText = Engine::GameObject::Create("Text", info->bar)->AddComponent<Engine::UI::Label>();
  holder->SetActive(true);
  EXPECT_FALSE(info->bar->ActiveSelf());

  const auto date = Qavix::Core::Util::DateTime::FromParts(2021, 3, 16);
  SolitaireMessenger::Broadcast<Qavix::Core::Util::DateTime>(Events::DailyChallengeInfoBarResumeShouldBeShown, date);
  EXPECT_TRUE(info->bar->ActiveSelf());
  EXPECT_EQ(info->infoText->GetText(), "Resumed daily challenge 3/16/2021");
  auto next = QueueNext();
  EXPECT_FALSE(*next);
  // These 240 frames cover the whole showing of the bar and its fade, at the end of which it is
  // inactive and the queue free.
  Frames(60 * 4);
  EXPECT_FALSE(info->bar->ActiveSelf());
  EXPECT_TRUE(*next);
}

}  // namespace
