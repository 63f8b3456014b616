/*
 * Checks a queue that collects eleven passed tasks as one cycle and then runs them one at a time
 * in type order. Popup actions go through a second line of the same queue, also one at a time, and
 * wait while a task is active. The fixture's listeners write the activation messages into the same
 * log as the tasks and actions, so comparing one list proves the order across all of them.
 */
#include "core/bus/SolitaireTaskQueue.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SolitaireTaskQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registrations are shared by the whole process. Clearing them here keeps out listeners from
    // earlier tests, and clearing them in TearDown drops the callbacks that capture this fixture
    // before it dies.
    SolitaireMessenger::ClearRegistrations();
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::TaskQueueActivated,
                                    Callback<>(this, [this] { _log.push_back("activated"); }));
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::TaskQueueDeactivated,
                                    Callback<>(this, [this] { _log.push_back("deactivated"); }));
  }
  void TearDown() override { SolitaireMessenger::ClearRegistrations(); }

  // The task only logs its name and does not complete itself, so it stays active until the test
  // calls TaskCompleted.
  SolitaireTask Named(SolitaireTaskType type, std::string name) {
    return SolitaireTask{type, [this, name] { _log.push_back(name); }};
  }

  // A task without a callable still counts towards the eleven passes, but it is never run and
  // needs no completion.
  void PassEmpty(int count) {
    for (int k = 0; k < count; ++k) { _queue.PassTask(SolitaireTask{SolitaireTaskType::TrophyPopup, nullptr}); }
  }

  SolitaireTaskQueue _queue;
  std::vector<std::string> _log;
};

TEST_F(SolitaireTaskQueueTest, GameStartRunsAtTheEleventhPassThenActivates) {
  _queue.AddAction([this] { _log.push_back("popup"); });  // no cycle yet: runs at once
  _queue.CompleteActiveAction();
  _queue.AddAction([this] { _log.push_back("waiting popup"); });
  _log.clear();
  _queue.CompleteActiveAction();
  // This action is left uncompleted, so it is still running when the cycle below starts.
  _queue.AddAction([this] { _log.push_back("waiting popup"); });
  EXPECT_EQ(_log, (std::vector<std::string>{"waiting popup"}));
  _log.clear();

  PassEmpty(10);
  EXPECT_TRUE(_log.empty());
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "game start"));
  // The first task runs before the activation message goes out, so the message follows its name in
  // the log.
  EXPECT_EQ(_log, (std::vector<std::string>{"game start", "activated"}));
  EXPECT_TRUE(_queue.HasActiveTask());

  _queue.CompleteActiveAction();  // the popup started before the cycle finishes beside it
  _queue.AddAction([this] { _log.push_back("next popup"); });
  EXPECT_EQ(_log.size(), 2u) << "no popup starts while a task runs";
  _queue.TaskCompleted(SolitaireTaskType::GameStart);
  // The deactivation message comes before the held popup starts.
  EXPECT_EQ(_log, (std::vector<std::string>{"game start", "activated", "deactivated", "next popup"}));
}

TEST_F(SolitaireTaskQueueTest, TasksRunInTypeOrderEqualTypesInArrivalOrder) {
  _queue.PassTask(Named(SolitaireTaskType::ExclusiveOffer, "offer"));
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "start 1"));
  _queue.PassTask(Named(SolitaireTaskType::TrophyPopup, "trophy"));
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "start 2"));
  PassEmpty(6);
  // Four named tasks, six empty ones and this one make eleven, which starts the run.
  _queue.PassTask(SolitaireTask{SolitaireTaskType::GameStart, nullptr});
  EXPECT_EQ(_log, (std::vector<std::string>{"trophy", "activated"}));
  const SolitaireTaskType completions[] = {SolitaireTaskType::TrophyPopup, SolitaireTaskType::GameStart,
                                           SolitaireTaskType::GameStart, SolitaireTaskType::ExclusiveOffer};
  // Completing the trophy starts "start 1", the two GameStart completions lead to "start 2" and
  // then "offer", and the last one empties the queue and deactivates it.
  for (SolitaireTaskType type : completions) { _queue.TaskCompleted(type); }
  EXPECT_EQ(_log, (std::vector<std::string>{"trophy", "activated", "start 1", "start 2", "offer", "deactivated"}));
}

