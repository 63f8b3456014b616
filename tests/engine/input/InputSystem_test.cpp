/*
 * Posts platform events to an Application, steps it, and checks what comes out: handler callbacks,
 * the polled Input state, or the object found under a point. Posted events take effect in a later
 * Step, so the tests step between phases. Callbacks from all objects append "name.event" strings
 * to one log reached through g_events, which lets a test compare the order of events across
 * several objects.
 */
#include "engine/input/InputSystem.h"

#include "engine/camera/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::PlatformEvent;
using Engine::PointerEventData;
using Engine::Vector2;

// Points at the running fixture's log and is null between tests. Handlers dereference it
// unchecked, so their callbacks may run only between SetUp and TearDown.
std::vector<std::string>* g_events = nullptr;

// A screen rectangle that takes part in hit testing, like a UI graphic.
class ScreenBox : public Engine::Component, public Engine::IPointerTarget {
 public:
  ScreenBox(Engine::Rect r, int order) : rect(r), _order(order) {}
  bool HitTest(Vector2 p) const override { return rect.Contains(p); }
  // The other parts are the same for every box, so between two overlapping boxes the order alone
  // decides, and the larger one wins.
  Engine::PointerSortKey SortKey(Vector2) const override { return {2, _order, 0, 0}; }
  GameObject* EventObject() const override { return GetGameObject(); }
  // Registration follows the enabled state, so a box is hit only while it is enabled. The pointer
  // handed over is the component itself, which makes the matching call in OnDisable necessary.
  void OnEnable() override { Application::Current().Input().RegisterTarget(this); }
  void OnDisable() override { Application::Current().Input().UnregisterTarget(this); }
  Engine::Rect rect;

 private:
  int _order;
};

// Logs each pointer callback under the owner's name. It does no hit testing itself: a ScreenBox or
// a collider, on the same object or on a child, has to bring the pointer to it.
class Handlers : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
 public:
  explicit Handlers(std::string name) : _name(std::move(name)) {}
  void OnPointerDown(PointerEventData& e) override {
    Add("down");
    // The cancellation is made on the event data of the current press, before any movement could
    // start a drag.
    if (cancelDragOnDown) { e.CancelDrag(); }
  }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  // Records whether the drag was still in progress when the click arrived, which fixes the order
  // of the click and the end of the drag.
  void OnPointerClick(PointerEventData& e) override { Add(e.Dragging() ? "click(dragging)" : "click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
  void OnDrop(PointerEventData&) override { Add("drop"); }
  bool cancelDragOnDown = false;

 private:
  void Add(const char* what) { g_events->push_back(_name + "." + what); }
  std::string _name;
};

class InputSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }

  GameObject* Box(const char* name, Engine::Rect r, int order) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<ScreenBox>(r, order);
    o->AddComponent<Handlers>(name);
    return o;
  }
  void Post(PlatformEvent::Type type, Vector2 p, int id = 0) { app.PostEvent(PlatformEvent::Pointer(type, id, p)); }
  // Press and release get a step each, because a release posted in the same frame as its press is
  // held back until the next one.
  void Tap(Vector2 p) {
    Post(PlatformEvent::Type::PointerDown, p);
    app.Step();
    Post(PlatformEvent::Type::PointerUp, p);
    app.Step();
  }

  // Declared before app, so it is destroyed after it.
  std::vector<std::string> events;
  Application app;
};

TEST_F(InputSystemTest, ATapGoesToTheTopMostTargetAsDownUpClick) {
  Box("low", {0, 0, 100, 100}, 0);
  // The boxes overlap from 50 to 100 on both axes: (75, 75) lies in both, (25, 25) only in the low
  // one, and (500, 500) in neither.
  Box("high", {50, 50, 100, 100}, 5);
  Tap({75, 75});
  EXPECT_EQ(events, (std::vector<std::string>{"high.down", "high.up", "high.click"}));
  events.clear();
  Tap({25, 25});
  EXPECT_EQ(events, (std::vector<std::string>{"low.down", "low.up", "low.click"}));
  events.clear();
  Tap({500, 500});
  EXPECT_TRUE(events.empty());
}

TEST_F(InputSystemTest, HandlersAreFoundUpTheParents) {
  GameObject* parent = GameObject::Create("parent");
  parent->AddComponent<Handlers>("parent");
  GameObject* child = GameObject::Create("child", parent);
  // The child is what gets hit but has no handlers, so the events climb to the nearest object that
  // does.
  child->AddComponent<ScreenBox>(Engine::Rect{0, 0, 10, 10}, 0);
  Tap({5, 5});
  EXPECT_EQ(events, (std::vector<std::string>{"parent.down", "parent.up", "parent.click"}));
}

