#include "engine/runtime/GameObject.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::Component;
using Engine::GameObject;

std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name = "r") : _name(std::move(name)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Log(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Log("Quit"); }

 private:
  void Log(const std::string& what) {
    if (g_log != nullptr) { g_log->push_back(_name + "." + what); }
  }
  std::string _name;
};

class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  Application app;
};

TEST_F(GameObjectTest, SceneWakesEveryComponentBeforeAnyStartThenReportsNotPaused) {
  Engine::SceneManager::RegisterBuilder("Scenes/Test", [](Engine::Scene&) {
    GameObject::Create("first")->AddComponent<Recorder>("a");
    GameObject::Create("second")->AddComponent<Recorder>("b");
  });
  ASSERT_TRUE(app.Launch("Scenes/Test"));
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Pause(false)",
                                           "b.Pause(false)"}));
  log.clear();
  app.Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>("a");
  Engine::Handle<GameObject> h(o);
  app.Step();
  log.clear();
  GameObject::Destroy(o);
  EXPECT_TRUE(h);
  EXPECT_EQ(GameObject::Find("o"), o);
  app.Step();
  EXPECT_FALSE(h);
  EXPECT_TRUE(h.WasDestroyed());
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
