/*
 * Builds tweens and sequences, steps an Application by a counted number of frames, and checks the
 * values written and the order of callbacks. A tween reads its start value through a getter and
 * writes through a setter, so plain local variables serve as targets. The chained calls configure
 * a tween after its creation, which works because nothing moves until the next frame. At 1/60 s a
 * frame, 30 frames are half a second.
 */
#include "engine/tween/Tweens.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::Ease;
using Engine::GameObject;
using Engine::Tweens;

// A minimal component with an alpha. Tweens reaches it through the interface, while its component
// base ties it to a game object.
class Faded : public Engine::Component, public Engine::IAlphaTweenTarget {
 public:
  float TweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override { alpha = a; }
  float alpha = 1.0f;
};

// GoogleTest builds a new fixture for every test, so each one starts with its own Application and
// a value of 0. get and set capture this and work on value directly, so they must not outlive the
// fixture.
class TweensTest : public ::testing::Test {
 protected:
  // Frames of 1/60 s; tweens are stepped in each frame after the updates.
  void Frames(int n) { app.StepFrames(n); }
  Application app;
  float value = 0.0f;
  std::function<float()> get = [this] { return value; };
  std::function<void(float)> set = [this](float v) { value = v; };
};

TEST_F(TweensTest, ReachesItsEndAfterItsDurationWithTheDefaultEase) {
  bool completed = false;
  auto t = Tweens::To(get, set, 10.0f, 1.0f).OnComplete([&] { completed = true; });
  Frames(30);
  // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, and 0.75 of 10 is 7.5.
  EXPECT_NEAR(value, 7.5f, 1e-4f) << "OutQuad at half time";
  EXPECT_TRUE(t.IsPlaying());
  Frames(29);
  EXPECT_FALSE(completed);
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive()) << "a finished tween is killed";
  t.Kill();  // harmless on a dead handle
}

TEST_F(TweensTest, ZeroDurationCompletesOnItsFirstStep) {
  int completed = 0;
  Tweens::To(get, set, 3.0f, 0.0f).OnComplete([&] { ++completed; });
  // Creating the tween runs no callback, not even with a zero duration, so the caller can still
  // attach one.
  EXPECT_EQ(completed, 0);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(value, 3.0f);
}

TEST_F(TweensTest, DelayPostponesTheStartAndTheStartValueIsReadThen) {
  std::vector<std::string> events;
  Tweens::To(get, set, 10.0f, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .OnStart([&] { events.push_back("start at " + std::to_string(value)); })
      .OnComplete([&] { events.push_back("complete"); });
  Frames(15);
  value = 4.0f;  // changed during the delay: the tween starts from here
  Frames(15);
  // The 30 frames of delay are over, so the start has fired and read 4, but no time has yet gone
  // into the movement.
  EXPECT_EQ(events, (std::vector<std::string>{"start at 4.000000"}));
  EXPECT_FLOAT_EQ(value, 4.0f);
  Frames(15);
  // Half of the way from 4 to 10 is 7; a start value read at creation would have given 5.
  EXPECT_NEAR(value, 7.0f, 1e-4f);
  Frames(15);
  EXPECT_EQ(events.back(), "complete");
}

TEST_F(TweensTest, YoyoLoopsPlayBackAndInfiniteLoopsNeverComplete) {
  int steps = 0;
  Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, Engine::LoopType::Yoyo).OnStepComplete([&] {
    ++steps;
  });
  Frames(30);
  EXPECT_NEAR(value, 1.0f, 1e-4f);
  Frames(15);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  Frames(15);
  // The second pass runs backwards, so the tween finishes at its start value and not at 1. Each
  // pass counts as one step.
  EXPECT_NEAR(value, 0.0f, 1e-4f);
  EXPECT_EQ(steps, 2);

  float other = 0.0f;
  auto forever = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f).SetLoops(-1);
  // 600 frames are 10 s, or about a hundred passes of 0.1 s.
  Frames(600);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_FALSE(forever.IsComplete());
}