TEST_F(InputSystemTest, ADragBeginsPastTheThresholdAndEndsAfterTheRelease) {
  Box("card", {0, 0, 100, 100}, 0);
  Box("pile", {200, 0, 100, 100}, 0);
  Post(PlatformEvent::Type::PointerDown, {50, 50});
  app.Step();
  Post(PlatformEvent::Type::PointerMove, {55, 50});  // under the 10 px threshold
  app.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"card.down"}));
  // Now 100 px from the press. This one step sends both the begin and the first drag; the 5 px
  // move before it sent neither.
  Post(PlatformEvent::Type::PointerMove, {150, 50});
  app.Step();
  EXPECT_TRUE(app.Input().Pointer(0)->Dragging());
  Post(PlatformEvent::Type::PointerMove, {250, 50});
  app.Step();
  // The release is over another object than the press, so no click is sent. The pile gets the
  // drop, and the card hears the end last.
  Post(PlatformEvent::Type::PointerUp, {250, 50});
  app.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"card.down", "card.begin", "card.drag", "card.drag", "card.up",
                                              "pile.drop", "card.end"}));
  EXPECT_FALSE(app.Input().Pointer(0)->Dragging());
}

TEST_F(InputSystemTest, AReleaseOverTheDraggedObjectClicksWhileStillDragging) {
  Box("card", {0, 0, 100, 100}, 0);
  Post(PlatformEvent::Type::PointerDown, {10, 10});
  app.Step();
  Post(PlatformEvent::Type::PointerMove, {40, 10});
  app.Step();
  // Press and release both hit the card, so it gets a click in spite of the drag, and it also
  // receives its own drop. The 30 px move is well past the threshold.
  Post(PlatformEvent::Type::PointerUp, {40, 10});
  app.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"card.down", "card.begin", "card.drag", "card.up", "card.click(dragging)",
                                              "card.drop", "card.end"}));
}

TEST_F(InputSystemTest, ACancelledDragSendsNoDragEventsForThatPress) {
  GameObject* card = Box("card", {0, 0, 100, 100}, 0);
  card->GetComponent<Handlers>()->cancelDragOnDown = true;
  Post(PlatformEvent::Type::PointerDown, {10, 10});
  app.Step();
  // 70 px would start a drag on any other press. Here it sends nothing, and the release gives a
  // plain click, not one marked as dragging.
  Post(PlatformEvent::Type::PointerMove, {80, 10});
  app.Step();
  Post(PlatformEvent::Type::PointerUp, {80, 10});
  app.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"card.down", "card.up", "card.click"}));
  card->GetComponent<Handlers>()->cancelDragOnDown = false;
  events.clear();
  Post(PlatformEvent::Type::PointerDown, {10, 10});
  app.Step();
  Post(PlatformEvent::Type::PointerMove, {80, 10});
  app.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"card.down", "card.begin", "card.drag"})) << "the next press drags";
}

TEST_F(InputSystemTest, DisabledOrInactiveTargetsLetThePointerThrough) {
  Box("low", {0, 0, 100, 100}, 0);
  GameObject* high = Box("high", {0, 0, 100, 100}, 5);
  // With its larger order this box would take the tap if it were still active.
  high->SetActive(false);
  Tap({10, 10});
  EXPECT_EQ(events.front(), "low.down");
}

TEST_F(InputSystemTest, ThePollSeesEachPhaseAndAReleaseInThePressFrameWaits) {
  // Both events are queued before a single step. The release waits a frame, so code that polls
  // once per frame sees Began and then Ended rather than missing the touch altogether.
  Post(PlatformEvent::Type::PointerDown, {10, 10});
  Post(PlatformEvent::Type::PointerUp, {10, 10});
  app.Step();
  ASSERT_EQ(Engine::Input::TouchCount(), 1);
  EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
  EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Engine::Input::TouchBeganThisFrame());
  app.Step();
  ASSERT_EQ(Engine::Input::TouchCount(), 1);
  EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
  EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
  // The touch stays listed for the frame in which it ended and is gone in the next.
  app.Step();
  EXPECT_EQ(Engine::Input::TouchCount(), 0);

  Post(PlatformEvent::Type::PointerDown, {10, 10});
  app.Step();
  Post(PlatformEvent::Type::PointerMove, {13, 14});
  app.Step();
  EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
  // The delta is measured from the previous position: (13, 14) less (10, 10).
  EXPECT_EQ(Engine::Input::GetTouch(0).deltaPosition, (Vector2{3, 4}));
  // No event is posted for this frame, so the finger that is still down reads as Stationary.
  app.Step();
  EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Stationary);
}

