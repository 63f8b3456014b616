/*
 * Drives the script runner at three levels: Tokenize splits a line, Execute carries out one line
 * and leaves the reason for a failure in Error(), and Run takes a named script and puts that name
 * and the line number before the error. The first tests need at most a bare application, while the
 * next launches the game from its boot scene. The tests of "until" build a small scene that
 * changes on fixed frame numbers, so the frame on which a line returns can be checked exactly. The
 * last one adds a loopback web server and a completion queue drained once per frame.
 */
#include "app/ScriptRunner.h"

#include "app/AppScenes.h"
#include "core/board/Stock.h"
#include "engine/input/ITextInputTarget.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ScreenState.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "tools/loopback/ScriptedHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>

namespace {

using Loopback::ScriptedReply;

TEST(ScriptRunner, TokensKeepQuotedTextAndDropComments) {
  std::string error;
  auto t = ScriptRunner::Tokenize("text \"a \\\"b\\\" # c\"   # trailing comment", error);
  ASSERT_EQ(t.size(), 2u);
  // A quoted token keeps its opening quote and loses the closing one. That mark lets a command
  // tell "hello" from hello. Escaped quotes become plain ones, and a # inside the quotes is text,
  // not a comment.
  EXPECT_EQ(t[1], "\"a \"b\" # c");
  EXPECT_EQ(ScriptRunner::Tokenize("tap #Tag # note", error), (std::vector<std::string>{"tap", "#Tag"}));
  EXPECT_TRUE(ScriptRunner::Tokenize("   # only a comment", error).empty());
  ScriptRunner::Tokenize("text \"open", error);
  EXPECT_EQ(error, "unterminated quoted text");
}

TEST(ScriptRunner, ALineThatCannotBeCarriedOutSaysWhy) {
  Engine::Application app;
  ScriptRunner runner(app);
  struct Case {
    const char* line;
    const char* error;
  };
  // The messages are compared whole, so rewording one in the runner means changing it here. No
  // scene is launched, so a well-formed target such as "quoted" is still not found; its message
  // shows the opening quote the token kept.
  const Case cases[] = {
      {"frobnicate 1", "unknown command \"frobnicate\""},
      {"wait", "\"wait\" takes 1 argument"},
      {"pause now", "\"pause\" takes 0 arguments"},
      {"drag @1,1 @2,2 0.1 extra", "\"drag\" takes 2 to 3 arguments"},
      {"drag @1,1 @2,2 soon", "drag wants seconds, not \"soon\""},
      {"frames -3", "frames wants a count, not \"-3\""},
      {"focus maybe", "focus wants on or off, not \"maybe\""},
      {"text hello", "text wants a quoted text, e.g. text \"hello\""},
      {"key Nope", "unknown key \"Nope\""},
      {"resize 16385 100", "resize wants a width and a height of 1 to 16384 pixels"},
      {"resize 0 100", "resize wants a width and a height of 1 to 16384 pixels"},
      {"tap @1", "bad screen point \"@1\" (want @X,Y)"},
      {"tap \"quoted\"", "target \"\"quoted\" not found"},
      {"until", "\"until\" takes 1 to 4 arguments"},
      {"until soon #Ok", "until wants active, inactive, text, pref, idle or tracked, not \"soon\""},
      {"until active", "until active is written until active TARGET [SECONDS]"},
      {"until active #Ok 1 2", "until active is written until active TARGET [SECONDS]"},
      {"until inactive @1,2", "until inactive wants an object (#Tag or a path), not \"@1,2\""},
      {"until active #Ok soon", "until wants seconds, not \"soon\""},
      {"until active #Ok -1", "until wants seconds, not \"-1\""},
      {"until text #Title Settings", "until text wants a quoted text, e.g. until text #Title \"Settings\""},
      {"until text #Title", "until text is written until text TARGET \"TEXT\" [SECONDS]"},
      {"until pref", "until pref is written until pref KEY [VALUE] [SECONDS]"},
      {"until pref Key 1 soon", "until wants seconds, not \"soon\""},
      {"until idle 1 2", "until idle is written until idle [SECONDS]"},
      {"until tracked 1 2", "until tracked is written until tracked [SECONDS]"},
  };
  // One runner takes all the cases in turn, so each failure must replace the error left by the one
  // before.
  for (const auto& c : cases) {
    EXPECT_FALSE(runner.Execute(c.line)) << c.line;
    EXPECT_EQ(runner.Error(), c.error) << c.line;
  }
  // The upper bound itself is accepted, where 16385 was refused above.
  EXPECT_TRUE(runner.Execute("resize 16384 16384")) << runner.Error();
  EXPECT_EQ(app.Screen().Profile().width, 16384);
}

// Takes the text focus in the test below and appends whatever arrives, so text delivered twice or
// in pieces would show.
class Field : public Engine::Component, public Engine::ITextInputTarget {
 public:
  void OnTextInput(std::string_view s) override { text += s; }
  std::string text;
};

TEST(ScriptRunner, DrivesTheGameThroughTheEngine) {
  Engine::Application app;
  AppScenes::Register();
  ASSERT_TRUE(app.Launch(AppScenes::BootScene));
  ScriptRunner runner(app);
  // The wait gives the launched game time to put up the stock before the tap looks for it.
  ASSERT_TRUE(runner.Run("wait 1.2\ntap #Stock\ndrag #Stock @100,100 0.5\nonline off\nresize 800 600\n", "s"))
      << runner.Error();
  Engine::GameObject* stock = Engine::GameObject::FindWithTag("Stock");
  ASSERT_NE(stock, nullptr);
  // A deal lays 1 + 2 + ... + 7 = 28 of the 52 cards on the tableaus and leaves 24 in the stock.
  // The tap takes one, and 23 also shows that the drag from the stock drew none.
  EXPECT_EQ(stock->GetComponent<Stock>()->GetCardAmount(), 23) << "the tap drew one card";
  EXPECT_FALSE(Engine::Reachability::IsOnline());
  // Reachability is static state, not part of this application object, so it is put back before
  // going on.
  Engine::Reachability::SetOnline(true);
  EXPECT_EQ(app.Screen().Profile().width, 800);

  auto* field = Engine::GameObject::Create("field")->AddComponent<Field>();
  app.Input().SetTextFocus(field);
  ASSERT_TRUE(runner.Execute("text \"h\\u00e9llo\""));
  EXPECT_EQ(field->text, "hu00e9llo");
  app.Input().SetTextFocus(nullptr);

  EXPECT_TRUE(runner.Run("frames 2\nquit\n", "s2"));
  EXPECT_TRUE(runner.Quit());
  // After "quit" even a correct line is refused.
  EXPECT_FALSE(runner.Execute("frames 1"));
}

// Shows its child after a number of frames, and writes a text and a preference a little later.
class Reveal : public Engine::Component {
 public:
  void Update() override {
    ++frames;
    if (frames == 30) { GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->SetActive(true); }
    if (frames == 40) { label = "Ready to play"; }
    if (frames == 50) { Engine::Preferences::SetInt("RevealCount", 3); }
    if (frames == 60) { Engine::Preferences::SetFloat("RevealScale", 0.5f); }
    if (frames == 70) { Engine::Preferences::SetString("RevealName", "two words"); }
    if (frames == hideAt) { GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false); }
  }
  int frames = 0;
  // A value below 1 means the child is never hidden, because the count is raised before it is
  // compared.
  int hideAt = 80;
  // Static, so Label can read it without a pointer to this component. It outlives a test, which is
  // why SetUp sets it back.
  static inline std::string label = "Loading";
};

