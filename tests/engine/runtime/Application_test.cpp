#include "engine/runtime/Application.h"

#include "engine/platform/RenderBackend.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using Engine::Application;
using Engine::GameObject;

class CountingBackend : public Engine::IRenderBackend {
 public:
  explicit CountingBackend(int* draws) : _draws(draws) {}
  void DrawFrame() override { ++*_draws; }
  bool SaveScreenshot(const std::string&, std::string&) override { return true; }

 private:
  int* _draws;
};

TEST(Application, DrawsOnlyWhenSomethingVisibleChanged) {
  Application app;
  int draws = 0;
  app.SetRenderBackend(std::make_unique<CountingBackend>(&draws));
  GameObject* o = GameObject::Create("o");
  app.StepFrames(3);
  EXPECT_EQ(draws, 1) << "the first frame draws; idle frames after it do not";
  o->GetTransform()->SetLocalPosition({1, 0, 0});
  app.StepFrames(3);
  EXPECT_EQ(draws, 2);
  Engine::Tweens::LocalMoveX(*o->GetTransform(), 2.0f, 0.1f);
  app.StepFrames(10);
  EXPECT_GE(draws, 8) << "a running tween redraws every frame";
  int settled = draws;
  app.StepFrames(10);
  EXPECT_LE(draws, settled + 1);
}

TEST(Application, ThePausedAppRunsNoFrameButRealTimeGoesOn) {
  Application app;
  app.StepFrames(10);
  app.SetPaused(true);
  app.StepFrames(60);
  EXPECT_EQ(Engine::Time::FrameCount(), 10);
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 70.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(Engine::Time::GameTime(), 10.0f / 60.0f, 1e-4f);
  app.SetPaused(false);
  app.Step();
  EXPECT_EQ(Engine::Time::FrameCount(), 11);
}

TEST(Application, QuitRequestedInAFrameRunsTheQuitPathAtItsEnd) {
  Application app;
  class Quitter : public Engine::Component {
   public:
    void Update() override { Application::Quit(); }
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
  };
  auto* q = GameObject::Create("q")->AddComponent<Quitter>();
  Engine::Handle<Quitter> h(q);
  app.Step();
  EXPECT_TRUE(app.HasQuit());
  EXPECT_FALSE(h) << "every object is destroyed on quit";
  app.Step();  // nothing runs after the quit
}

TEST(Application, AQuitAskedForWhilePausedStillEndsTheApp) {
  Application app;
  app.Step();
  app.SetPaused(true);
  Application::Quit();
  app.Step();
  EXPECT_TRUE(app.HasQuit());
}

TEST(Application, TheNewestApplicationIsCurrentUntilItEnds) {
  Application outer;
  {
    Application inner;
    EXPECT_EQ(&Application::Current(), &inner);
  }
  EXPECT_EQ(&Application::Current(), &outer);
}

}  // namespace
