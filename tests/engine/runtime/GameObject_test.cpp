/*
 * Runs an Application frame by frame and checks the order of component callbacks, the moment at
 * which a destroyed object goes away, and that world values stay right after changes higher in the
 * tree. The recording components append to one vector, which they reach through the file-level
 * pointer g_log; the fixture sets it before each test and takes it away afterwards. The callback
 * tests clear the log, call Step and compare the whole list, so a missing, extra or misplaced
 * callback fails them.
 */
#include "engine/runtime/GameObject.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::Component;
using Engine::GameObject;

// Null outside a running test, so callbacks that fire while the fixture's members are destroyed
// are dropped instead of recorded.
std::vector<std::string>* g_log = nullptr;

// Writes lines such as "a.Awake"; the name in front tells several recorders in one log apart.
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

// Only a late stage of its own.
class LateOnly : public Component {
 public:
  void LateUpdate() override {
    if (g_log != nullptr) { g_log->push_back("late.LateUpdate"); }
  }
};

// Neither stage.
class Quiet : public Component {};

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
  // Each component gets Awake and OnEnable together before the next one wakes, and the pause state
  // follows in a second pass over both. Start is absent because it waits for the first Step.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Pause(false)",
                                           "b.Pause(false)"}));
  log.clear();
  app.Step();
  // A stage finishes for all objects before the next begins: both Starts come before the first
  // Update.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>("a");
  Engine::Handle<GameObject> h(o);
  // Uses up Start, so the log compared below holds only the frame in which the object dies.
  app.Step();
  log.clear();
  GameObject::Destroy(o);
  // Until the next Step the object is still fully there: the handle resolves and Find returns it.
  EXPECT_TRUE(h);
  EXPECT_EQ(GameObject::Find("o"), o);
  app.Step();
  EXPECT_FALSE(h);
  EXPECT_TRUE(h.WasDestroyed());
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// Objects with nothing to run in a stage are left out of it after their first frame; the ones that do
// have something keep running in their order, also across disabling and enabling.
TEST_F(GameObjectTest, StagesRunOnlyWhatHasSomethingToRunAndKeepTheirOrder) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>("a");
  Quiet* quiet = o->AddComponent<Quiet>();
  o->AddComponent<LateOnly>();
  GameObject::Create("p")->AddComponent<Recorder>("b");
  // "late" has no Update, and in LateUpdate it stands between a and b because it sits on the first
  // object.
  const std::vector<std::string> frame{"a.Update", "b.Update", "a.LateUpdate", "late.LateUpdate", "b.LateUpdate"};
  // Not compared, since this frame also holds the Starts.
  app.Step();
  for (int i = 0; i < 3; ++i) {
    log.clear();
    app.Step();
    EXPECT_EQ(log, frame) << "frame " << i;
  }
  // Toggling a component without any stage must leave the order alone; toggling o moves its
  // components behind b.
  quiet->SetEnabled(false);
  quiet->SetEnabled(true);
  o->SetActive(false);
  o->SetActive(true);
  app.Step();
  log.clear();
  app.Step();
  // Re-enabled objects run after the others, as any newly enabled object does.
  EXPECT_EQ(log, (std::vector<std::string>{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate", "late.LateUpdate"}));
}

// World values are kept between reads: every kind of change above an object must show in its next read.
TEST_F(GameObjectTest, WorldValuesFollowEveryChangeAboveAfterTheyWereRead) {
  using Engine::Vector3;
  // Each case makes one change to a new tree of root, parent and child, with other standing apart
  // at x = 10. The lambdas capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* what;
    void (*change)(GameObject* root, GameObject* parent, GameObject* other, GameObject* child);
    Vector3 expected;
  };
  const Case cases[] = {
      {"parent moved",
       [](GameObject*, GameObject* p, GameObject*, GameObject*) {
         p->GetTransform()->SetLocalPosition({5, 0, 0});
       },
       {6, 0, 0}},
      {"root moved",
       [](GameObject* r, GameObject*, GameObject*, GameObject*) {
         r->GetTransform()->SetLocalPosition({0, 3, 0});
       },
       {1, 3, 0}},
      {"parent scaled",
       [](GameObject*, GameObject* p, GameObject*, GameObject*) {
         // The child's local x of 1 is multiplied by the parent's scale of 3.
         p->GetTransform()->SetLocalScale({3, 3, 3});
       },
       {3, 0, 0}},
      {"parent turned",
       [](GameObject*, GameObject* p, GameObject*, GameObject*) {
         // A quarter turn about z takes the child's offset (1, 0, 0) to (0, 1, 0).
         p->GetTransform()->SetLocalEulerAngles({0, 0, 90});
       },
       {0, 1, 0}},
      {"child moved to another parent",
       [](GameObject*, GameObject*, GameObject* other, GameObject* c) { c->SetParent(other, false); },
       {11, 0, 0}},
      {"parent moved to another parent",
       [](GameObject*, GameObject* p, GameObject* other, GameObject*) { p->SetParent(other, false); },
       {11, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = GameObject::Create("root");
    GameObject* parent = GameObject::Create("parent", root);
    GameObject* other = GameObject::Create("other");
    other->GetTransform()->SetLocalPosition({10, 0, 0});
    GameObject* child = GameObject::Create("child", parent);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // These reads must come before the change: they fill the kept values, which the change then
    // has to make invalid.
    ASSERT_NEAR(child->GetTransform()->Position().x, 1.0f, 1e-5f);
    ASSERT_NEAR(child->GetTransform()->LocalToWorldMatrix().MultiplyPoint3x4(Vector3{}).x, 1.0f, 1e-5f);
    c.change(root, parent, other, child);
    Vector3 p = child->GetTransform()->Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    // The child's own position must map back to its origin, which tests the inverse after the same
    // change.
    Vector3 back = child->GetTransform()->InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    // After a reparenting case the moved part hangs below other, so both trees have to go before
    // the next round reuses the names.
    GameObject::DestroyImmediate(root);
    GameObject::DestroyImmediate(other);
  }
}

}  // namespace