// Supplies the text that "until text" compares and that a time-out message quotes.
class Label : public Engine::Component {
 public:
  std::optional<std::string> DumpText() const override { return Reveal::label; }
};

// The runner is built on the application, so it must stay declared after it: members are
// constructed in order of declaration and destroyed in reverse. The child starts inactive, and
// Reveal sits on the root and switches it.
class ScriptRunnerUntil : public ::testing::Test {
 protected:
  void SetUp() override {
    Reveal::label = "Loading";
    auto* root = Engine::GameObject::Create("Root");
    reveal = root->AddComponent<Reveal>();
    auto* child = Engine::GameObject::Create("Shown", root);
    child->SetTag("Shown");
    child->AddComponent<Label>();
    child->SetActive(false);
  }
  Engine::Application app;
  ScriptRunner runner{app};
  Reveal* reveal = nullptr;
};

// Each condition is met on the frame the game meets it, no sooner and no later.
TEST_F(ScriptRunnerUntil, StepsFramesUntilTheConditionHolds) {
  struct Case {
    const char* line;
    int frames;  // the frame count when the line returns
  };
  // The cases share one scene and their order matters, since frame counts run on from case to
  // case. A condition that already holds returns without stepping a frame: the first case stays at
  // 0, and the second wait for #Shown stays at 30. "Ready" is enough to match "Ready to play". The
  // * accepts any stored value, so that the 5 after it is read as seconds and not as the value.
  const Case cases[] = {
      {"until inactive #Shown", 0},
      {"until active #Shown", 30},
      {"until active Root/Shown 5", 30},
      {"until text #Shown \"Ready\"", 40},
      {"until pref RevealCount", 50},
      {"until pref RevealCount 3 5", 50},
      {"until pref RevealScale 0.5", 60},
      {"until pref RevealScale * 5", 60},
      {"until pref RevealName \"two words\"", 70},
      {"until inactive Root/Shown", 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(runner.Execute(c.line)) << runner.Error();
    EXPECT_EQ(reveal->frames, c.frames);
  }
  // Game time matches the 80 counted frames, so no line stepped more than it needed.
  EXPECT_NEAR(Engine::Time::GameTimeAsDouble(), 80 * ScriptRunner::FrameSeconds, 1e-4);
}

// A condition that does not come within its real-time bound fails the line, saying what was seen.
TEST_F(ScriptRunnerUntil, ATimeOutFailsTheLineNamingTheConditionAndWhatWasSeen) {
  reveal->hideAt = -1;
  // Runs the scene to frame 70, by which time the label, the count and the name quoted in the
  // messages below are all in place.
  ASSERT_TRUE(runner.Execute("until pref RevealName"));
  struct Case {
    const char* line;
    const char* error;
  };
  // The bound is in real time, so the number of frames stepped before a time-out is not fixed and
  // is not checked.
  const Case cases[] = {
      {"until active #Nothing 0.05", "timed out after 0.05 s of real time: until active #Nothing (it is not active)"},
      {"until text #Shown \"Later\" 0.05",
       "timed out after 0.05 s of real time: until text #Shown \"Later\" (its text is \"Ready to play\")"},
      {"until pref RevealCount 4 0.05", "timed out after 0.05 s of real time: until pref RevealCount 4 (it is 3)"},
      {"until pref RevealName other 0.05",
       "timed out after 0.05 s of real time: until pref RevealName other (it is \"two words\")"},
      {"until pref Missing * 0.05", "timed out after 0.05 s of real time: until pref Missing * (it is not stored)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(runner.Execute(c.line));
    EXPECT_EQ(runner.Error(), c.error);
  }
  // Run names the line.
  EXPECT_FALSE(runner.Run("frames 1\nuntil active #Nothing 0\n", "wait.txt"));
  // Searching backwards from position 0 makes this a prefix test. The failing line is the second
  // of the script, hence "wait.txt:2".
  EXPECT_EQ(runner.Error().rfind("wait.txt:2: timed out after 0 s of real time: until active #Nothing", 0), 0u)
      << runner.Error();
}

// The poster of the game's dispatcher: completions wait in a queue that is drained once per frame.
class FrameQueue : public Engine::Component {
 public:
  void Update() override {
    // The queue is swapped out under the lock and run after its release. An action may therefore
    // post another without deadlock, and that one waits for the next frame.
    std::deque<std::function<void()>> now;
    {
      std::lock_guard lock(mutex);
      now.swap(queue);
    }
    for (auto& action : now) { action(); }
  }
  static inline std::mutex mutex;
  static inline std::deque<std::function<void()>> queue;
};

// Idle means no request in flight and none of their replies waiting for the main thread's next drain.
TEST_F(ScriptRunnerUntil, IdleWaitsForTheRepliesToReachTheGame) {
  Loopback::ScriptedHttpServer server;
  ASSERT_TRUE(server.Start());
  ScriptedReply hang = ScriptedReply::Status(200, "late");
  // The server holds this reply until ReleaseHangs, so the request is sure to be in flight when
  // the short wait below runs out.
  hang.hang = true;
  server.Route("GET", "/slow", hang);
  Engine::GameObject::Create("Queue")->AddComponent<FrameQueue>();
  auto& service = Engine::Net::HttpService::Shared();
  // Completions are queued here instead of run at once, which opens the gap the test is about: a
  // reply has arrived but the game has not yet seen it.
  service.SetCompletionPoster([](Engine::Net::HttpService::Action action) {
    std::lock_guard lock(FrameQueue::mutex);
    FrameQueue::queue.push_back(std::move(action));
  });

  // With nothing in flight a bound of 0 is enough, because the condition is tested before time can
  // run out.
  EXPECT_TRUE(runner.Execute("until idle 0"));
  bool answered = false;
  Engine::Net::HttpRequest request(server.Url("/slow"), "GET");
  request.SetOnComplete([&] { answered = true; });
  request.Send();
  EXPECT_FALSE(runner.Execute("until idle 0.05"));
  EXPECT_EQ(runner.Error(), "timed out after 0.05 s of real time: until idle (1 web request not settled)");
  // A release before the request has reached the server would leave it hanging.
  ASSERT_TRUE(server.WaitForHanging(1, std::chrono::seconds(30)));
  server.ReleaseHangs();
  // Returns only once the reply has gone through the queue, so the callback has already set the
  // flag.
  EXPECT_TRUE(runner.Execute("until idle")) << runner.Error();
  EXPECT_TRUE(answered) << "idle came before the reply reached the game";
  EXPECT_EQ(request.DownloadedText(), "late");

  // An aborted request has nothing more to say.
  Engine::Net::HttpRequest aborted(server.Url("/slow"), "GET");
  aborted.Send();
  EXPECT_EQ(service.UnsettledTransfers(), 1u);
  // The abort settles the request at once, so the wait with a bound of 0 succeeds although no
  // reply was released for it.
  aborted.Abort();
  EXPECT_TRUE(runner.Execute("until idle 0"));
  // The service is shared and outlives this test, while the component that drains the queue
  // belongs to this test's scene. Left in place, the poster would go on filling a queue nobody
  // empties.
  service.SetCompletionPoster(nullptr);
  server.Stop();
}

}  // namespace