TEST_F(TweensTest, KillWithAndWithoutCompletingAndCompleteNow) {
  struct Case {
    const char* name;
    int action;  // 0 kill, 1 kill(complete), 2 complete
    float value;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"kill", 0, 5.0f, {"kill"}},
      {"kill and complete", 1, 10.0f, {"complete", "kill"}},
      {"complete", 2, 10.0f, {"complete", "kill"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> events;
    value = 0.0f;
    auto t = Tweens::To(get, set, 10.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { events.push_back("complete"); })
                 .OnKill([&] { events.push_back("kill"); });
    Frames(30);
    if (c.action == 0) {
      t.Kill();
    } else if (c.action == 1) {
      t.Kill(true);
    } else {
      t.Complete();
    }
    // At half time a plain kill leaves the value at 5. Completing jumps to 10 and runs the
    // completion callback before the kill callback.
    EXPECT_NEAR(value, c.value, 1e-4f);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(t.IsActive());
    Frames(60);
    EXPECT_NEAR(value, c.value, 1e-4f) << "nothing moves after the kill";
  }
}

TEST_F(TweensTest, IgnoringTheTimeScale) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  Engine::Time::SetTimeScale(0.0f);
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  // SetUpdate(true) makes this tween follow unscaled time, so it finishes in 30 frames while the
  // other gets no time at all.
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
  Frames(30);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweensTest, TransformTweensTurnBeyond360AndDieWithTheirObject) {
  GameObject* o = GameObject::Create("card");
  Engine::Transform& t = *o->GetTransform();
  Tweens::LocalRotate(t, {0, 0, 720}, 1.0f, Engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(t.LocalEulerAngles().z, 180.0f, 1e-3f);
  Frames(45);
  // The angle reads back as 720 and is not reduced to 0. After 15 of the 60 frames it was 720 / 4
  // = 180.
  EXPECT_NEAR(t.LocalEulerAngles().z, 720.0f, 1e-3f);

  Tweens::LocalMoveX(t, 5.0f, 1.0f);
  Tweens::Scale(t, 2.0f, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(t));
  // Kill returns how many tweens it ended. The rotation had already finished, so only the move and
  // the scale are left.
  EXPECT_EQ(Tweens::Kill(t), 2);
  EXPECT_FALSE(Tweens::IsTweening(t));

  int updates = 0;
  Tweens::LocalMoveY(t, 5.0f, 1.0f).OnUpdate([&] { ++updates; });
  Frames(2);
  // From here on t refers to a destroyed transform and must not be used.
  GameObject::DestroyImmediate(o);
  Frames(10);
  EXPECT_EQ(updates, 2) << "the tween ended with its object instead of writing into it";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, InterfaceTargetsAreKnownByTheirComponent) {
  auto* faded = GameObject::Create("panel")->AddComponent<Faded>();
  Tweens::Fade(*faded, 0.0f, 0.2f).SetEase(Ease::Linear);
  Frames(6);
  EXPECT_NEAR(faded->alpha, 0.5f, 1e-4f);
  // Six of the twelve frames have run. Complete finds the tween by its target, returns how many it
  // finished, and sets the end value at once.
  EXPECT_EQ(Tweens::Complete(*faded), 1);
  EXPECT_EQ(faded->alpha, 0.0f);
}

TEST_F(TweensTest, SequencesAppendJoinInsertAndCallBackInTimelineOrder) {
  std::vector<std::string> events;
  float a = 0.0f;
  float b = 0.0f;
  // The returned callback holds events by reference and the text by pointer, which is enough for
  // string literals.
  auto mark = [&](const char* what) { return [&events, what] { events.push_back(what); }; };
  auto s = Tweens::NewSequence();
  // Join starts with the tween appended before it, so a runs from 0 to 0.5 and b from 0 to 0.25.
  // The interval lasts until 0.75, where the callback fires and the second tween on a begins. The
  // callback inserted at 0.1 adds no length, so the total is 1 s.
  s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f)
               .SetEase(Ease::Linear)
               .OnComplete(mark("a done")))
      .Join(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.25f)
                .SetEase(Ease::Linear)
                .OnComplete(mark("b done")))
      .AppendInterval(0.25f)
      .AppendCallback(mark("callback at 0.75"))
      .Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 3.0f, 0.25f).SetEase(Ease::Linear))
      .InsertCallback(0.1f, mark("callback at 0.1"))
      .OnComplete(mark("sequence done"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Frames(15);  // 0.25 s
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_NEAR(b, 1.0f, 1e-4f);
  Frames(30);  // 0.75 s
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback at 0.1", "b done", "a done", "callback at 0.75"}));
  Frames(8);  // 0.883 s: the second tween on `a` started from 1
  // 8 of the tween's 15 frames have run. It starts from 1 although a was 0 when it was built,
  // because the start value is read when its turn comes.
  EXPECT_NEAR(a, 1.0f + 2.0f * (8.0f / 15.0f), 1e-3f);
  Frames(7);
  EXPECT_NEAR(a, 3.0f, 1e-4f);
  EXPECT_EQ(events.back(), "sequence done");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweensTest, KillingASequenceWithCompletionRunsWhatIsLeftInOrder) {
  std::vector<std::string> events;
  float a = 0.0f;
  auto s = Tweens::NewSequence();
  s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).OnComplete([&] {
     events.push_back("tween");
   }))
      .AppendCallback([&] { events.push_back("callback"); })
      .OnComplete([&] { events.push_back("sequence"); })
      .OnKill([&] { events.push_back("killed"); });
  Frames(5);
  // Only about 0.08 s have passed, so the tween's end, the callback and the sequence's own
  // completion all happen inside this call.
  s.Kill(true);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"tween", "callback", "sequence", "killed"}));
}