TEST_F(SolitaireTaskQueueTest, CompletionOfAnotherTypeIsIgnored) {
  _queue.PassTask(Named(SolitaireTaskType::EasyToWin, "easy"));
  PassEmpty(9);
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "start"));
  _queue.TaskCompleted(SolitaireTaskType::DeckDrained);
  _queue.TaskCompleted(SolitaireTaskType::EasyToWin);  // still waiting: lost
  // EasyToWin starts only now. Its early completion was not remembered, so it has to be completed
  // again below.
  _queue.TaskCompleted(SolitaireTaskType::GameStart);
  EXPECT_EQ(_log, (std::vector<std::string>{"start", "activated", "easy"}));
  EXPECT_TRUE(_queue.HasActiveTask());
  _queue.TaskCompleted(SolitaireTaskType::EasyToWin);
  EXPECT_FALSE(_queue.HasActiveTask());
}

TEST_F(SolitaireTaskQueueTest, ATaskCompletingItselfLeadsStraightToTheNext) {
  _queue.PassTask(SolitaireTask{SolitaireTaskType::TrophyPopup, [this] {
                                  _log.push_back("trophy");
                                  // The completion arrives while the queue is still inside this
                                  // task's callable, so the next task starts in a nested call.
                                  // "activated" is logged once the whole chain has returned, after
                                  // "start".
                                  _queue.TaskCompleted(SolitaireTaskType::TrophyPopup);
                                }});
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "start"));
  PassEmpty(9);
  EXPECT_EQ(_log, (std::vector<std::string>{"trophy", "start", "activated"}));
}

TEST_F(SolitaireTaskQueueTest, AnEmptyCycleDeactivatesBeforeItActivates) {
  _log.clear();
  PassEmpty(11);
  // With nothing to run both messages are still sent, in the reverse of the usual order, so
  // listeners hear the activation last.
  EXPECT_EQ(_log, (std::vector<std::string>{"deactivated", "activated"}));
}

TEST_F(SolitaireTaskQueueTest, ActionsRunOneAfterAnother) {
  _queue.AddAction([this] { _log.push_back("first"); });
  _queue.AddAction([this] { _log.push_back("second"); });
  EXPECT_EQ(_log, (std::vector<std::string>{"first"}));
  _queue.CompleteActiveAction();
  EXPECT_EQ(_log, (std::vector<std::string>{"first", "second"}));
  _queue.CompleteActiveAction();
  _queue.CompleteActiveAction();  // nothing running: harmless
  EXPECT_EQ(_log.size(), 2u);
}

TEST_F(SolitaireTaskQueueTest, AnActionMayCompleteItselfAndQueueMore) {
  _queue.AddAction([this] {
    _log.push_back("self");
    // "self" is still the active action here, so the new one waits. The completion on the next
    // line starts it within that call, which is why it logs before "after complete".
    _queue.AddAction([this] { _log.push_back("queued inside"); });
    _queue.CompleteActiveAction();
    _log.push_back("after complete");
  });
  EXPECT_EQ(_log, (std::vector<std::string>{"self", "queued inside", "after complete"}));
}

TEST_F(SolitaireTaskQueueTest, TheTwelfthPassStartsTheNextCycle) {
  PassEmpty(10);
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "start"));
  // The twelfth pass counts as the first of a new cycle although the task of the old cycle is
  // still active. With the nine empty passes and the named one below it makes eleven again.
  PassEmpty(1);
  EXPECT_EQ(_queue.PassedTaskCount(), 1);
  _queue.TaskCompleted(SolitaireTaskType::GameStart);
  PassEmpty(9);
  _queue.PassTask(Named(SolitaireTaskType::GameStart, "start again"));
  EXPECT_EQ(_log, (std::vector<std::string>{"start", "activated", "deactivated", "start again", "activated"}));
}

}  // namespace

namespace {

TEST(SolitaireTaskQueueSceneTest, MainTaskQueueIsFoundByItsTagAndFoundAgainAfterDestruction) {
  Engine::Application app;
  Engine::SceneManager::RegisterBuilder("CoreTaskQueueTest", [](Engine::Scene&) {
    Engine::GameObject* object = Engine::GameObject::Create("TaskQueue");
    object->SetTag(SolitaireTaskQueue::Tag);
    object->AddComponent<SolitaireTaskQueue>();
  });
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("CoreTaskQueueTest"));
  SolitaireTaskQueue* first = SolitaireTaskQueue::MainTaskQueue();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SolitaireTaskQueue::MainTaskQueue(), first);
  // The lookup must notice the destruction and give null, not the old pointer; first must not be
  // used after this line.
  Engine::GameObject::DestroyImmediate(first->GetGameObject());
  EXPECT_EQ(SolitaireTaskQueue::MainTaskQueue(), nullptr);
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("CoreTaskQueueTest"));
  EXPECT_NE(SolitaireTaskQueue::MainTaskQueue(), nullptr);
}

}  // namespace
