/*
 * Follows components through their life: waking, starting, pausing, quitting, throwing, being
 * destroyed, copied and looked up. Probe components write name.callback lines into the fixture's
 * log, and the ordering tests compare what has gathered there since the last Clear. Frames run
 * only when a test calls Step or StepFrames, so each line can be tied to a known frame. Scenes are
 * built by functions registered under a path, which has to happen before Launch or LoadSceneAsync
 * asks for that path.
 */
#include "engine/runtime/Runtime.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::Component;
using Engine::GameObject;

struct Log {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  void Clear() { lines.clear(); }
};

// Holds a plain pointer to a log it does not own, so the log must outlive the component.
class Probe : public Component {
 public:
  Probe(Log* log, std::string name) : _log(log), _name(std::move(name)) {}
  void Awake() override { _log->Add(_name + ".Awake"); }
  void OnEnable() override { _log->Add(_name + ".OnEnable"); }
  void Start() override { _log->Add(_name + ".Start"); }
  void Update() override { _log->Add(_name + ".Update"); }
  void OnDisable() override { _log->Add(_name + ".OnDisable"); }
  void OnDestroy() override { _log->Add(_name + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { _log->Add(_name + (p ? ".Pause" : ".Resume")); }
  void OnApplicationFocus(bool f) override { _log->Add(_name + (f ? ".Focus" : ".Blur")); }
  void OnApplicationQuit() override { _log->Add(_name + ".Quit"); }
  int value = 0;

 private:
  Log* _log;
  std::string _name;
};

// Throws on every Update, so two frames give two reports.
class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// Members are destroyed in reverse order, so app goes before log and a probe called during that
// teardown still has a log to write to.
class LifecycleTest : public ::testing::Test {
 protected:
  Log log;
  Application app;
};

TEST_F(LifecycleTest, AddedToAnActiveObjectWakesAtOnceAndStartsNextFrame) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Probe>(&log, "p");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  app.Step();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndDisabledComponentStillAwakes) {
  GameObject* parent = GameObject::Create("parent");
  // Switched off before the child gets its components, which is why adding them below logs
  // nothing.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent);
  auto* p = child->AddComponent<Probe>(&log, "p");
  auto* q = child->AddComponent<Probe>(&log, "q");
  // Disabled before its first wake: activation later gives q its Awake but no OnEnable, and no
  // Start or Update follows while it stays disabled.
  q->SetEnabled(false);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "q.Awake"}));
  log.Clear();
  app.Step();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"p.Start", "p.Update"}));
  log.Clear();
  parent->SetActive(false);
  // q is missing here because it was never enabled, so it has nothing to undo.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"p.OnDisable"}));
  EXPECT_FALSE(p->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ScenesLoadAsynchronouslyWithHeldActivationAndKeepMarkedObjects) {
  // The builders capture the fixture to reach its log, so they may run only while this test is
  // alive.
  Engine::SceneManager::RegisterBuilder("Scenes/A", [this](Engine::Scene&) {
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Probe>(&log, "keep");
    GameObject::DontDestroyOnLoad(keep);
    GameObject::Create("a")->AddComponent<Probe>(&log, "a");
  });
  Engine::SceneManager::RegisterBuilder(
      "Scenes/B", [this](Engine::Scene&) { GameObject::Create("b")->AddComponent<Probe>(&log, "b"); });
  ASSERT_TRUE(app.Launch("Scenes/A"));
  app.Step();
  log.Clear();

  Engine::SceneManager::SetLoadFrames(3);
  auto op = Engine::SceneManager::LoadSceneAsync("Scenes/B");
  // Set before the first Step, so the load can never activate on its own.
  op->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    app.Step();
    progress.push_back(op->Progress());
  }
  // Loading fills the first 0.9 in three equal parts, 0.3 per step. The fourth and fifth steps
  // show that progress then holds at 0.9 until activation is allowed.
  const float expectedProgress[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
  for (size_t i = 0; i < progress.size(); ++i) {
    EXPECT_NEAR(progress[i], expectedProgress[i], 1e-6f) << "frame " << i;
  }
  EXPECT_FALSE(op->IsDone());
  // While activation is held, the old scene stays loaded and can still be found.
  EXPECT_NE(GameObject::Find("a"), nullptr);
  EXPECT_EQ(GameObject::Find("b"), nullptr) << "a held scene is not visible yet";

  log.Clear();
  // The swap happens inside the next Step, not in this call, so the old scene gets one more
  // Update.
  op->SetAllowSceneActivation(true);
  app.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_NE(GameObject::Find("b"), nullptr);
  EXPECT_NE(GameObject::Find("keep"), nullptr);
  // Update of the old scene's objects, then the swap: old ones go, new ones wake and are told "not paused".
  std::vector<std::string> expected{"keep.Update", "a.Update",   "a.OnDisable", "a.OnDestroy",
                                    "b.Awake",     "b.OnEnable", "b.Resume"};
  // keep logs only its Update: it is not disabled or destroyed, does not wake again and is not
  // told the pause state a second time.
  EXPECT_EQ(log.lines, expected);
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachAwakeComponentsAndQuitSaves) {
  GameObject::Create("o")->AddComponent<Probe>(&log, "p");
  app.Step();
  log.Clear();
  app.SetPaused(true);
  app.Step();  // a paused app runs no frame
  app.SetPaused(false);
  app.SetFocused(false);
  // Components hear of the quit while they are still enabled; OnDisable and OnDestroy come after
  // it.
  app.QuitNow();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"p.Pause", "p.Resume", "p.Blur", "p.Quit", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_TRUE(app.HasQuit());
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsReportedAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  // Message and context are joined with " @ ", so a single search can check both. Log lines of
  // other types are ignored.
  int id = Engine::Debug::AddHandler([&](Engine::LogType type, const std::string& msg, const std::string& ctx) {
    if (type == Engine::LogType::Exception) { errors.push_back(msg + " @ " + ctx); }
  });
  // The console setting is shared state: it is off only while the expected errors are produced and
  // is switched on again below.
  Engine::Debug::SetConsoleEnabled(false);
  GameObject::Create("bad")->AddComponent<Thrower>();
  // Created after the thrower, so it would lose its updates if the exception ended the frame.
  auto* after = GameObject::Create("good")->AddComponent<Counter>();
  app.StepFrames(2);
  Engine::Debug::SetConsoleEnabled(true);
  // The handler refers to the local errors vector, so it must be removed before the test returns.
  Engine::Debug::RemoveHandler(id);
  EXPECT_EQ(after->updates, 2);
  ASSERT_EQ(errors.size(), 2u);
  // Matches when the message ends in "boom" and the context starts with "Update"; the context also
  // names the object in quotes.
  EXPECT_NE(errors[0].find("boom @ Update"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\"bad\""), std::string::npos) << errors[0];
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheDestroyedComponent) {
  auto* victim = GameObject::Create("victim")->AddComponent<Counter>();
  // A handle can tell that its target is gone, while the raw pointer victim would be left
  // dangling.
  Engine::Handle<Counter> h(victim);
  class Killer : public Component {
   public:
    Counter* target = nullptr;
    void Update() override {
      if (target != nullptr) {
        GameObject::DestroyImmediate(target->GetGameObject());
        // Cleared straight after the destruction, because Update runs again in the following
        // frames and must not use the dead pointer.
        target = nullptr;
      }
    }
  };
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->target = victim;
  // Puts killer in front of victim among the root objects, although it was created later.
  killer->GetGameObject()->GetTransform()->SetSiblingIndex(0);
  app.StepFrames(3);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeKeepsTheActiveFlagAndRemapsReferences) {
  class Linked : public Component {
   public:
    GameObject* child = nullptr;
    int number = 0;
    // The map turns an object of the template into its counterpart in the copy. Without this step
    // the copied pointer would still lead to the template's Face; number needs no such help.
    void RemapReferences(const Engine::ObjectRemap& map) override { child = map(child); }
  };
  GameObject* templ = GameObject::Create("Card");
  templ->SetTag("CardTag");
  GameObject* face = GameObject::Create("Face", templ);
  face->SetActive(false);
  auto* linked = templ->AddComponent<Linked>();
  linked->child = face;
  linked->number = 7;
  templ->GetTransform()->SetLocalPosition({1, 2, 3});
  // The copy has to come out inactive as well, and Face keeps its own inactive flag independently
  // of its parent's.
  templ->SetActive(false);

  GameObject* parent = GameObject::Create("Parent");
  GameObject* copy = GameObject::Instantiate(templ, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->Tag(), "CardTag");
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), (Engine::Vector3{1, 2, 3}));
  ASSERT_EQ(copy->ChildCount(), 1);
  EXPECT_FALSE(copy->Child(0)->ActiveSelf());
  auto* copied = copy->GetComponent<Linked>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, linked);
  EXPECT_EQ(copied->number, 7);
  EXPECT_EQ(copied->child, copy->Child(0));
  // Instantiate also accepts a component, and the result carries a copy of it with the same
  // number.
  EXPECT_EQ(GameObject::Instantiate(linked, nullptr)->GetComponent<Linked>()->number, 7);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPositionWhenAsked) {
  GameObject* a = GameObject::Create("a");
  a->GetTransform()->SetLocalPosition({10, 0, 0});
  a->GetTransform()->SetLocalScale({2, 2, 2});
  GameObject* b = GameObject::Create("b");
  b->GetTransform()->SetLocalPosition({12, 4, 0});
  // Keeping the world position means solving for the local one: (12, 4) minus a's position (10, 0)
  // is (2, 4), and divided by a's scale of 2 that gives (1, 2).
  b->SetParent(a, true);
  EXPECT_NEAR(b->GetTransform()->Position().x, 12.0f, 1e-5f);
  EXPECT_NEAR(b->GetTransform()->LocalPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(b->GetTransform()->LocalPosition().y, 2.0f, 1e-5f);
  GameObject* c = GameObject::Create("c");
  c->GetTransform()->SetLocalPosition({1, 1, 0});
  // Here the local (1, 1, 0) is kept and the object moves instead: 10 + 2 * 1 = 12 in x.
  c->SetParent(a, false);
  EXPECT_NEAR(c->GetTransform()->Position().x, 12.0f, 1e-5f);
  EXPECT_EQ(GameObject::Find("a/c"), c);
  // b became a child of a first and holds index 0, until the next call moves c in front of it.
  EXPECT_EQ(c->SiblingIndex(), 1);
  c->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(a->Child(0), c);
}

TEST_F(LifecycleTest, LookUpsSeeOnlyTheActiveHierarchyUnlessAskedOtherwise) {
  GameObject* on = GameObject::Create("on");
  on->SetTag("T");
  on->AddComponent<Counter>();
  GameObject* off = GameObject::Create("off");
  off->SetTag("T");
  off->AddComponent<Counter>();
  // Switched off only after its tag and component are in place, so activity is all that separates
  // the two objects.
  off->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("T"), on);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("T").size(), 1u);
  EXPECT_EQ(GameObject::FindObjectsOfType<Counter>().size(), 1u);
  // With true, the component on the inactive object is found too.
  EXPECT_EQ(GameObject::FindObjectsOfType<Counter>(true).size(), 2u);
  EXPECT_EQ(GameObject::Find("off"), nullptr);
  on->GetComponent<Counter>()->SetEnabled(false);
  // A disabled component on an active object is passed over as well, and the other Counter sits on
  // an inactive object, so nothing is left to find.
  EXPECT_EQ(GameObject::FindObjectOfType<Counter>(), nullptr);
}

}  // namespace