TEST_F(InputSystemTest, SingleTouchIgnoresASecondFinger) {
  Box("a", {0, 0, 100, 100}, 0);
  Engine::Input::SetMultiTouchEnabled(false);
  Post(PlatformEvent::Type::PointerDown, {10, 10}, 0);
  // The second finger lands on the same box, so a second "a.down" would appear if it were let
  // through.
  Post(PlatformEvent::Type::PointerDown, {20, 20}, 1);
  app.Step();
  EXPECT_EQ(Engine::Input::TouchCount(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.down"}));
}

TEST_F(InputSystemTest, KeysArePressedAndReleasedForOneFrame) {
  app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyDown, Engine::KeyCode::Escape));
  app.Step();
  EXPECT_TRUE(Engine::Input::BackKeyPressed());
  EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::Escape));
  // A step without key events clears the pressed-this-frame flag, while the held state lasts until
  // the KeyUp.
  app.Step();
  EXPECT_FALSE(Engine::Input::BackKeyPressed());
  EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::Escape));
  app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyUp, Engine::KeyCode::Escape));
  app.Step();
  EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::Escape));
  EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::Escape));
  EXPECT_EQ(Engine::KeyCodeFromName("back"), Engine::KeyCode::Escape);
  EXPECT_EQ(Engine::KeyCodeFromName("Return"), Engine::KeyCode::Return);
  EXPECT_EQ(Engine::KeyCodeFromName("q"), Engine::KeyCode::Q);
  // An unknown name gives None rather than an error.
  EXPECT_EQ(Engine::KeyCodeFromName("nope"), Engine::KeyCode::None);
}

TEST_F(InputSystemTest, WorldBoxesAreHitThroughTheMainCameraHigherSortingOrderFirst) {
  GameObject* cam = GameObject::Create("cam");
  // The collider is hit through the camera that carries this tag; no screen rectangle is
  // registered in this test.
  cam->SetTag(Engine::Camera::MainCameraTag);
  cam->GetTransform()->SetLocalPosition({0, 0, -10});
  cam->AddComponent<Engine::Camera>();
  GameObject* under = GameObject::Create("under");
  under->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
  under->AddComponent<Handlers>("under");
  GameObject* over = GameObject::Create("over");
  // Half a unit to the right, this 2 wide box spans x from -0.5 to 1.5 and the other from -1 to 1,
  // so only the strip from -1 to -0.5 belongs to "under" alone.
  over->GetTransform()->SetLocalPosition({0.5f, 0, 0});
  auto* box = over->AddComponent<Engine::BoxCollider2D>();
  box->SetSize({2, 2});
  box->SetSortingOrder(1);
  over->AddComponent<Handlers>("over");
  // The world origin, where "under" is centred, projects to this screen point, as the rectangle
  // check below confirms. Both boxes cover it, so the sorting order decides.
  Vector2 centre{270, 480};
  EXPECT_EQ(app.Input().ObjectAt(centre), over);
  auto rect = under->GetComponent<Engine::BoxCollider2D>()->ScreenRect();
  ASSERT_TRUE(rect.has_value());
  EXPECT_NEAR(rect->Center().x, 270.0f, 0.01f);
  EXPECT_NEAR(rect->Center().y, 480.0f, 0.01f);
  // Left part of "under" that "over" does not cover.
  Vector2 left{rect->x + 5, 480};
  // Five pixels inside the left edge of "under" is still to the left of where "over" begins.
  EXPECT_EQ(app.Input().ObjectAt(left), under);
}

}  // namespace

namespace {

// Appends whatever text it is sent, so anything delivered twice or to the wrong focus would show
// in the result.
class TypedInto : public Engine::Component, public Engine::ITextInputTarget {
 public:
  void OnTextInput(std::string_view s) override { text += s; }
  std::string text;
};

TEST_F(InputSystemTest, TypedTextGoesToTheFocusUntilItIsDestroyed) {
  auto* field = GameObject::Create("field")->AddComponent<TypedInto>();
  app.Input().SetTextFocus(field);
  app.PostEvent(PlatformEvent::Typed("ab"));
  app.Step();
  EXPECT_EQ(field->text, "ab");
  // The same text can also be polled; having a focus does not consume it.
  EXPECT_EQ(Engine::Input::InputString(), "ab");
  // The field pointer dangles from here on and must not be read again. The focus has to be cleared
  // by the destruction itself, since nothing else in the test resets it.
  GameObject::DestroyImmediate(field->GetGameObject());
  EXPECT_EQ(app.Input().TextFocus(), nullptr);
  app.PostEvent(PlatformEvent::Typed("c"));
  app.Step();  // must not reach the destroyed field
}

}  // namespace