TEST_F(TweensTest, SequenceEaseBendsTheWholeTimeline) {
  float a = 0.0f;
  auto s = Tweens::NewSequence();
  s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  Frames(30);
  // InQuad turns half time into 0.5^2 = 0.25, and the linear child is then placed at 0.25 s of its
  // second.
  EXPECT_NEAR(a, 0.25f, 1e-4f);
}

TEST_F(TweensTest, RestartLoopsOfASequenceReplayFromTheStart) {
  float a = 0.0f;
  int calls = 0;
  auto s = Tweens::NewSequence();
  s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(3);
  Frames(45);  // 0.75 s: second loop, halfway
  // The second loop runs a from 0 again and not from the 1 it had reached, so halfway through it
  // is 0.5.
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_EQ(calls, 1);
  Frames(45);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace

namespace {

TEST_F(TweensTest, TweensMadeAndNestedInsideACallbackJoinTheNextFrame) {
  float a = 0.0f;
  float b = 0.0f;
  std::vector<Engine::Tween> kept;
  // Several tweens playing, one of which builds a sequence when it completes, in mid-step.
  for (int i = 0; i < 5; ++i) {
    // These last 60 frames and are still playing after the 13 stepped here, so they show that the
    // change in mid-step did not disturb their neighbours.
    kept.push_back(Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f));
  }
  // With zero duration this completes in the first frame, while the running tweens are being
  // stepped, so its callback adds tweens during that pass.
  Tweens::To(get, set, 1.0f, 0.0f).OnComplete([&] {
    Tweens::NewSequence()
        .Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f))
        .Append(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f));
  });
  Frames(1);
  // The finished tween is gone, and the two tweens inside the sequence are not counted on their
  // own.
  EXPECT_EQ(Tweens::ActiveCount(), 6) << "five tweens and the new sequence";
  // Two children of 0.1 s need exactly 12 frames, so the sequence has to move in the very next
  // frame to be done in time.
  Frames(12);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  for (auto& t : kept) { EXPECT_TRUE(t.IsPlaying()); }
}

}  // namespace
